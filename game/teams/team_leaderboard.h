#pragma once

#include "engine/base/value.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// One team as the server lists teams (the top teams, search results, teams the player can
/// join): nine values in a fixed order, reused in place when a list is loaded again.
class TeamLeaderboard {
public:
    static constexpr std::size_t kFieldCount = 9;

    TeamLeaderboard() = default;
    explicit TeamLeaderboard(const engine::ValueList& values) { UpdateFrom(values); }

    /// Overwrites the nine fields in list order; a shorter list throws at the first missing value,
    /// after the fields before it were written.
    void UpdateFrom(const engine::ValueList& values);
    std::string TeamTag() const;

    std::int32_t TeamPoint = 0;
    std::int32_t TeamStatus = 0;
    std::string TeamAvatar;
    std::int32_t TeamCount = 0;
    std::int32_t TeamId = 0;
    std::int32_t TeamMemberCount = 0;
    std::string TeamName;
    std::int32_t TeamRequire = 0;
    std::int32_t TeamType = 0;
};

} // namespace Zarn
