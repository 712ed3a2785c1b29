#pragma once

#include "services/game/game_call.h"

#include "game/net/rpc_code.h"

#include <cstdint>
#include <string>

namespace Zarn::Services {

/// Hands the caller's player goods named as the client's rewards name them: a kind ("R" a
/// resource, "LJ" parts, "MK" prototype modules, "JP"/"DD" cannon and missile rounds, "LT"
/// blueprints, "FJ" a plane, "E" an equipment piece, "_R" an item of the activity centre) and an id
/// within it. Each kind is written to
/// the profile key the client reads it from, in the client's shapes.
namespace ServerGoods {

/// Adds the goods; an unknown kind or an id the tables do not know fails the call.
void Grant(GameCall& call, const std::string& k1, const std::string& id, std::int32_t amount);
/// Adds one equipment piece of the kind's id ("A_2_1_1_0") to the player's storage; fails when
/// the storage is full.
void GrantEquipment(GameCall& call, const std::string& equipmentId);

/// The key under which the client's reward display reads goods of that kind and id in a reply's
/// reward line ("BP_" blueprints, "FJ_" a plane, "EQP_" equipment, "W_" rounds, else the id).
std::string ShownKey(const std::string& k1, const std::string& id);

/// The reply code of a storage without room, the same as the laboratory answers.
constexpr std::int32_t kStorageFull = RPCCode::EquipmentSlotReachLimit;

} // namespace ServerGoods

} // namespace Zarn::Services
