// The sign-in family in the activity centre: the newcomer's days and the weekly sign-in, their
// members of "OAProfile" and their tabs, of which exactly one is open at a time.
#include "game/activities/activity_manager.h"
#include "game/activities/oa_profile.h"
#include "game/activities/sign_in/sign_in_cfg_data.h"
#include "game/activities/sign_in/sign_in_reward_profile.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/core/time/time_util.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {
namespace {

template <typename T>
void LoadRecord(const engine::Value* value) {
    const auto object = value != nullptr ? value->AsDict() : nullptr;
    ProfileMgr::Get<T>()->LoadProfile(object.get());
}

const OAProfileMember kRegister(4, RegisterRewardProfile::kReplyKey, &LoadRecord<RegisterRewardProfile>);
const OAProfileMember kSignIn(5, SignInRewardProfile::kReplyKey, &LoadRecord<SignInRewardProfile>);

bool NewcomerOpen() {
    return !ProfileMgr::Get<RegisterRewardProfile>()->IsOpenDailyLoginReward();
}

bool OpenRegister(ActivityInfo& info, engine::DateTime) {
    if (!NewcomerOpen())
        return false;
    info.id = 1;
    info.tag = info.titleKey = info.themeKey = "RegisterReward";
    // The window runs from the day of joining until it closes, as the record counts it.
    const engine::DateTime joined =
        TimeUtil::GetDateTimeAtUserZone(ProfileMgr::Get<RegisterRewardProfile>()->GetRegisterTime()).Date();
    info.SetDates(joined, joined.AddDays(CfgDataCollection::Get<RegisterRewardCfgData>()->MaxAppearDays()));
    return true;
}

bool OpenSignIn(ActivityInfo& info, engine::DateTime) {
    if (NewcomerOpen())
        return false;
    info.id = 1;
    info.tag = info.titleKey = info.themeKey = "SignIn";
    const engine::DateTime start = ProfileMgr::Get<SignInRewardProfile>()->StartDate;
    info.SetDates(start, start.AddDays(7));
    return true;
}

bool RegisterReceivedToday() {
    return ProfileMgr::Get<RegisterRewardProfile>()->HasReceivedToday();
}

bool SignInReceivedToday() {
    return ProfileMgr::Get<SignInRewardProfile>()->HasReceivedToday();
}

std::int32_t RegisterClaimable() {
    return RegisterReceivedToday() ? 0 : 1;
}

std::int32_t SignInClaimable() {
    return SignInReceivedToday() ? 0 : 1;
}

const ActivityRuleEntry kRegisterRule({ActivityType::RegisterReward, &OpenRegister, nullptr, &RegisterClaimable,
                                       nullptr, &RegisterReceivedToday});
const ActivityRuleEntry kSignInRule({ActivityType::SignReward, &OpenSignIn, nullptr, &SignInClaimable, nullptr,
                                     &SignInReceivedToday});

} // namespace
} // namespace Zarn
