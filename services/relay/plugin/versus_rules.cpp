/*
 * Decides each mode's goals and when a battle is over. Decide keeps no state between calls: it
 * works from the standing and time it is given, checking the kill goal first and the clock second.
 */
#include "services/relay/plugin/versus_rules.h"

namespace Zarn::Services {

std::int32_t VersusRules::TargetScore() const {
    switch (_gameMode) {
    case 2:
        return 6;
    case 3:
    case kTerritory:
        return 12;
    case kScoreChallenge:
        return 5;
    default:
        return 3;
    }
}

std::int32_t VersusRules::MaxGameTimeMs() const {
    if (_timing.maxGameTimeMs > 0)
        return _timing.maxGameTimeMs;
    switch (_gameMode) {
    case 2:
        return 240000;
    case 3:
    case kTerritory:
        return 300000;
    case kScoreChallenge:
        return 150000;
    default:
        return 180000;
    }
}

// No value means play on, and Camp::Null is a draw. In mode 2, a 4:4 battle at 240000 ms sets
// overtime and goes on until 300000 ms.
std::optional<Camp> VersusRules::Decide(const CampStanding& standing, std::int64_t gameTimeMs, bool& overtime) const {
    const std::int32_t target = TargetScore();
    const bool redWins = standing.redScore >= target || !standing.blueFlying;
    const bool blueWins = standing.blueScore >= target || !standing.redFlying;
    // If both camps meet a winning condition in the same call, the result is a draw.
    if (redWins || blueWins)
        return redWins == blueWins ? Camp::Null : (redWins ? Camp::Red : Camp::Blue);
    if (gameTimeMs < MaxGameTimeMs())
        return std::nullopt;
    if (standing.redScore != standing.blueScore)
        return standing.redScore > standing.blueScore ? Camp::Red : Camp::Blue;
    overtime = true;
    if (gameTimeMs < static_cast<std::int64_t>(MaxGameTimeMs()) + OvertimeMs())
        return std::nullopt;
    return Camp::Null;
}

} // namespace Zarn::Services
