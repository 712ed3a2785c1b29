// The task activities' members of "OAProfile", at their places in its fan-out.
#include "game/activities/oa_profile.h"
#include "game/activities/reward_tasks/reward_task_tables.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/data/profiles/profile_mgr.h"

namespace Zarn {
namespace {

// Each instance is a plain function for one record type, which lets the entries below register it
// by address.
template <typename T>
void LoadRecord(const engine::Value* value) {
    // A missing value and one that is no dictionary both reach LoadProfile as null. The local
    // pointer holds the dictionary while the record reads it.
    const auto object = value != nullptr ? value->AsDict() : nullptr;
    ProfileMgr::Get<T>()->LoadProfile(object.get());
}

const OAProfileMember kDailyFight(1, "DailyFFRwd", &LoadRecord<DailyFestivalFightRwdProfile>);
const OAProfileMember kSumFight(2, "SumFFRwd", &LoadRecord<SumFestivalFightRwdProfile>);
const OAProfileMember kBigFight(3, "BigFightRwd", &LoadRecord<BigFightRwdProfile>);
// Consume takes places 10 and 11 and recharge 12 and 13, the reverse of their order in
// RewardTaskKinds.
const OAProfileMember kDailyConsume(10, "DailyConsume", &LoadRecord<DailyConsumeRwdProfile>);
const OAProfileMember kSumConsume(11, "SumConsume", &LoadRecord<SumConsumeRwdProfile>);
const OAProfileMember kDailyRecharge(12, "DailyRecharge", &LoadRecord<DailyRechargeRwdProfile>);
const OAProfileMember kSumRecharge(13, "SumRecharge", &LoadRecord<SumRechargeRwdProfile>);

} // namespace
} // namespace Zarn
