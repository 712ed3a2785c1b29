/*
 * Fills the growth fund's page from the player's record and the fund's table, and sends claims
 * back to the record. Bringing the page in first settles which of the two funds the player has,
 * since the class used for goals, rewards and targets depends on it. Refresh then builds the rows
 * and texts, and GetState judges each row. Later profile updates go through RefreshState, which
 * only judges the existing rows again. Both paths end by restarting a delayed scroll to the first
 * goal that can be claimed.
 */
#include "game/activities/fund/activity_fundation.h"

#include "game/activities/activity_manager.h"
#include "game/activities/fund/fundation.h"
#include "game/core/text/number_text.h"
#include "game/core/time/yielders.h"
#include "game/data/config/game_config.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/season/medal_profile.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/ui/widgets/layout/scroll_rect_extend.h"

#include <algorithm>

namespace ZarnGUI {

using namespace Zarn;

namespace {

std::shared_ptr<FundationProfile> Fund() {
    return ProfileMgr::Get<FundationProfile>();
}

std::shared_ptr<FundationCfgData> Table() {
    return CfgDataCollection::Get<FundationCfgData>();
}

bool China() {
    return GameConfig::Region() == ServerRegion::China;
}

// Keeps at most two decimals, which hides the tail a float gains when widened: 19.99f becomes
// 19.9899997 as a double.
std::string Amount(float value) {
    return engine::Value(static_cast<double>(value)).ToString("0.##");
}

void FillRewards(FundationModel& model, const std::string& reward) {
    ActivityManager::GetActivityRewardModel(reward, model._privateRewardList);
}

} // namespace

// Claims only when the goal is met and the recharge target of the row's class is reached. A met
// goal without the recharge shows the first tip, and a goal in any other state shows the second.
// The row's position serves as the goal's id, so rows must stay in table order.
void FundationModel::OnTapBtn() {
    const auto fund = Fund();
    const bool due = State() == static_cast<std::int32_t>(RewardTaskState::CanReceive);
    if (due && fund->AchieveRechargeTarget(activeIdx)) {
        fund->ReceiveReward(PositionIndex, activeIdx);
        return;
    }
    TipsMgr::Inst()->Create(due ? "LevelUpFundTip1" : "LevelUpFundTip2", engine::Color::White());
}

void Activity_Fundation::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

void Activity_Fundation::OnBringIn() {
    // Must come first: ClickTabBtn, Refresh and Tier all read this flag to choose between the
    // funds.
    _privateIsNewTaskProperty.SetValue(Fund()->IsRegisterAfter270());
    if (IsNewTask()) {
        // The three-class fund starts on class 2, and ClickTabBtn runs Refresh itself. The marks
        // need their own call because Refresh does not set them.
        ClickTabBtn(engine::ValueList{engine::Value(2)});
        RefreshMarkCnt();
    } else {
        Refresh();
    }
}

void Activity_Fundation::OnProfileUpdated() {
    RefreshState();
}

// Stops a waiting scroll before the base class dismisses the page, so that Focus does not resume
// and touch the scroll view afterwards.
void Activity_Fundation::OnDismiss(bool destroyed) {
    if (_focus.IsRunning())
        StopRoutine(_focus);
    _focus = {};
    AbstractPage::OnDismiss(destroyed);
}

// The class as FundationProfile expects it: 0 to 2 in the three-class fund, -1 for the single
// fund.
std::int32_t Activity_Fundation::Tier() const {
    return IsNewTask() ? ActiveIndex() : -1;
}

void Activity_Fundation::ClickTabBtn(engine::ValueList args) {
    // Without an argument class 2 is chosen. Others are clamped into 0 to 2, so 7 becomes 2 and -4
    // becomes 0, which keeps the index valid for the lists of each class.
    const std::int32_t tier = args.Empty() ? 2 : std::clamp(args[0].ToInt32(), 0, FundationCfgData::kTiers - 1);
    _privateActiveIndexProperty.SetValue(tier);
    Refresh();
}

// Rebuilds the whole page for the chosen class. Once the fund is closed it returns before changing
// anything, so the texts and rows stay as they were.
void Activity_Fundation::Refresh() {
    const auto fund = Fund();
    if (!fund->IsOpen())
        return;
    const auto table = Table();
    _privateTimeProperty.SetValue(ActivityManager::Inst()->GetActivityTime(ActivityType::Fundation));
    _privateDesProperty.SetValue(LocalizeUtils::GetActivityDes(table->GetTag()));
    const bool china = China();
    // The three-class fund takes the target of the chosen class, or 0 if the record has none for
    // it; the single fund has one target.
    const float target =
        IsNewTask() ? fund->targetAmtList && ActiveIndex() < static_cast<std::int32_t>(fund->targetAmtList->size())
                          ? (*fund->targetAmtList)[static_cast<std::size_t>(ActiveIndex())]
                          : 0.0f
                    : fund->GetTargetAmt();
    // A plan without a target asks for no recharge, and says so rather than "0 of 0".
    _privateChargeProgressStrProperty.SetValue(
        target <= 0 ? LanguageManager::GetValue("FundFreePlan")
                    : LanguageManager::GetValue(china ? "AlreadyCharge" : "AlreadyCharge_Global",
                                                Amount(fund->GetCurrentRechargeAmount()), Amount(target)));
    _privateTab0Property.SetValue(LanguageManager::GetValue(china ? "LevelUpFund_128" : "LevelUpFund_19.99"));
    _privateTab1Property.SetValue(LanguageManager::GetValue(china ? "LevelUpFund_60" : "LevelUpFund_9.99"));
    _privateTab2Property.SetValue(LanguageManager::GetValue(china ? "LevelUpFund_0" : "LevelUpFund_0_Global"));
    _privateOfferStrProperty.SetValue(table->GetRebatPercent());
    const auto& tasks = table->GetTaskList();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const RewardTaskCfgItem& task = tasks[i];
        const auto item = UIBindingHelper::GetItem(static_cast<int>(i), _privateTargetList);
        item->_privateTipProperty.SetValue(LanguageManager::GetValue(
            task.targetType == "l" ? "ActTarget_LevelUp" : "ActTarget_Medal", engine::Value(task.targetAmount)));
        // Type, amount and class have to be set before the row is used: GetState below reads the
        // first two, and OnTapBtn the third.
        item->targetType = task.targetType;
        item->targetAmount = task.targetAmount;
        item->activeIdx = Tier();
        // A three-class goal holds the diamonds of all classes in one text, so the part of the
        // chosen class is cut out. A single fund's goal already holds a complete reward text.
        FillRewards(*item,
                    IsNewTask() ? table->GetRewardStr(static_cast<std::int32_t>(i), ActiveIndex()) : task.reward);
        GetState(*item);
    }
    // Drops rows left from a longer goal list; otherwise they would stand for ids the current list
    // lacks.
    PageHepler::RemoveMoreoutItem(static_cast<int>(tasks.size()), &_privateTargetList);
    StartFocus(FocusIndex());
}

