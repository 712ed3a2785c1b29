#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

/// Computer units of one grade in a wave: `amount` units of AI id `level`.
struct AiWaveUnit {
    std::int32_t level = 0;
    std::int32_t amount = 0;

    std::string ToString() const;
};

/// The computer units that one wave of a mission brings.
struct AiWave {
    std::vector<AiWaveUnit> unitList;

    /// The units written as a JSON list.
    std::string ToString() const;
};

/// The same pair as a fixed record, as the wave controllers hand it on.
class NPCWaveItem {
public:
    NPCWaveItem(std::int32_t level, std::int32_t amount) : _level(level), _amount(amount) {}

    std::int32_t Level() const { return _level; }
    std::int32_t Amount() const { return _amount; }
    std::string ToString() const;

private:
    std::int32_t _level;
    std::int32_t _amount;
};

} // namespace Zarn
