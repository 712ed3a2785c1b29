/*
 * Joins user id and region name; without a user id the result is ":China" or ":Global".
 */
#include "game/platform/ads/ad.h"

#include "game/data/config/game_config.h"
#include "game/net/account/identifys.h"

namespace Zarn {

std::string Ad::UserId() {
    return Identifys::UserId().value_or("") + ":" + (GameConfig::Region() == ServerRegion::China ? "China" : "Global");
}

} // namespace Zarn
