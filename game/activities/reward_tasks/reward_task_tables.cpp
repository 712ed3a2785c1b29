/*
 * Ties the seven task activities to their tables, their progress records and their claim requests.
 * Each record class finds its current period in its own table and sends claims under its own
 * route. RewardTaskKinds pairs every activity type with functions that fetch its table and record
 * as base class pointers, so code that holds just a type can reach both. RewardTaskKindOf searches
 * that list, and OfType goes through it to the record.
 */
#include "game/activities/reward_tasks/reward_task_tables.h"

#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {

// The period is looked up in the table on each call, for the time given; the record keeps no copy
// here, so the answer changes as periods open and close.
std::shared_ptr<const RewardTaskPeriod> DailyRechargeRwdProfile::GetCurrentActivePeriod(engine::DateTime now) const {
    return CfgDataCollection::Get<DailyRechargeRwdCfgData>()->GetActivePeriod(now);
}

// Period id and task index go on to SendClaim unchanged; the route is the one thing that differs
// among the seven records' claims.
void DailyRechargeRwdProfile::DoReceiveRequest(std::int32_t periodId, std::int32_t taskIdx) {
    SendClaim("OALogic:ReceiveDailyRechargeRwd", periodId, taskIdx);
}

std::shared_ptr<const RewardTaskPeriod> SumRechargeRwdProfile::GetCurrentActivePeriod(engine::DateTime now) const {
    return CfgDataCollection::Get<SumRechargeRwdCfgData>()->GetActivePeriod(now);
}

// The route says Recharge, as the "OAProfile" key does, while the activity type is SumCharge; a
// search for one name misses the other.
void SumRechargeRwdProfile::DoReceiveRequest(std::int32_t periodId, std::int32_t taskIdx) {
    SendClaim("OALogic:ReceiveSumRechargeRwd", periodId, taskIdx);
}

std::shared_ptr<const RewardTaskPeriod> DailyConsumeRwdProfile::GetCurrentActivePeriod(engine::DateTime now) const {
    return CfgDataCollection::Get<DailyConsumeRwdCfgData>()->GetActivePeriod(now);
}

void DailyConsumeRwdProfile::DoReceiveRequest(std::int32_t periodId, std::int32_t taskIdx) {
    SendClaim("OALogic:ReceiveDailyConsumeRwd", periodId, taskIdx);
}

std::shared_ptr<const RewardTaskPeriod> SumConsumeRwdProfile::GetCurrentActivePeriod(engine::DateTime now) const {
    return CfgDataCollection::Get<SumConsumeRwdCfgData>()->GetActivePeriod(now);
}

void SumConsumeRwdProfile::DoReceiveRequest(std::int32_t periodId, std::int32_t taskIdx) {
    SendClaim("OALogic:ReceiveSumConsumeRwd", periodId, taskIdx);
}

std::shared_ptr<const RewardTaskPeriod>
DailyFestivalFightRwdProfile::GetCurrentActivePeriod(engine::DateTime now) const {
    return CfgDataCollection::Get<DailyFestivalFightRwdCfgData>()->GetActivePeriod(now);
}

// The route shortens the class's FestivalFight to FF. It is a string, so a rename of the class
// must leave it alone.
void DailyFestivalFightRwdProfile::DoReceiveRequest(std::int32_t periodId, std::int32_t taskIdx) {
    SendClaim("OALogic:ReceiveDailyFFRwd", periodId, taskIdx);
}

std::shared_ptr<const RewardTaskPeriod> SumFestivalFightRwdProfile::GetCurrentActivePeriod(engine::DateTime now) const {
    return CfgDataCollection::Get<SumFestivalFightRwdCfgData>()->GetActivePeriod(now);
}

void SumFestivalFightRwdProfile::DoReceiveRequest(std::int32_t periodId, std::int32_t taskIdx) {
    SendClaim("OALogic:ReceiveSumFFRwd", periodId, taskIdx);
}

std::shared_ptr<const RewardTaskPeriod> BigFightRwdProfile::GetCurrentActivePeriod(engine::DateTime now) const {
    return CfgDataCollection::Get<BigFightRwdCfgData>()->GetActivePeriod(now);
}

void BigFightRwdProfile::DoReceiveRequest(std::int32_t periodId, std::int32_t taskIdx) {
    SendClaim("OALogic:ReceiveBigFightRwd", periodId, taskIdx);
}

