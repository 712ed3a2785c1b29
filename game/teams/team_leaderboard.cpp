#include "game/teams/team_leaderboard.h"

#include "engine/base/value_list.h"
#include "game/core/data/tag_utils.h"
#include "game/teams/team_profile.h"

namespace Zarn {

void TeamLeaderboard::UpdateFrom(const engine::ValueList& values) {
    // The list's own bounds check ends the load at the first missing value.
    TeamPoint = values[0].ToInt32();
    TeamStatus = values[1].ToInt32();
    TeamAvatar = values[2].ToString();
    TeamCount = values[3].ToInt32();
    TeamId = values[4].ToInt32();
    TeamMemberCount = values[5].ToInt32();
    TeamName = values[6].ToString();
    TeamRequire = values[7].ToInt32();
    TeamType = values[8].ToInt32();
}

std::string TeamLeaderboard::TeamTag() const {
    return TagUtils::Encode(TeamId, TeamProfile::kTagLength);
}

} // namespace Zarn
