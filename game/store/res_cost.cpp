/*
 * Converts a cost to and from its "id:amount" text.
 */
#include "game/store/res_cost.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"

namespace Zarn {

ResCost ResCost::FromString(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        engine::Log::Error("ResCost.FromString: no ':' in " + std::string(text));
        return {"none", 0};
    }
    // The whole rest after the first ':' is the amount, so "JB:500:2" hands "500:2" to the parser,
    // whereas ResHelper::ParseRewardString stops at the second colon.
    return {std::string(text.substr(0, colon)), engine::NumberParse::TryParseInt32(text.substr(colon + 1)).value_or(0)};
}

void ResCost::SetValue(std::string type, std::int32_t value) {
    CostType = std::move(type);
    CostValue = value;
}

std::string ResCost::ToString() const {
    return CostType + ":" + std::to_string(CostValue);
}

} // namespace Zarn