// Judges one row by the page's current class, not by the row's activeIdx. It changes only the
// row's properties, so it can be repeated at each profile update.
void Activity_Fundation::GetState(FundationModel& model) const {
    const auto fund = Fund();
    const std::int32_t tier = Tier();
    model._privateStateProperty.SetValue(static_cast<std::int32_t>(fund->GetTaskState(model.PositionIndex, tier)));
    const std::int32_t own = model.targetType == "l" ? UserProfile::Inst().Level()
                                                     : ProfileMgr::Get<MedalProfile>()->GetCurrentSeasonMedal();
    // Progress stops at the goal: level 37 of 30 shows 30 and a full bar, level 12 of 30 shows 12
    // and 0.4. The inner max keeps the upper bound from falling below 0, which std::clamp does not
    // allow. A goal of 0 or less skips the division and counts as full.
    const std::int32_t done = std::clamp(own, 0, std::max(model.targetAmount, 0));
    model._privateProgressProperty.SetValue(
        model.targetAmount > 0
            ? std::clamp(static_cast<float>(done) / static_cast<float>(model.targetAmount), 0.0f, 1.0f)
            : 1.0f);
    model._privateProgressStrProperty.SetValue(Zarn::NumberText::Ratio(done, model.targetAmount));
    const std::int32_t state = model.State();
    // The text follows the goal alone. A met goal whose recharge is still short therefore reads
    // "Receive", but has the gray icon and is not claimable.
    const std::string text = state == static_cast<std::int32_t>(RewardTaskState::Received)
                                 ? LanguageManager::GetValue("FundClaimed")
                                 : LanguageManager::GetValue(state < 1 ? "Uncompleted" : "Receive");
    model._privateBtnTextProperty.SetValue(text);
    const bool reached = fund->AchieveRechargeTarget(tier);
    const bool claimable = reached && state == static_cast<std::int32_t>(RewardTaskState::CanReceive);
    model._privateBtnIconProperty.SetValue(reached && state > 0 ? "H_BTN_Orange_S" : "H_BTN_Gray_S");
    model._privateCanReceiveProperty.SetValue(claimable);
}

