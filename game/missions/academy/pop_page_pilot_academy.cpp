/*
 * Draws the pilot academy page from the profile and the config table: medal boxes along a bar, day
 * buttons on the left, tabs on top, and below them either goal rows or the exchange offer.
 * Choosing a day runs SelectDay, which rebuilds the tabs and calls SelectTab, which calls InitPage
 * to fill the rows or the offer and renew the marks. leftLastBtn and topLastBtn hold the current
 * selection, and the day shown is derived from the first. Taps send a claim or purchase without
 * redrawing anything themselves; OnProfileUpdated then redraws through Refresh, which keeps the
 * selected day and tab.
 */
#include "game/missions/academy/pop_page_pilot_academy.h"

#include "engine/ui/rect_transform.h"
#include "game/chests/reward_content_item.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/yielders.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/missions/academy/pilot_academy_cfg_data.h"
#include "game/missions/academy/pilot_academy_profile.h"
#include "game/net/client.h"
#include "game/platform/analytics/game_analysis.h"
#include "game/store/purchase_workflow.h"
#include "game/store/res_helper.h"
#include "game/ui/pages/bubble_direction.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/marks/mark_storage.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/ui/widgets/layout/scroll_rect_extend.h"
#include "game/world/map/camera/view_map_controller.h"

#include <algorithm>
#include <array>

