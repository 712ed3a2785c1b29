// The reply key of the purchase records.
#include "game/data/profiles/user_profile_routes.h"
#include "game/store/records/iap_record_profile.h"

namespace Zarn {
namespace {

const UserProfileRoute kIAPRecord("IAPRecord", &UserProfileRoutes::LoadJson<IAPRecordProfile>);

} // namespace
} // namespace Zarn
