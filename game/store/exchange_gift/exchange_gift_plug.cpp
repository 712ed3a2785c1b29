// The reply key of the exchange and blueprint-book gifts.
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile_routes.h"
#include "game/store/exchange_gift/exchange_gift_profile.h"

namespace Zarn {
namespace {

const UserProfileRoute kExchangeGift("ExchangeGift", &UserProfileRoutes::LoadJson<ExchangeGiftProfile>);

} // namespace
} // namespace Zarn
