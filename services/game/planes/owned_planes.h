#pragma once

#include "services/game/game_call.h"

#include <string>

namespace Zarn::Services {

/// The planes a player owns ("OwnerPlanes", a JSON list inside a string).
namespace OwnedPlanes {

bool Owns(const PlayerRecord& player, const std::string& planeCode);
/// Fails the call with "plane not owned" unless the player owns the plane.
void Require(const PlayerRecord& player, const std::string& planeCode);

} // namespace OwnedPlanes

} // namespace Zarn::Services
