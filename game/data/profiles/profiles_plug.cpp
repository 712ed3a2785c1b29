// The reply keys of the profiles every part of the game reads, and the page record a reply brings.
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/game_function_profile.h"
#include "game/data/profiles/misc_res_profile.h"
#include "game/data/profiles/page_record_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/progress_acc_profile.h"
#include "game/data/profiles/reputation_profile.h"
#include "game/data/profiles/timing_profile.h"
#include "game/data/profiles/user_alias_profile.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/profiles/user_profile_routes.h"
#include "game/net/rpc_result_processer.h"

namespace Zarn {
namespace {

void LoadGameFunction(const engine::Value& value) {
    ProfileMgr::GameFunctionProfile()->LoadProfile(UserProfileRoutes::TextOf(value));
}

const UserProfileRoute kUserAlias("UserAliasData", &UserProfileRoutes::LoadJson<UserAliasProfile>);
const UserProfileRoute kTiming("Timing", &UserProfileRoutes::LoadJson<TimingProfile>);
const UserProfileRoute kGameEtc("GameEtc", &UserProfileRoutes::LoadJson<GameEtcProfile>);
// The resources after every other key of the reply.
const UserProfileRoute kMiscRes("MiscRes", &UserProfileRoutes::LoadJson<MiscResProfile>,
                                UserProfile::kImportAfterOthers);
const UserProfileRoute kReputation("Reputation", &UserProfileRoutes::LoadJson<ReputationProfile>);
const UserProfileRoute kProgressAcc("ProAcc", &UserProfileRoutes::LoadJson<ProgressAccProfile>);
const UserProfileRoute kGameFunction("GameFunction", &LoadGameFunction);

void LoadPageRecord(const JsonRPCResult& reply) {
    if (const engine::Value* record = reply.TryGetValue("PageRecord")) {
        if (const auto dict = record->AsDict())
            ProfileMgr::PageRecordProfile()->Load(dict.get());
    }
}

// After the extra reward, before the newly opened boss.
const ReplyImport kPageRecord(12, "page record", &LoadPageRecord);

} // namespace
} // namespace Zarn