namespace ZarnGUI {
namespace {

using Zarn::LanguageManager;
using Zarn::PilotAcademyType;
using Zarn::RewardTaskState;

// Day buttons have positions 0 to 6, while the table and the profile count days from 1 to 7.
constexpr std::int32_t kDays = 7;
constexpr std::int32_t kTabs = 4;
constexpr std::int32_t kExchangeTab = static_cast<std::int32_t>(PilotAcademyType::Consumption);
constexpr std::int32_t kBenefitsTab = static_cast<std::int32_t>(PilotAcademyType::Benefits);
/// The first-purchase task, whose target depends on the version the player registered with.
constexpr std::int32_t kFirstChargeTask = 106;
// Players registered with this version or a later one get a first-purchase target of 1, earlier
// ones a target of 10.
constexpr const char* kFirstChargeVersion = "2.8.0";
constexpr const char* kTimer = "PilotAcademyTimer";
/// Unselected day names.
constexpr engine::Color kGrayColor{196.0f / 255.0f, 204.0f / 255.0f, 222.0f / 255.0f, 1.0f};
constexpr const char* kSumBoxIcon = "AA_Chest_";

/// The exchange panel's states.
constexpr std::int32_t kExchangeNotOpen = 0;
constexpr std::int32_t kExchangeCanBuy = 1;
constexpr std::int32_t kExchangeExpired = 2;
constexpr std::int32_t kExchangeSoldOut = 3;
// Indexed by the exchange state, as are the captions below, so both arrays must keep the order of
// the constants above.
constexpr std::array<const char*, 4> kExchangeIcons{"AA_Icon_Box", "H_BTN_Green_S", "H_BTN_Gray_S", "AA_Icon_Box"};
constexpr std::array<const char*, 4> kExchangeButtonTexts{"NotOpen", "BonusExchangeBuy", "Expired", "SoldOut"};

std::shared_ptr<Zarn::PilotAcademyProfile> Academy() {
    return Zarn::ProfileMgr::Get<Zarn::PilotAcademyProfile>();
}

std::shared_ptr<Zarn::PilotAcademyCfgData> Table() {
    return Zarn::CfgDataCollection::GetPilotAcademyCfgData();
}

// The suffix follows the box number in the sprite name: the first box is "AA_Chest_1", and
// "AA_Chest_1_Activated" once it can be claimed. States without a sprite of their own use the bare
// name.
std::string SumBoxSuffix(RewardTaskState state) {
    switch (state) {
    case RewardTaskState::CanReceive:
        return "_Activated";
    case RewardTaskState::Received:
        return "-_Received";
    default:
        return "";
    }
}

// Exist() is asked first, because the page can also be opened while there is no map controller.
bool MapOpen() {
    return Zarn::ViewMapController::Exist() && Zarn::ViewMapController::Inst()->InMap();
}

/// The button of a row by its state: its caption and sprite.
struct RowLook {
    const char* text;
    const char* icon;
};

// The default stands for an unfinished goal, whose button leads to the place where it can be
// completed.
RowLook LookOf(RewardTaskState state) {
    switch (state) {
    case RewardTaskState::NotOpen:
        return {"NotOpen", "Icon_Box_1"};
    case RewardTaskState::Received:
        return {"Received", "Icon_Box_2"};
    case RewardTaskState::Expired:
        return {"Expired", "H_BTN_Gray_S"};
    case RewardTaskState::CanReceive:
        return {"AcademyReceive", "H_BTN_Orange_S"};
    default:
        return {"GoToFinish", "H_BTN_Blue_S"};
    }
}

} // namespace

// An empty reward text becomes an empty list instead of going to the parser, so the icons left
// from the row's previous goal are still cleared.
void PilotAcademyItem::SetUpRwdList(const std::string& reward) {
    SetUpRwdList(reward.empty() ? std::vector<Zarn::RewardContentItem>{} : Zarn::CfgDataUtils::ParseRewardList(reward));
}

// Items already in the list are refilled by index, and those beyond the last reward are removed. A
// row that showed three rewards and now has two loses the third.
void PilotAcademyItem::SetUpRwdList(const std::vector<Zarn::RewardContentItem>& items) {
    int index = 0;
    for (const Zarn::RewardContentItem& item : items) {
        const auto model = Zarn::UIBindingHelper::GetItem(index++, _privateRwdList);
        ActivityRewardModel::GetSingleActivityRewardModel(*model, item);
    }
    PageHepler::RemoveMoreoutItem(index, &_privateRwdList);
}

// Needs taskType to be set beforehand, since both the first-purchase rule and the description
// depend on it. A received goal arrives with a progress of −1, so the target is shown in its
// place. A claimable one is cut to its target as well: 7 of 5 reads as 5 of 5.
void PilotAcademyItem::SetBtnState(RewardTaskState rowState, std::int32_t target, std::int32_t progress) {
    state = rowState;
    const RowLook look = LookOf(rowState);
    std::int32_t shown = progress;
    switch (rowState) {
    case RewardTaskState::NotOpen:
        shown = std::min(progress, target);
        break;
    case RewardTaskState::Received:
    case RewardTaskState::CanReceive:
        shown = target;
        break;
    default:
        break;
    }
    // The first-purchase goal ignores the table's target and the counted amount. It shows 0 until
    // it is claimable or received, then the full target: 0 of 1 becomes 1 of 1, or 0 of 10 becomes
    // 10 of 10 for older registrations.
    if (taskType == kFirstChargeTask) {
        const bool newRegistration = Zarn::ProfileMgr::GameEtcProfile()->IsRegVerNotLess(kFirstChargeVersion);
        target = newRegistration ? 1 : 10;
        shown = rowState == RewardTaskState::CanReceive || rowState == RewardTaskState::Received ? target : 0;
    }
    _privateProgressStrProperty.SetValue(Zarn::NumberText::Ratio(std::max(shown, 0), target));
    // A target of zero or less fills the bar instead of being divided by. Otherwise 3 of 4 gives
    // 0.75, and an amount past the target stops at 1.
    _privateProgressNumProperty.SetValue(
        shown < 0 || target <= 0 ? 1.0f : static_cast<float>(std::min(shown, target)) / static_cast<float>(target));
    // Newer registrations get a fixed sentence without a number. All other goals use the text of
    // their task type with the target filled in, so an older registration reads "NT_106_Des" with
    // 10.
    const bool firstCharge =
        taskType == kFirstChargeTask && Zarn::ProfileMgr::GameEtcProfile()->IsRegVerNotLess(kFirstChargeVersion);
    _privateDesProperty.SetValue(
        firstCharge ? LanguageManager::GetValue("FirstChargeDes1")
                    : LanguageManager::GetValue("NT_" + std::to_string(taskType) + "_Des", engine::Value(target)));
    _privateBtnIconProperty.SetValue(look.icon);
    _privateTextColorProperty.SetValue(engine::Color::White());
    _privateBtnTextProperty.SetValue(LanguageManager::GetValue(look.text));
    _privateCanReceiveProperty.SetValue(rowState == RewardTaskState::CanReceive);
    // Matches ClickItemList, which claims a due row, follows an unfinished one to its task and
    // ignores the remaining states.
    _privateTakesTapProperty.SetValue(rowState == RewardTaskState::CanReceive || rowState == RewardTaskState::Unfinish);
}

// Fills the same row widget for a caller that brings its own description and amounts. States other
// than claimable and received share the grey "Unfinished" look. The amount is not cut to the
// target here, so the caller has to pass it within range.
void PilotAcademyItem::SetLeagueRow(RewardTaskState rowState, std::string des, std::int32_t shown,
                                    std::int32_t target) {
    state = rowState;
    const char* icon = rowState == RewardTaskState::CanReceive ? "H_BTN_Orange_S"
                       : rowState == RewardTaskState::Received ? "Icon_Box_2"
                                                               : "H_BTN_Gray_S";
    // The one word a task's claim wears everywhere, short enough for the row's button.
    const char* text = rowState == RewardTaskState::CanReceive ? "DailyTaskClaim"
                       : rowState == RewardTaskState::Received ? "Received"
                                                               : "Unfinished";
    _privateDesProperty.SetValue(std::move(des));
    _privateTextColorProperty.SetValue(engine::Color::White());
    _privateProgressNumProperty.SetValue(target > 0 ? static_cast<float>(shown) / static_cast<float>(target) : 1.0f);
    _privateProgressStrProperty.SetValue(Zarn::NumberText::Ratio(shown, target));
    _privateBtnIconProperty.SetValue(icon);
    _privateBtnTextProperty.SetValue(LanguageManager::GetValue(text));
    _privateCanReceiveProperty.SetValue(rowState == RewardTaskState::CanReceive);
    // Unlike SetBtnState, the row takes taps in whatever state it is.
    _privateTakesTapProperty.SetValue(true);
}

// The blue button has to be set after SetLeagueRow, which would otherwise paint an unfinished row
// grey again.
void PilotAcademyItem::SetRecommendRow(RewardTaskState rowState, std::string des, std::int32_t shown,
                                       std::int32_t target) {
    SetLeagueRow(rowState, std::move(des), shown, target);
    if (rowState == RewardTaskState::Unfinish)
        _privateBtnIconProperty.SetValue("H_BTN_Blue_S");
}

void PopPage_PilotAcademy::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

// The boxes and day buttons must be built before SelectDay, which looks its button up in the list.
// The starting day is the one left behind when the page is shown by return, the first with
// something to claim once the programme is over, and otherwise today's.
void PopPage_PilotAcademy::OnBringIn() {
    if (MapOpen())
        Zarn::ViewMapController::IgnoreFinger(true);
    Subscribe(true);
    InitSumBox();
    InitLeftBtn();
    const auto academy = Academy();
    std::int32_t position = 0;
    if (ShowByReturn() && leftLastBtn != nullptr) {
        position = leftLastBtn->PositionIndex;
    } else if (academy->IsOutOfDate()) {
        position = academy->GetBtnCanReceiveIndex(0).first;
    } else {
        // Today's position is the number of days since registration: 1 opens day 2. The programme
        // outlasts the seven buttons, so 8 is held at position 6, the last day.
        position = std::clamp(academy->GetDaysAfterRegister(), 0, kDays - 1);
    }
    // On a fresh opening both remembered buttons are dropped, so SelectDay neither resets a button
    // from the previous showing nor takes over its tab. On a return they are kept for exactly that
    // purpose.
    if (!ShowByReturn())
        topLastBtn = nullptr;
    leftLastBtn = ShowByReturn() ? leftLastBtn : nullptr;
    SelectDay(position);
    InitTopBtns();
    InvokeRepeating(kTimer, 0.0f, 1.0f, [this] { Tick(); });
    const bool chinese = LanguageManager::IsChinese();
    _privateIsChineseProperty.SetValue(chinese);
    _privateTitleIconProperty.SetValue(std::string("AA_Title_") + (chinese ? "CN" : "EN"));
    // Built from the title sprite set just above, for example "AA_Title_EN_2", so the title must
    // be assigned first.
    _privateDesIconProperty.SetValue(_privateTitleIconProperty.Value + "_2");
}

// Undoes what OnBringIn started: the map takes fingers again, the list handlers go, and the timer
// stops. The scroll routine is stopped too, or it could still move the list after the page has
// closed.
void PopPage_PilotAcademy::OnDismiss(bool destroyed) {
    if (MapOpen())
        Zarn::ViewMapController::IgnoreFinger(false);
    Subscribe(false);
    if (moveCor.IsRunning())
        StopRoutine(moveCor);
    moveCor = {};
    for (const auto& box : _privateSumBoxList.Items())
        box->SetIsPlayAnimation(false);
    CancelInvoke(kTimer);
    AbstractPage::OnDismiss(destroyed);
}

// This is where the result of a claim becomes visible, since the tap handlers leave the rows and
// boxes as they are.
void PopPage_PilotAcademy::OnProfileUpdated() {
    Refresh();
}

void PopPage_PilotAcademy::OnTapClose() {
    Hide(true);
}

// Repeated calls with the same value do nothing, so a handler is never added twice and one tap
// cannot send two claims. Each Add here needs its matching Remove below.
void PopPage_PilotAcademy::Subscribe(bool on) {
    if (on == _subscribed)
        return;
    _subscribed = on;
    if (on) {
        _privateSumBoxList.OnItemSelect.Add({this, &PopPage_PilotAcademy::ClickSumBox});
        _privateLeftBtnList.OnItemSelect.Add({this, &PopPage_PilotAcademy::ClickLeftBtn});
        _privateTopBtnList.OnItemSelect.Add({this, &PopPage_PilotAcademy::ClickTopBtn});
        _privateItemList.OnItemSelect.Add({this, &PopPage_PilotAcademy::ClickItemList});
    } else {
        _privateSumBoxList.OnItemSelect.Remove({this, &PopPage_PilotAcademy::ClickSumBox});
        _privateLeftBtnList.OnItemSelect.Remove({this, &PopPage_PilotAcademy::ClickLeftBtn});
        _privateTopBtnList.OnItemSelect.Remove({this, &PopPage_PilotAcademy::ClickTopBtn});
        _privateItemList.OnItemSelect.Remove({this, &PopPage_PilotAcademy::ClickItemList});
    }
}

// 0 means that no day is selected; callers stop on it or find nothing to fill. Position 2 is day
// 3.
std::int32_t PopPage_PilotAcademy::SelectedDay() const {
    return leftLastBtn != nullptr ? leftLastBtn->PositionIndex + 1 : 0;
}

// The last box's target is the full length of the bar, so the table must list the boxes with the
// largest target last. With targets of 10, 20 and 40 the boxes stand at a quarter, at half and at
// the end.
void PopPage_PilotAcademy::InitSumBox() {
    const auto academy = Academy();
    const auto& boxes = Table()->GetPilotAcademySumInfos();
    _privateSumTaskNumProperty.SetValue(academy->GetCompleteTaskNum());
    totalTarget = boxes.empty() ? 0 : boxes.back().targetAmount;
    int index = 0;
    for (const Zarn::PilotAcademySumInfo& box : boxes) {
        const auto item = Zarn::UIBindingHelper::GetItem(index, _privateSumBoxList);
        item->boxId = box.id;
        item->state = academy->GetSumRwdTaskState(box.id);
        // Raised in the middle of the loop because sprite and name numbers start at 1. The glow
        // item further down therefore uses index − 1 to land on the same box.
        ++index;
        item->SetBoxIcon(kSumBoxIcon + std::to_string(index) + SumBoxSuffix(item->state));
        item->SetPointNum(box.targetAmount);
        item->SetBoxName(LanguageManager::GetValue("AviationAcademyBox" + std::to_string(index)));
        item->SetIsRecieved(item->state == RewardTaskState::Received);
        const float along =
            totalTarget > 0 ? static_cast<float>(box.targetAmount) / static_cast<float>(totalTarget) : 0.0f;
        item->SetPos({along * kProgressPicLength, 0.0f, 0.0f});
        const bool due = item->state == RewardTaskState::CanReceive;
        item->SetMarkKey(due ? 1 : 0);
        item->SetIsPlayAnimation(due);
        const auto glory = Zarn::UIBindingHelper::GetItem(index - 1, _privateGloryItemList);
        glory->SetPos({along * kProgressPicLength, 0.0f, 0.0f});
        glory->SetCanReceive(due);
    }
    PageHepler::RemoveMoreoutItem(index, &_privateSumBoxList);
    PageHepler::RemoveMoreoutItem(index, &_privateGloryItemList);
    // Medals beyond the last box leave the bar full: 45 of 40 still gives 1. An empty table gives
    // 0 rather than a division by zero.
    _privateProgressBarNumProperty.SetValue(
        totalTarget > 0
            ? std::min(1.0f, static_cast<float>(academy->GetCompleteTaskNum()) / static_cast<float>(totalTarget))
            : 0.0f);
    _privateMedalTextProperty.SetValue(
        LanguageManager::GetValue("AcademyMedalCount", engine::Value(academy->GetCompleteTaskNum())));
}

// Leaves all the buttons unselected, so the caller has to highlight the current day afterwards, as
// SelectDay and Refresh do. Two days after registration, positions 0 to 2 are open, which are days
// 1 to 3.
void PopPage_PilotAcademy::InitLeftBtn() {
    const std::int32_t days = Academy()->GetDaysAfterRegister();
    for (int position = 0; position < kDays; ++position) {
        const auto item = Zarn::UIBindingHelper::GetItem(position, _privateLeftBtnList);
        item->SetBtnName(LanguageManager::GetValue("OneDay", engine::Value(position + 1)));
        item->isGratified = days >= position;
        item->SetIsOpen(item->isGratified);
        item->SetBtnIcon(item->isGratified ? "DeActive_Button_Left_Pop" : "DeActive_Button_Left_Pop_2");
        item->SetTextColor(kGrayColor);
        item->SetIsSelect(false);
    }
}

// Moves the highlight, then picks the tab by priority: one requested through topBtnIndex, then the
// one open before a return, then the first with something to claim.
void PopPage_PilotAcademy::SelectDay(std::int32_t position) {
    position = std::clamp(position, 0, kDays - 1);
    if (leftLastBtn != nullptr) {
        leftLastBtn->SetBtnIcon(leftLastBtn->isGratified ? "DeActive_Button_Left_Pop" : "DeActive_Button_Left_Pop_2");
        leftLastBtn->SetTextColor(kGrayColor);
        leftLastBtn->SetIsSelect(false);
    }
    const auto button = _privateLeftBtnList.GetItem(position);
    // Without a button for the position, the remembered day and a requested tab stay as they were.
    if (button == nullptr)
        return;
    button->SetBtnIcon(button->isGratified ? "Active_Button_Left_Pop" : "Active_Button_Left_Pop_2");
    button->SetTextColor(engine::Color::White());
    button->SetIsSelect(true);
    // Must come before InitTopBtns, which learns the day from leftLastBtn. The tabs in turn must
    // exist before SelectTab looks one up.
    leftLastBtn = button;
    InitTopBtns();
    std::int32_t tab = topBtnIndex;
    if (tab < 0 && ShowByReturn() && topLastBtn != nullptr)
        tab = topLastBtn->PositionIndex;
    // The search takes the button's position rather than the day number: 3 looks through day 4
    // alone.
    if (tab < 0)
        tab = Academy()->GetBtnCanReceiveIndex(position).second;
    SelectTab(tab);
}

// The two goal tabs are named after the task type of the day's first goal, so their captions
// change with the day; the exchange and the daily benefit have fixed names.
void PopPage_PilotAcademy::InitTopBtns() {
    const std::int32_t day = SelectedDay();
    if (day == 0)
        return;
    const auto table = Table();
    const auto academy = Academy();
    for (int tab = 0; tab < kTabs; ++tab) {
        std::string key;
        if (tab == kExchangeTab) {
            key = "BonusExchange";
        } else if (tab == kBenefitsTab) {
            key = "DailyBonus";
        } else {
            const auto goals = table->GetPilotAcademyInfos(static_cast<PilotAcademyType>(tab), day);
            key = "NT_" + std::to_string(goals.empty() ? 0 : goals.front().taskType);
        }
        const auto item = Zarn::UIBindingHelper::GetItem(tab, _privateTopBtnList);
        item->SetMarkKey(academy->CanReceiveCount(tab, day));
        item->SetBtnName(LanguageManager::GetValue(key));
    }
}

void PopPage_PilotAcademy::SelectTab(std::int32_t position) {
    position = std::clamp(position, 0, kTabs - 1);
    if (topLastBtn != nullptr)
        topLastBtn->SetIsSelect(false);
    const auto tab = _privateTopBtnList.GetItem(position);
    if (tab == nullptr)
        return;
    tab->SetIsSelect(true);
    // Has to be set before InitPage, which reads the tab back through BtnIdx() to choose between
    // the offer and the rows.
    _privateBtnIdxProperty.SetValue(position);
    topLastBtn = tab;
    // Notes that the player has looked at this day's exchange; the storage takes the day counted
    // from 0.
    if (position == kExchangeTab && Zarn::MarkStorage::Exist())
        Zarn::MarkStorage::Inst()->CheckedPilotExchangePage(SelectedDay() - 1);
    InitPage();
    // A requested tab applies once. Left in place, it would override the choice of tab on the next
    // change of day.
    topBtnIndex = -1;
}

void PopPage_PilotAcademy::InitPage() {
    const std::int32_t day = SelectedDay();
    if (day == 0 || topLastBtn == nullptr)
        return;
    if (BtnIdx() == kExchangeTab) {
        // The bargain takes the rows' place.
        PageHepler::RemoveMoreoutItem(0, &_privateItemList);
        FillExchange(day);
    } else {
        FillRows(day);
    }
    RefreshMarks();
}

void PopPage_PilotAcademy::FillExchange(std::int32_t day) {
    const auto academy = Academy();
    const Zarn::ConsumptionInfo* offer = Table()->GetConsumptionInfo(day);
    // A day without an offer has its reward icons cleared, so the previous day's rewards do not
    // remain.
    if (offer == nullptr) {
        PageHepler::RemoveMoreoutItem(0, &_privateExchangeRwdList);
        return;
    }
    const auto items = Zarn::CfgDataUtils::ParseRewardList(offer->reward);
    int index = 0;
    for (const Zarn::RewardContentItem& item : items)
        ActivityRewardModel::GetSingleActivityRewardModel(
            *Zarn::UIBindingHelper::GetItem(index++, _privateExchangeRwdList), item);
    PageHepler::RemoveMoreoutItem(index, &_privateExchangeRwdList);
    // What remains of the limit: 3 allowed and 1 bought leaves 2. It does not fall below 0, even
    // if the record counts more purchases than the table now allows.
    const std::int32_t left = std::max(offer->count - academy->GetCheckConsumptionStateCnt(day), 0);
    _privatePurchaseLimitProperty.SetValue(LanguageManager::GetValue("PurchaseLimit", engine::Value(left)));
    _privateOriginPriceCostProperty.SetValue(offer->originDiamond);
    _privatePriceCostProperty.SetValue(offer->needDiamond);
    // The order of the tests decides between states that hold together: an offer that is bought up
    // still reads as sold out after the programme has ended, not as expired.
    std::int32_t state = kExchangeCanBuy;
    if (!academy->IsDayOpen(day))
        state = kExchangeNotOpen;
    else if (academy->IsReceived(PilotAcademyType::Consumption, day))
        state = kExchangeSoldOut;
    else if (academy->IsOutOfDate())
        state = kExchangeExpired;
    _privateStateIndexProperty.SetValue(state);
    _privateExchangeBtnIconProperty.SetValue(kExchangeIcons[static_cast<std::size_t>(state)]);
    _privateExchangeBtnTextProperty.SetValue(
        LanguageManager::GetValue(kExchangeButtonTexts[static_cast<std::size_t>(state)]));
    // The diamonds held are compared with the price only while the offer can be bought. An expired
    // offer counts as affordable whatever the player owns; one that is not open or is sold out
    // does not.
    _privateIsEnoughProperty.SetValue(
        (state == kExchangeCanBuy && Zarn::ResHelper::GetResAmount("diamond") >= offer->needDiamond) ||
        state == kExchangeExpired);
}

// Goals reached in time stay claimable after the end, while those short of their target turn from
// unfinished to expired. With a target of 5, progress 5 is claimable, 3 is unfinished or expired,
// and −1 is received.
void PopPage_PilotAcademy::FillRows(std::int32_t day) {
    const auto academy = Academy();
    const auto kind = static_cast<PilotAcademyType>(BtnIdx());
    const bool open = academy->IsDayOpen(day);
    const bool over = academy->IsOutOfDate();
    int index = 0;
    std::int32_t firstDue = -1;
    std::int32_t firstUnfinished = -1;
    for (const Zarn::PilotAcademyInfo& goal : Table()->GetPilotAcademyInfos(kind, day)) {
        const auto row = Zarn::UIBindingHelper::GetItem(index, _privateItemList);
        row->SetUpRwdList(goal.reward);
        row->combineId = goal.CombineId();
        // Must be set before SetBtnState, which chooses the description and the first-purchase
        // rule by it.
        row->taskType = goal.taskType;
        const std::int32_t progress = academy->GetTaskProgress(kind, goal.CombineId());
        RewardTaskState state = RewardTaskState::CanReceive;
        if (!open)
            state = RewardTaskState::NotOpen;
        else if (progress == -1)
            state = RewardTaskState::Received;
        else if (progress < goal.targetAmount)
            state = over ? RewardTaskState::Expired : RewardTaskState::Unfinish;
        row->SetBtnState(state, goal.targetAmount, progress);
        if (state == RewardTaskState::CanReceive && firstDue < 0)
            firstDue = index;
        if (state == RewardTaskState::Unfinish && firstUnfinished < 0)
            firstUnfinished = index;
        ++index;
    }
    PageHepler::RemoveMoreoutItem(index, &_privateItemList);
    // A scroll left from the previous fill aims at a row of the old list and would compete with
    // the new one.
    if (moveCor.IsRunning())
        StopRoutine(moveCor);
    // Scrolls to the first claimable row, else to the first unfinished one, else to the top.
    moveCor = StartRoutine(MoveToCanReceiveItem(firstDue >= 0 ? firstDue : std::max(firstUnfinished, 0)));
}

// A kind of −1 adds up all four kinds for a day button, while a tab counts its own kind on the
// selected day.
void PopPage_PilotAcademy::RefreshMarks() {
    const auto academy = Academy();
    for (const auto& button : _privateLeftBtnList.Items())
        button->SetMarkKey(academy->CanReceiveCount(-1, button->PositionIndex + 1));
    const std::int32_t day = SelectedDay();
    for (const auto& tab : _privateTopBtnList.Items())
        tab->SetMarkKey(academy->CanReceiveCount(tab->PositionIndex, day));
}

engine::Routine PopPage_PilotAcademy::MoveToCanReceiveItem(std::int32_t position) {
    // The rows have been changed during this frame, so the scroll waits until it has ended.
    co_await Zarn::Yielders::EndOfFrame();
    if (!scrollRect)
        co_return;
    // After a refresh the list rests for a second before it moves, so the player can see the
    // changed row. The flag is cleared here and delays a single scroll; a refresh on the exchange
    // tab leaves it set until rows are next filled.
    if (isAfterReceived) {
        isAfterReceived = false;
        co_await Zarn::Yielders::GetWaitForSeconds(1.0f);
    }
    // From here on the routine finishes by itself, so it gives up its handle and leaves nothing
    // for FillRows or OnDismiss to stop.
    moveCor = {};
    // Checked again because the scroll view may have gone during the waits. The row may have gone
    // too: an empty list has no child 0, and the routine ends below.
    if (!scrollRect || !scrollRect->content)
        co_return;
    if (position < 0 || static_cast<std::size_t>(position) >= scrollRect->content->GetTransform().ChildCount())
        co_return;
    // To the row's top edge, as far as the list goes: a short list stays where it is.
    Zarn::ScrollRectExtend::MoveTo(*scrollRect, position, 0, true);
}

// Redraws in place. SelectDay is not used, because it would choose a tab anew and could move the
// player away from the open one.
void PopPage_PilotAcademy::Refresh() {
    isAfterReceived = true;
    InitSumBox();
    InitLeftBtn();
    if (leftLastBtn != nullptr) {
        // InitLeftBtn has just unselected all the days, so the current one is highlighted again,
        // with the sprite for its possibly changed open state.
        const auto selected = _privateLeftBtnList.GetItem(leftLastBtn->PositionIndex);
        if (selected != nullptr) {
            selected->SetBtnIcon(selected->isGratified ? "Active_Button_Left_Pop" : "Active_Button_Left_Pop_2");
            selected->SetTextColor(engine::Color::White());
            selected->SetIsSelect(true);
        }
    }
    InitTopBtns();
    InitPage();
}

// Runs once a second while the page is open. When the programme ends, the timer is cancelled and
// one refresh turns unfinished rows and the offer to expired; without the cancel, the page would
// be rebuilt each second.
void PopPage_PilotAcademy::Tick() {
    const auto academy = Academy();
    if (academy->IsOutOfDate()) {
        _privateLeftTimeProperty.SetValue(LanguageManager::GetValue("ActivityOver"));
        CancelInvoke(kTimer);
        Refresh();
        return;
    }
    // Measured against the server's time, so a wrong device clock does not change the countdown.
    const double left = academy->OutDateTime - Zarn::TimeManager::Inst()->ServerTimestamp();
    _privateLeftTimeProperty.SetValue(LanguageManager::GetValue(
        "AcademyTimeLeft",
        engine::Value(Zarn::TimeFormatter::FormatTime(left, Zarn::TimeFormatter::TimeUnitType::t1))));
}

// The list's own selection is dropped after the tap, since the highlight is kept through
// leftLastBtn. A null item, as from a cleared selection, changes nothing.
void PopPage_PilotAcademy::ClickLeftBtn(std::shared_ptr<Zarn::ItemContext> item) {
    if (item != nullptr)
        SelectDay(item->PositionIndex);
    _privateLeftBtnList.Select(nullptr);
}

void PopPage_PilotAcademy::ClickTopBtn(std::shared_ptr<Zarn::ItemContext> item) {
    if (item != nullptr)
        SelectTab(item->PositionIndex);
    _privateTopBtnList.Select(nullptr);
}

// The kind is taken from the open tab, which is the one FillRows built these rows for; the claim
// needs it together with the row's combineId.
void PopPage_PilotAcademy::ClickItemList(std::shared_ptr<Zarn::ItemContext> item) {
    const auto row = std::dynamic_pointer_cast<PilotAcademyItem>(item);
    _privateItemList.Select(nullptr);
    if (row == nullptr)
        return;
    const auto kind = static_cast<PilotAcademyType>(BtnIdx());
    if (row->state == RewardTaskState::Unfinish) {
        PageHepler::PilotAcademyJumpTo(row->taskType);
        Hide(false);
        return;
    }
    if (row->state != RewardTaskState::CanReceive)
        return;
    Academy()->ReceiveReward(kind, row->combineId);
    // Recorded as soon as the claim is sent, unlike the boxes and the exchange, which wait for a
    // successful reply.
    Zarn::GameAnalysis::GA_PilotAcademy_Receive(row->combineId, BtnIdx(), SelectedDay());
}

// A box that is due is claimed; in any other state a tap shows its contents in a bubble.
void PopPage_PilotAcademy::ClickSumBox(std::shared_ptr<Zarn::ItemContext> item) {
    const auto box = std::dynamic_pointer_cast<PilotAcademySumBoxItem>(item);
    _privateSumBoxList.Select(nullptr);
    if (box == nullptr)
        return;
    if (box->state == RewardTaskState::CanReceive) {
        // Copied out because the reply comes later, when InitSumBox may already have refilled the
        // item.
        const std::int32_t id = box->boxId;
        Zarn::AsyncRPCExtensions::OnRequestSuccess(Academy()->ReceiveSumReward(id), [id](const Zarn::JsonRPCResult&) {
            Zarn::GameAnalysis::GA_PilotAcademy_ReceiveBox(id);
        });
        return;
    }
    // The bubble tells an academy box by its missing league level.
    auto param = PageParam::Hash("ChestId", box->PositionIndex, "LeagueLevel", engine::Value());
    BubbleManager::Inst()->Show("ChestBubble", BubbleDirection::Bottom, param.get());
}

void PopPage_PilotAcademy::OnTapExchange() {
    // Fixed at the time of the tap, so the purchase still goes to this day if another is selected
    // before it completes.
    const std::int32_t day = SelectedDay();
    switch (StateIndex()) {
    case kExchangeNotOpen:
        TipsMgr::Inst()->Create("NotOpen", engine::Color::Clear());
        return;
    case kExchangeExpired:
        TipsMgr::Inst()->Create("EventExpired", engine::Color::Clear());
        return;
    case kExchangeCanBuy:
        // The price is the one FillExchange put on show. The exchange request is sent from the
        // callback handed to the purchase flow, and the analytics event follows once that request
        // succeeds.
        Zarn::PurchaseWorkflow::Inst().StartPurchase(Zarn::ResCost("diamond", _privatePriceCostProperty.Value), [day] {
            Zarn::AsyncRPCExtensions::OnRequestSuccess(
                Academy()->ExchangeReward(day),
                [day](const Zarn::JsonRPCResult&) { Zarn::GameAnalysis::GA_PilotAcademy_Exchange(day); });
        });
        return;
    default:
        return;
    }
}

// The requested tab must be stored before SelectDay, which prefers it to its own choice. If the
// day buttons do not exist yet, SelectDay returns early and the request waits for the next
// selection of a day.
void PopPage_PilotAcademy::PrepareForTutorial(PilotAcademyType kind) {
    topBtnIndex = static_cast<std::int32_t>(kind);
    SelectDay(0);
}

} // namespace ZarnGUI
