// The reply key of the battle record.
#include "game/data/profiles/user_profile_routes.h"
#include "game/mail/battle_record_profile.h"

namespace Zarn {
namespace {

const UserProfileRoute kBattleRecord("BattleRecord", &UserProfileRoutes::LoadJson<BattleRecordProfile>);

} // namespace
} // namespace Zarn
