#pragma once

#include <cstdint>
#include <set>
#include <tuple>
#include <utility>

namespace Zarn {
struct DamageData;
}

namespace Zarn::Services {

/// Remembers which hits have been counted, so that each counts once however often it arrives:
/// every client that saw a missile strike reports it (one missile, one hit: by attacker and fire
/// id), a crash is sent again until acknowledged (one per life: by unit and death count), and a
/// cannon hit sent twice is the same record twice (by target, attacker, fire id, the sender's
/// time and the target's death count).
class DamageLedger {
public:
    /// True the first time a hit is seen, and marks it seen.
    bool First(const DamageData& data);
    void Clear();

private:
    std::set<std::pair<std::uint8_t, std::int16_t>> _missiles;
    std::set<std::pair<std::uint8_t, std::uint8_t>> _crashes;
    std::set<std::tuple<std::uint8_t, std::uint8_t, std::int16_t, float, std::uint8_t>> _cannon;
};

} // namespace Zarn::Services
