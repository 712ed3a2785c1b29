#include "game/flight_log/flight_log_cfg_data.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"

namespace Zarn {

void FlightLogCfgData::Load(const std::optional<std::string>& text) {
    _stampGold = 0;
    _maxStamps = 0;
    if (!text)
        return;
    try {
        // "null", a number or a list parse well but are no row: AsDict gives nothing for them.
        const auto row = engine::Json::Parse(*text).AsDict();
        if (row == nullptr) {
            engine::Log::Error("flightLog: the table is not an object");
            return;
        }
        const std::int32_t stampGold = row->At("stampGold").ToInt32();
        const std::int32_t maxStamps = row->At("maxStamps").ToInt32();
        _stampGold = stampGold;
        _maxStamps = maxStamps;
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "flightLog");
    }
}

} // namespace Zarn
