/*
 * Works out a premium's remaining seconds by taking the time passed since its record was stated
 * off the seconds stated.
 */
#include "services/game/store/premium_time.h"

#include "engine/base/number_parse.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Zarn::Services {

double PremiumSecondsLeft(const engine::Value* stored, double now) {
    if (stored == nullptr)
        return 0.0;
    const std::string text = stored->ToString();
    const auto at = text.find('@');
    const auto left = engine::NumberParse::TryParseDouble(text.substr(0, at));
    // A record without '@' counts as stated now and keeps its full time.
    const auto start =
        at == std::string::npos ? std::optional<double>(now) : engine::NumberParse::TryParseDouble(text.substr(at + 1));
    if (!left || !start)
        return 0.0;
    // "100@50" at 80 leaves 70; a start later than now takes nothing off.
    return std::max(*left - std::max(now - *start, 0.0), 0.0);
}

} // namespace Zarn::Services
