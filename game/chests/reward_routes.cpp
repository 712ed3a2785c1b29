// The display routes of the rewards that replies carry under "_EtcRwd".
#include "game/chests/chest_workflows.h"
#include "game/chests/reward_response_handler.h"
#include "game/missions/tasks/pop_page_daily_task.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "engine/reflect/convert.h"
#include "game/core/base/messenger.h"
#include "game/core/base/status_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

#include <map>
#include <memory>

namespace Zarn {
namespace {

// Opens the reveal page on a fresh copy of the items, so the page's list and the caller's are
// independent. The "handle" parameter is set only for a real action.
void ShowReveal(const RewardList& items, const ChestWorkflows::Action& handle = {}) {
    ZarnGUI::PageParam param;
    param.Set("rewardContent", engine::ToValue(std::make_shared<RewardList>(items)));
    if (handle.IsSet())
        param.Set("handle", engine::ToValue(handle));
    ZarnGUI::PageMgr::ShowTipPage("PopPage_ChestInclude", &param);
}

/// Adds items to the merged list: one row per kind and id, surpluses apart.
void Merge(const RewardList& items, bool skipChests, RewardList& merged, RewardList& extras,
           std::map<std::string, std::size_t>& rows) {
    // The map holds positions in the merged list, not pointers, because push_back may move the
    // elements. Gold 100 followed by gold 50 finds row 0 again and leaves one row of 150.
    for (const RewardContentItem& item : items) {
        if (skipChests && item.k1 == "chest")
            continue;
        // Tagged items go to their own list unsummed; adding them to a plain row of the same kind
        // and id would lose the tag.
        if (!item.extraTag.empty()) {
            extras.push_back(item);
            continue;
        }
        const std::string key = item.k1 + "-" + item.k2;
        if (const auto found = rows.find(key); found != rows.end()) {
            merged[found->second].amount += item.amount;
            continue;
        }
        // The size before push_back is the index the new row will get, so these two lines must
        // keep their order.
        rows[key] = merged.size();
        merged.push_back(item);
    }
}

void SetDailyTaskHold(bool held) {
    // Without an existing status manager this does nothing, rather than asking for the instance.
    if (StatusManager::Exist())
        StatusManager::Inst()->DailyTaskDelayChangeState = held;
}

} // namespace

void RewardResponseHandler::LoadEtcRwd(std::string_view jsonContent) {
    const auto parsed = engine::Json::TryParse(jsonContent);
    const auto dic = parsed ? parsed->AsDict() : nullptr;
    if (dic == nullptr)
        return;
    const engine::Value* tagValue = dic->Find("tag");
    // A missing tag and a None tag both become the empty text, which ends in the general route.
    const std::string tag = tagValue != nullptr && !tagValue->IsNone() ? tagValue->ToString() : "";
    if (tag == "dailyGift")
        ReceiveDailyGiftEtcRwd(*dic);
    else if (tag == "Champions")
        DisplayChampionsRwd(*dic);
    else if (tag == "OA")
        DisplayOAResponseRwd(*dic);
    else if (tag == "stg")
        ReceiveOAStageEtcRwd(*dic);
    else if (tag == "OA_New" || tag == "Mail")
        DisplayMailResponseRwd(*dic);
    else
        GeneralDisplayRewardResponse(*dic);
}

void RewardResponseHandler::GeneralDisplayRewardResponse(const engine::ValueDict& dic) {
    DisplayGeneralRewardContent(ExtractGeneralRewardItems(&dic));
}

void RewardResponseHandler::DisplayGeneralRewardContent(const RewardList& content) {
    // One blueprint item is enough to send the whole content, other rewards included, through the
    // reveal page.
    if (ContainBp(&content)) {
        ShowReveal(content);
        return;
    }
    ChestWorkflows::Workflow_ShowRewardBalance(content, {});
}

void RewardResponseHandler::ReceiveOAStageEtcRwd(const engine::ValueDict& dic) {
    GeneralDisplayRewardResponse(dic);
}

void RewardResponseHandler::DisplayChampionsRwd(const engine::ValueDict& dict) {
    // Goes to the summary directly, so blueprints among these rewards are not revealed first.
    ChestWorkflows::Workflow_ShowRewardBalance(ExtractGeneralRewardItems(&dict), {});
}

void RewardResponseHandler::DisplayOAResponseRwd(const engine::ValueDict& dic) {
    const engine::Value* chest = dic.Find("@BX");
    // On this route "@BX" is read as a single chest id, whereas the mail route reads it as a list.
    // A missing or non-numeric value becomes 0 and counts as no chest.
    const std::int32_t chestId = chest != nullptr ? chest->TryToInt32().value_or(0) : 0;
    // The shared list is refilled before the branch. The chest workflow below is passed the id but
    // no rewards, so the refill must not move after it.
    ParseChestContentWithDic(&dic, *GetTempChestContent());
    if (chestId < 1) {
        // An activity's reward: the summary over the centre, which stays open beneath it.
        DisplayGeneralRewardContent(ExtractGeneralRewardItems(&dic));
    } else {
        ChestWorkflows::Workflow_OpenChestReward(chestId, {}, {});
    }
    // Sent on both branches, after the display call has returned.
    Messenger<>::Broadcast("OAMarkUpdate");
}

void RewardResponseHandler::ReceiveDailyGiftEtcRwd(const engine::ValueDict& dic) {
    // The gift is shown only while the task page is active and really has the expected type;
    // otherwise the reward is dropped without any display.
    if (!ZarnGUI::PageMgr::IsPageActive("DailyTask_TaskCollection") ||
        dynamic_cast<ZarnGUI::DailyTask_TaskCollection*>(
            ZarnGUI::PageMgr::GetExistedPage("DailyTask_TaskCollection")) == nullptr)
        return;
    // The lambda captures nothing, so one static action serves every call. It clears the hold when
    // it is run, not when it is passed on.
    static const ChestWorkflows::Action release = [] { SetDailyTaskHold(false); };
    ShowReveal(ExtractGeneralRewardItems(&dic), release);
}

// Sums the mail's own items first, then the contents of each opened chest, into the same rows.
// With gold 100 and "BX_61" at the top and a chest holding gold 50 and 3 blueprints of B01, the
// result is gold 150 and those 3 blueprints.
RewardList RewardResponseHandler::MergeMailRewards(const engine::ValueDict& rewardDic) {
    RewardList merged;
    RewardList extras;
    std::map<std::string, std::size_t> rows;
    RewardList items;
    ParseChestContentWithDic(&rewardDic, items);
    // Top-level chest items are skipped here because the mail shows chests by their contents; a
    // chest found inside another chest's contents is kept below.
    Merge(items, true, merged, extras, rows);
    if (const engine::Value* chests = rewardDic.Find("@BX")) {
        if (const auto list = chests->AsList()) {
            for (const engine::Value& opened : *list) {
                const auto entry = opened.AsDict();
                const engine::Value* content = entry != nullptr ? entry->Find("content") : nullptr;
                const auto contentDic = content != nullptr ? content->AsDict() : nullptr;
                // An entry that is no dictionary, or has no "content" dictionary, is passed over
                // and the remaining chests still count.
                if (contentDic == nullptr)
                    continue;
                // The scratch list is emptied by each parse, so one chest's items are not merged
                // again with the next.
                ParseChestContentWithDic(contentDic.get(), items);
                Merge(items, false, merged, extras, rows);
            }
        }
    }
    // Appending after all chests are merged keeps the surpluses behind every ordinary row,
    // whichever chest they came from.
    merged.insert(merged.end(), extras.begin(), extras.end());
    return merged;
}

void RewardResponseHandler::DisplayMailResponseRwd(const engine::ValueDict& rewardDic) {
    const RewardList result = MergeMailRewards(rewardDic);
    // A mail whose items were all filtered out opens no page.
    if (result.empty())
        return;
    ZarnGUI::PageParam param;
    param.Set("rewardContent", engine::ToValue(std::make_shared<RewardList>(result)));
    param.Set("rwdTag", engine::Value("mail"));
    ZarnGUI::PageMgr::ShowTipPage("PopPage_ChestBalance", &param);
}

} // namespace Zarn
