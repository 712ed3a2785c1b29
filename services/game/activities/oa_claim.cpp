/*
 * Turns a claim into either a refusal or a payout. The three guards end the call through Fail with
 * their own code, and callers run them before anything is granted. A task claim first has its
 * record brought up to date by Renew, is then judged, marked as received in the OARecord, paid
 * through Pay, and stored last by OARecord::Write.
 */
#include "services/game/activities/oa_claim.h"

#include "services/game/chests/battle_chest_award.h"
#include "services/game/store/server_goods.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/chests/reward_content_item.h"
#include "game/data/tables/cfg_data_utils.h"

namespace Zarn::Services {

void OAClaim::RequireOpen(bool open) {
    if (!open)
        Fail(OACodes::kNotOpen, "the activity's period is not open");
}

void OAClaim::RequireDue(bool due) {
    if (!due)
        Fail(OACodes::kNotDue, "the goal is not reached");
}

// Takes the opposite sense to the two guards above: true is what refuses.
void OAClaim::RequireNotPaid(bool paid) {
    if (paid)
        Fail(OACodes::kReceived, "the reward was received already");
}

void OAClaim::Pay(GameCall& call, const std::string& reward) {
    engine::ValueDict shown;
    for (const RewardContentItem& item : CfgDataUtils::ParseRewardList(reward)) {
        // An id without the prefix gets it before the chest number is read: "12" becomes "BX12",
        // while "BX12" passes unchanged.
        if (item.k1 == "chest" || item.k1 == "BX") {
            // A chest is opened at once; the opening page the claim came from shows what it held.
            const std::int32_t chestId =
                CfgDataUtils::ExtractChestId(item.k2.find("BX") != std::string::npos ? item.k2 : "BX" + item.k2);
            if (chestId < 1)
                Fail(GameCode::kDataError, "a chest reward names no chest: " + reward);
            const engine::ValueDict content = BattleChestAward::GrantContents(call, chestId, 1);
            call.Reply().Set("TempChestContent",
                             engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(content))));
            continue;
        }
        ServerGoods::Grant(call, item.k1, item.k2, item.amount);
        const std::string key = ServerGoods::ShownKey(item.k1, item.k2);
        const engine::Value* before = shown.Find(key);
        // Items sharing a display key are summed, so 50 and then 30 of one key show as 80.
        shown.Set(key, (before != nullptr ? before->ToInt32() : 0) + item.amount);
    }
    // Must precede the tag, which would itself count as an entry; a reward of chests alone thus
    // sends no "_EtcRwd".
    if (shown.Count() == 0)
        return;
    shown.Set("tag", "OA");
    call.Reply().Set("_EtcRwd", engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(shown))));
}

// Works only on the copy held by `oa`: a reset reaches the profile when the caller writes it. With
// no open period the member's values stay as loaded.
std::shared_ptr<const RewardTaskPeriod> OAClaim::Renew(OARecord& oa, const std::string& memberKey,
                                                       CommonRewardTaskProfile& record,
                                                       const CommonActivityRewardTaskCfgData& table) {
    engine::ValueDict& member = oa.Member(memberKey);
    record.LoadProfile(&member);
    const auto period = table.GetActivePeriod(oa.Clock().Now());
    if (period == nullptr)
        return nullptr;
    if (record.ResetIfStale(oa.Clock(), *period))
        member = record.ToDict();
    return period;
}

void OAClaim::RewardTask(GameCall& call, const std::string& memberKey, CommonRewardTaskProfile& record,
                         const CommonActivityRewardTaskCfgData& table) {
    const std::int32_t periodId = call.Int32Arg(0);
    const std::int32_t taskIdx = call.Int32Arg(1);
    OARecord oa(call);
    const auto period = Renew(oa, memberKey, record, table);
    // The null test comes first, and later lines dereference `period` relying on this guard not
    // returning for null.
    RequireOpen(period != nullptr && period->id == periodId);
    if (taskIdx < 0 || static_cast<std::size_t>(taskIdx) >= period->taskList.size())
        Fail(OACodes::kNoSuchTask, "the period has no such task");
    const RewardTaskState state = record.TaskStateAt(oa.Clock(), period.get(), taskIdx);
    RequireNotPaid(state == RewardTaskState::Received);
    RequireDue(state == RewardTaskState::CanReceive);
    // One bit per task index: with mask 1, claiming index 2 gives 1 | 4 = 5.
    record.receiveMask |= 1 << taskIdx;
    record.lastUpdateTime = static_cast<double>(oa.NowSeconds());
    oa.Member(memberKey) = record.ToDict();
    Pay(call, period->taskList[static_cast<std::size_t>(taskIdx)]->reward);
    oa.Write();
}

} // namespace Zarn::Services
