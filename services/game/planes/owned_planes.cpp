/*
 * Looks a plane code up in the profile's "OwnerPlanes" list, so that a request can be refused
 * before it changes or charges for a plane the player lacks.
 */
#include "services/game/planes/owned_planes.h"

#include "services/game/profile_json.h"

namespace Zarn::Services::OwnedPlanes {

bool Owns(const PlayerRecord& player, const std::string& planeCode) {
    const engine::ValueList planes = ProfileJson::ReadList(player.profile, "OwnerPlanes");
    // The first exact match answers, so duplicate entries do no harm; an empty list skips the loop
    // and owns nothing.
    for (std::size_t i = 0; i < planes.Count(); ++i)
        if (planes[i].ToString() == planeCode)
            return true;
    return false;
}

void Require(const PlayerRecord& player, const std::string& planeCode) {
    if (!Owns(player, planeCode))
        Fail(GameCode::kPlaneNotOwn, "plane " + planeCode + " is not owned");
}

} // namespace Zarn::Services::OwnedPlanes
