/*
 * Fills the flight log's two table numbers from JSON text, and leaves both at zero when the text
 * is absent or reading it throws.
 */
#include "tests/services/flight_log/game/flight_log_cfg_data.h"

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
        const engine::Value parsed = engine::Json::Parse(*text);
        const engine::ValueDict& row = *parsed.AsDict();
        _stampGold = row.At("stampGold").ToInt32();
        _maxStamps = row.At("maxStamps").ToInt32();
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "flightLog");
        // The first number may already be set when reading the second throws, so both go back to
        // zero together.
        _stampGold = 0;
        _maxStamps = 0;
    }
}

} // namespace Zarn
