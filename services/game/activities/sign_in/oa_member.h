#pragma once

#include "services/game/game_call.h"

#include "engine/base/ordered_dict.h"

#include <memory>
#include <string>

namespace Zarn::Services {

/// The members of the player's activity record ("OAProfile", a JSON text of one object, sent
/// whole whenever a member changes).
namespace OAMember {

/// The stored member, or none.
std::shared_ptr<engine::ValueDict> Member(const PlayerRecord& player, const std::string& key);
/// Stores the member and answers the whole record.
void SetMember(GameCall& call, const std::string& key, std::shared_ptr<engine::ValueDict> member);

} // namespace OAMember

} // namespace Zarn::Services
