#include "game/flight_log/flight_log_profile.h"

#include "engine/base/ordered_dict.h"

namespace Zarn {

void FlightLogProfile::Load(const std::optional<std::string>& jsonContent) {
    // A reply that is no object, or whose count is no whole number, holds no stamps.
    const auto object = ParseOrNone(jsonContent).AsDict();
    const engine::Value* stamps = object != nullptr ? object->Find("stamps") : nullptr;
    _stamps = stamps != nullptr ? stamps->TryToInt32().value_or(0) : 0;
}

} // namespace Zarn