// The list is built on the first call and lives until the program ends, so references to it and
// pointers into it stay valid. Being a local static, it does not depend on the order in which
// files initialise their globals.
const std::vector<RewardTaskKind>& RewardTaskKinds() {
    // The keys equal the member names that reward_tasks_plug.cpp registers with "OAProfile"; a key
    // changed in one place must change in the other.
    static const std::vector<RewardTaskKind> kinds{
        {ActivityType::DailyFight, "DailyFFRwd",
         [] {
             // The cast to the base pointer is required: a captureless lambda converts to the
             // field's function pointer only when its return type matches exactly. The table is
             // fetched when the function is called, not when the list is built.
             return std::static_pointer_cast<CommonActivityRewardTaskCfgData>(
                 CfgDataCollection::Get<DailyFestivalFightRwdCfgData>());
         },
         [] {
             // The cast pointer shares ownership with the one from ProfileMgr, so the caller
             // reaches the same record that the profile load fills.
             return std::static_pointer_cast<CommonRewardTaskProfile>(ProfileMgr::Get<DailyFestivalFightRwdProfile>());
         }},
        {ActivityType::SumFight, "SumFFRwd",
         [] {
             return std::static_pointer_cast<CommonActivityRewardTaskCfgData>(
                 CfgDataCollection::Get<SumFestivalFightRwdCfgData>());
         },
         [] {
             return std::static_pointer_cast<CommonRewardTaskProfile>(ProfileMgr::Get<SumFestivalFightRwdProfile>());
         }},
        {ActivityType::BigFight, "BigFightRwd",
         [] {
             return std::static_pointer_cast<CommonActivityRewardTaskCfgData>(
                 CfgDataCollection::Get<BigFightRwdCfgData>());
         },
         [] { return std::static_pointer_cast<CommonRewardTaskProfile>(ProfileMgr::Get<BigFightRwdProfile>()); }},
        {ActivityType::DailyCharge, "DailyRecharge",
         [] {
             return std::static_pointer_cast<CommonActivityRewardTaskCfgData>(
                 CfgDataCollection::Get<DailyRechargeRwdCfgData>());
         },
         [] { return std::static_pointer_cast<CommonRewardTaskProfile>(ProfileMgr::Get<DailyRechargeRwdProfile>()); }},
        {ActivityType::SumCharge, "SumRecharge",
         [] {
             return std::static_pointer_cast<CommonActivityRewardTaskCfgData>(
                 CfgDataCollection::Get<SumRechargeRwdCfgData>());
         },
         [] { return std::static_pointer_cast<CommonRewardTaskProfile>(ProfileMgr::Get<SumRechargeRwdProfile>()); }},
        {ActivityType::DailyConsume, "DailyConsume",
         [] {
             return std::static_pointer_cast<CommonActivityRewardTaskCfgData>(
                 CfgDataCollection::Get<DailyConsumeRwdCfgData>());
         },
         [] { return std::static_pointer_cast<CommonRewardTaskProfile>(ProfileMgr::Get<DailyConsumeRwdProfile>()); }},
        {ActivityType::SumConsume, "SumConsume",
         [] {
             return std::static_pointer_cast<CommonActivityRewardTaskCfgData>(
                 CfgDataCollection::Get<SumConsumeRwdCfgData>());
         },
         [] { return std::static_pointer_cast<CommonRewardTaskProfile>(ProfileMgr::Get<SumConsumeRwdProfile>()); }},
    };
    return kinds;
}

// Takes the type as a plain number. One that matches none of the seven finds no kind, and the
// caller gets null instead of a record.
std::shared_ptr<CommonRewardTaskProfile> CommonRewardTaskProfile::OfType(std::int32_t type) {
    const RewardTaskKind* kind = RewardTaskKindOf(static_cast<ActivityType>(type));
    return kind != nullptr ? kind->record() : nullptr;
}

// The result points into the static list, so callers may keep it and must not delete it.
const RewardTaskKind* RewardTaskKindOf(ActivityType type) {
    for (const RewardTaskKind& kind : RewardTaskKinds()) {
        if (kind.type == type)
            return &kind;
    }
    // The activity rules use the result without a null test, so a type that gets a rule there
    // needs an entry in the list.
    return nullptr;
}

} // namespace Zarn
