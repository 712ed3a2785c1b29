#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>

namespace Zarn {

/// "flightLog": the gold a stamp in the flight log pays and how many stamps the log holds. The
/// text is `{"stampGold": N, "maxStamps": N}`; a fault is logged and leaves a log of no stamps.
class FlightLogCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "flightLog"; }
    std::int32_t StampGold() const { return _stampGold; }
    std::int32_t MaxStamps() const { return _maxStamps; }

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::int32_t _stampGold = 0;
    std::int32_t _maxStamps = 0;
};

} // namespace Zarn
