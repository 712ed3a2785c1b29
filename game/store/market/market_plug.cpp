// The reply keys of the player's market: the list drawn today and the time of that draw.
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile_routes.h"
#include "game/store/market/market_profile.h"

namespace Zarn {
namespace {

void LoadMarketCurID(const engine::Value& value) {
    if (value.IsNumber())
        ProfileMgr::Get<MarketProfile>()->SetMarketCurID(value.ToDouble());
}

const UserProfileRoute kMarketCurList("MarketCurList", &UserProfileRoutes::LoadJson<MarketProfile>);
const UserProfileRoute kMarketCurID("MarketCurID", &LoadMarketCurID);

} // namespace
} // namespace Zarn
