/*
 * Checks the outcomes in order of precedence: losing the last flying blue plane outweighs cleared
 * waves, and cleared waves outweigh the clock.
 */
#include "services/relay/plugin/officer_rules.h"

namespace Zarn::Services {

std::optional<Camp> OfficerRules::Decide(const CampStanding& standing, std::int64_t gameTimeMs, bool&) const {
    if (!standing.blueFlying)
        return Camp::Red;
    if (_cleared)
        return Camp::Blue;
    if (gameTimeMs >= _timeMs)
        return Camp::Red;
    return std::nullopt;
}

} // namespace Zarn::Services
