#pragma once

#include "services/game/game_call.h"

namespace Zarn {
class IAPProduct;
}

namespace Zarn::Services {

/// The team gift that a member's purchase of a team gift package makes: its shares of diamonds
/// wait for the member's team mates for a day ("TeamLogic:ReceiveTeamGift").
namespace TeamGifts {

/// Opens the package's gift in the caller's team; fails with the team code outside a team.
void ShareOut(GameCall& call, const IAPProduct& package);

} // namespace TeamGifts

} // namespace Zarn::Services