void Activity_Fundation::RefreshState() {
    for (const auto& item : _privateTargetList.Items())
        GetState(*item);
    StartFocus(FocusIndex());
    if (IsNewTask())
        RefreshMarkCnt();
}

// The position of the first row that can be claimed, or -1 if there is none or the recharge target
// is not reached.
std::int32_t Activity_Fundation::FocusIndex() const {
    const bool reached = Fund()->AchieveRechargeTarget(Tier());
    for (const auto& item : _privateTargetList.Items()) {
        if (reached && item->State() == static_cast<std::int32_t>(RewardTaskState::CanReceive))
            return item->PositionIndex;
    }
    return -1;
}

void Activity_Fundation::RefreshMarkCnt() {
    _privateMarkCnt0Property.SetValue(GetSubMarkCnt(0));
    _privateMarkCnt60Property.SetValue(GetSubMarkCnt(1));
    _privateMarkCnt128Property.SetValue(GetSubMarkCnt(2));
}

// Counts the goals of one class that can be claimed now. The recharge is checked first, because
// GetTaskState looks only at the goal and its claimed flag.
std::int32_t Activity_Fundation::GetSubMarkCnt(std::int32_t tier) const {
    const auto fund = Fund();
    if (!fund->AchieveRechargeTarget(tier))
        return 0;
    const auto count = static_cast<std::int32_t>(Table()->GetTaskList().size());
    std::int32_t claimable = 0;
    for (std::int32_t id = 0; id < count; ++id)
        claimable += fund->GetTaskState(id, tier) == RewardTaskState::CanReceive ? 1 : 0;
    return claimable;
}

void Activity_Fundation::OnTapRecharge() {
    PageHepler::ToStore(PageHepler::StoreType::Diamond);
    ActivityManager::CloseOAPage(false);
}

// At most one scroll is pending: a new request stops the one still waiting, so quick tab changes
// end in a single move.
void Activity_Fundation::StartFocus(std::int32_t index) {
    if (_focus.IsRunning())
        StopRoutine(_focus);
    _focus = StartRoutine(Focus(index));
}

engine::Routine Activity_Fundation::Focus(std::int32_t index) {
    co_await Yielders::GetWaitForSeconds(0.2f);
    // The handle is cleared once the wait is over, so a later StartFocus or OnDismiss does not try
    // to stop a routine past its wait.
    _focus = {};
    if (!scrollRect || !scrollRect->content)
        co_return;
    // -1, for nothing to claim, becomes 0 and scrolls back to the first row. The child count is
    // read after the wait, so an index whose row has since gone is ignored.
    const auto child = static_cast<std::size_t>(std::max(0, index));
    if (child >= scrollRect->content->GetTransform().ChildCount())
        co_return;
    ScrollRectExtend::MoveTo(*scrollRect, static_cast<int>(child), 0, true);
}

} // namespace ZarnGUI
