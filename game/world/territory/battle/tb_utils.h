#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Zarn {

/// What a player must pass before joining a territory battle, and the question asked when he
/// leaves the territory views while he is in one's group.
class TBUtils {
public:
    /// The region id after a group id's last "_"; 0 when that is no number.
    static std::int32_t GroupId2Region(const std::string& groupId);
    /// Whether the player may join a territory battle now; when not, a tip or dialog says why.
    static bool CheckJoinRule();
    /// Whether the player has a usable plane for the region's battle; when not, the plane choice
    /// of the region's class is open and `callback` runs once a plane is picked (the caller's own
    /// join step again, which finds the pick then).
    static bool CheckPlane(std::int32_t regionId, std::function<void()> callback);
    /// Runs the action, after a confirmation (which also leaves the group) while the player is in
    /// a territory-battle group.
    static void ExitTerritory(std::function<void()> action);

    /// A member must have served this long in the team before he may fly its territory battles.
    static constexpr std::int64_t kSenioritySeconds = 36000;
};

} // namespace Zarn
