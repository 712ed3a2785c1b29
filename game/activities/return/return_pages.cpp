// The return-player event page with its six tabs, and the welcome pop-up.
#include "game/activities/return/return_pages.h"

#include "game/activities/activity_manager.h"
#include "game/activities/return/return_cfg_data.h"
#include "game/activities/return/return_profile.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/data/config/game_config.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/platform/store/platform_store.h"
#include "game/store/catalogue/iap_product.h"
#include "game/store/catalogue/iap_product_cfg_data.h"
#include "game/store/catalogue/iap_type.h"
#include "game/store/pay_confirm_page.h"
#include "game/store/purchase_workflow.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace ZarnGUI {
namespace {

using Zarn::LanguageManager;
using Zarn::LocalizeUtils;

using Zarn::ReturnActivityType;
using Zarn::RewardTaskState;

// These names pair each InvokeRepeating with its CancelInvoke. Starting and stopping must use the
// same constant, or the repeating call would go on running.
constexpr const char* kEndTimer = "EndTime";
// The numbers of a countdown stand out of its dim caption in the text colour.
constexpr const char* kTimeColor = "#EEF4FFFF";
constexpr const char* kResetTimer = "ResetTime";
constexpr const char* kCarousel = "DayCarousel";

// The order here is a contract. Index i picks the tab's title and theme keys, is cast to
// ReturnActivityType for the mark count, and selects the page name in pageNameList. Index 2, for
// example, takes its title from "ActTitle_ReturnInvestment" and opens
// "ReturnActivity_GoodFortune", so both arrays and the enum have to be reordered together.
constexpr std::array<const char*, 6> translateList{"ReturnLogin", "ReturnMission",  "ReturnInvestment",
                                                   "ReturnOffer", "ReturnRecharge", "ReturnDiscount"};
constexpr std::array<const char*, 6> pageNameList{"Login", "Task", "GoodFortune", "Offer", "SumRecharge", "Store"};

// Asked for again at each use rather than stored in a page. The callers dereference the result at
// once, so the player's profile has to exist before a page is brought in.
std::shared_ptr<Zarn::ReturnProfile> Record() {
    return Zarn::ReturnProfile::Own();
}

std::shared_ptr<Zarn::ReturnCfgData> Table() {
    return Zarn::CfgDataCollection::Get<Zarn::ReturnCfgData>();
}

void Tip(const char* key) {
    TipsMgr::Inst()->Create(key, engine::Color::Clear());
}

// Rows are reused between refreshes, and a new one is made only where GetItem finds none. Because
// Add takes no index, callers must go up from 0 without gaps: with two rows present, index 2
// creates the third, whereas asking for index 5 would not create a row at position 5.
template <typename T>
std::shared_ptr<T> ItemAt(Zarn::Collection<T>& list, int index) {
    auto item = list.GetItem(index);
    if (!item) {
        item = std::make_shared<T>();
        list.Add(item);
    }
    return item;
}

// "{}" gives the shortest text that reads back as the same float, with no padding: 4.99 becomes
// "4.99" and 4.5 becomes "4.5", not "4.50".
std::string Decimal(float value) {
    return fmt::format("{}", value);
}

/// The investment product of the catalogue, when it sells one.
std::shared_ptr<const Zarn::IAPProduct> InvestmentProduct() {
    // A missing list and an empty one both give null, and of several products only the first is
    // used. RefreshButton answers null with an empty price and an inactive button.
    const auto* products =
        Zarn::CfgDataCollection::GetTextCfg<Zarn::IAPProductCfgData>()->GetIAPProductList(Zarn::IAPType::GoodFortune);
    return products != nullptr && !products->empty() ? products->front() : nullptr;
}

} // namespace

// ---- PopPage_ReturnActivity

void PopPage_ReturnActivity::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

void PopPage_ReturnActivity::OnBringIn() {
    for (std::size_t i = 0; i < translateList.size(); ++i) {
        auto button = ItemAt(_privateBtnList, static_cast<int>(i));
        button->SetTitle(LanguageManager::GetValue(std::string("ActTitle_") + translateList[i]));
        button->SetTheme(LanguageManager::GetValue(std::string("ActTheme_") + translateList[i]));
        // RefreshMarks reads rtType to look up the count, so it can only run usefully for these
        // buttons after this loop.
        button->rtType = static_cast<std::int32_t>(i);
    }
    RefreshMarks();
    // The flag keeps the handler registered once even if the page is brought in again without a
    // dismissal between. A second registration would run SelectTab twice per tap.
    if (!_listening) {
        _privateBtnList.OnItemSelect.Add({this, &PopPage_ReturnActivity::SelectTab});
        _listening = true;
    }
    // The position has to be read before lastBtnModel is reset on the next line. A player who
    // comes back from tab 3 gets tab 3 again; a fresh opening, or one with no remembered tab,
    // starts at 0.
    const int index = IsReturning && lastBtnModel ? lastBtnModel->PositionIndex : 0;
    lastBtnModel.reset();
    for (const auto& button : _privateBtnList.Items())
        button->SetSelected(false);
    // Called directly, not through the collection, so the first tab's page is shown without a tap.
    // All highlights were cleared above, and SelectTab sets the one that is needed.
    SelectTab(_privateBtnList.GetItem(index));
    InvokeRepeating(kEndTimer, 0.0F, 1.0F, [this] { Tick(); });
}

void PopPage_ReturnActivity::OnProfileUpdated() {
    RefreshMarks();
}

void PopPage_ReturnActivity::OnDismiss(bool destroyed) {
    CancelInvoke(kEndTimer);
    // Removes exactly the object and method pair that OnBringIn added, and clears the flag so that
    // the next bring-in registers it again.
    if (_listening) {
        _privateBtnList.OnItemSelect.Remove({this, &PopPage_ReturnActivity::SelectTab});
        _listening = false;
    }
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_ReturnActivity::OnTapClose() {
    PageMgr::Hide(kPageName, true, true);
}

void PopPage_ReturnActivity::SelectTab(std::shared_ptr<Zarn::ItemContext> item) {
    // The cast gives null for a null item or one of another type, and then no tab changes.
    if (auto button = std::dynamic_pointer_cast<ActivityBtnModel>(item)) {
        button->SetSelected(true);
        // The comparison matters when the open tab is tapped again: without it the highlight set
        // just above would be switched off at once.
        if (lastBtnModel && lastBtnModel != button)
            lastBtnModel->SetSelected(false);
        lastBtnModel = button;
        // The clamp keeps the index within the six entries of pageNameList whatever position the
        // button reports.
        const auto index = static_cast<std::size_t>(std::clamp(button->PositionIndex, 0, 5));
        ShowTabPage(std::string("ReturnActivity_") + pageNameList[index], nullptr);
    }
    // The collection itself keeps no selected item; which tab is open is remembered in
    // lastBtnModel alone.
    _privateBtnList.Select(nullptr);
}

void PopPage_ReturnActivity::RefreshMarks() {
    const auto record = Record();
    for (const auto& button : _privateBtnList.Items())
        button->SetMarkCnt(
            ActivityBtnModel::MarkText(record->GetMarkCntByType(static_cast<ReturnActivityType>(button->rtType), -1)));
}

void PopPage_ReturnActivity::Tick() {
    const std::int32_t seconds = Record()->GetRemainSeconds();
    // The timer ends itself here. With 1 second left the text is still written; at 0 the call
    // stops before touching it, so the label keeps its previous value.
    if (seconds < 1) {
        CancelInvoke(kEndTimer);
        return;
    }
    _privateEndTimeProperty.SetValue(
        LanguageManager::GetAddColonValue("EventEndsIn") +
        Zarn::TimeFormatter::FormatTimeByColor(seconds, Zarn::TimeFormatter::TimeUnitType::t1, kTimeColor));
}

// ---- ReturnActivity_Login

void ReturnActivity_Login::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

void ReturnActivity_Login::OnBringIn() {
    DisplayItems();
}

void ReturnActivity_Login::OnProfileUpdated() {
    DisplayItems();
}

void ReturnActivity_Login::DisplayItems() {
    const auto record = Record();
    const auto table = Table();
    // Two ways of counting meet here: the tile and the receive state take the day from 1, the
    // reward table takes an index from 0. For i = 2 the tile shows day 3, with state 3 and table
    // entry 2.
    for (int i = 0; i < 6; ++i)
        ItemAt(_privateItemList, i)->SetUp(i + 1, record->GetSumLoginReceiveState(i + 1), table->GetSumLoginRwd(i));
    // Day 7 is the big tile and is not part of the list: its state is asked for as 7, while its
    // reward and its claim use index 6.
    const RewardTaskState state = record->GetSumLoginReceiveState(7);
    _privateItemStateProperty.SetValue(static_cast<std::int32_t>(state));
    _privateCanReceiveProperty.SetValue(state == RewardTaskState::CanReceive);
    _privateDay7TextProperty.SetValue(LanguageManager::GetValue(state == RewardTaskState::Received ? "Received"
                                                                : state == RewardTaskState::CanReceive
                                                                    ? "Claim"
                                                                    : "ReturnLoginWait"));
    _privateDayNumProperty.SetValue(7);
    const std::string last = table->GetSumLoginRwd(6);
    // Day 7's entry may hold two rewards split by the first comma. "A,B" gives "A" and "B". For
    // "A" alone find returns npos, substr then takes the whole string, and the second reward is
    // built from an empty one.
    const auto comma = last.find(',');
    lastRewardItem = Zarn::RewardContentItem(std::optional<std::string>(last.substr(0, comma)));
    lastRewardItemAnother = Zarn::RewardContentItem(
        std::optional<std::string>(comma == std::string::npos ? std::string() : last.substr(comma + 1)));
    _privateRewardNameProperty.SetValue(Zarn::LocalizeUtils::GetRewardResName(lastRewardItem));
    _privateRewardIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(lastRewardItem));
    _privateRewardNumProperty.SetValue(lastRewardItem.amount);
    // An empty k2 is the sign that there is no second reward. The name is then blanked and the
    // icon set to the empty one, so nothing remains from an earlier display.
    const bool another = !lastRewardItemAnother.k2.empty();
    _privateAnotherNameProperty.SetValue(another ? Zarn::LocalizeUtils::GetRewardResName(lastRewardItemAnother)
                                                 : std::string());
    _privateAnotherIconProperty.SetValue(another ? Zarn::UIDataUtils::GetRewardIcon(lastRewardItemAnother)
                                                 : std::string("Icon_Empty"));
    _privateAnotherNumProperty.SetValue(lastRewardItemAnother.amount);
}

// Acts on the state stored by the last DisplayItems. A claim takes no notice of k, so either
// reward tile claims the whole day; k only chooses whose bubble opens while the day is unfinished.
void ReturnActivity_Login::OnTapLastReward(std::int32_t k) {
    const auto state = static_cast<RewardTaskState>(ItemState());
    if (state == RewardTaskState::CanReceive)
        Record()->ReceiveLoginReward(6);
    else if (state != RewardTaskState::Unfinish)
        Tip("ReturnRewardClaimed");
    else
        ShowReturnRewardBubble(k != 0 ? lastRewardItemAnother : lastRewardItem, BubbleDirection::Auto);
}

void ReturnActivity_Login::OnTapReceive() {
    if (static_cast<RewardTaskState>(ItemState()) == RewardTaskState::CanReceive)
        Record()->ReceiveLoginReward(6);
}

// ---- ReturnActivity_Task

void ReturnActivity_Task::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

void ReturnActivity_Task::OnBringIn() {
    // Each bring-in starts on the daily list, and this one call also fills the rows and starts the
    // reset countdown.
    OnTapTopBtn(0);
}

void ReturnActivity_Task::OnProfileUpdated() {
    Display();
}

void ReturnActivity_Task::OnDismiss(bool destroyed) {
    CancelInvoke(kResetTimer);
    // Cleared together with the cancel. If it stayed true, OnTapTopBtn would take the countdown
    // for running at the next bring-in and not start it.
    _resetTimer = false;
    AbstractPage::OnDismiss(destroyed);
}

void ReturnActivity_Task::OnTapTopBtn(std::int32_t k) {
    // Set before Display, which reads the chosen list back through BtnIndex.
    _privateBtnIndexProperty.SetValue(std::clamp(k, 0, 2));
    Display();
    // The countdown belongs to list 0 only. The flag lets a repeated tap on the daily button pass
    // without starting a second timer.
    if (BtnIndex() != 0) {
        CancelInvoke(kResetTimer);
        _resetTimer = false;
    } else if (!_resetTimer) {
        _resetTimer = true;
        InvokeRepeating(kResetTimer, 0.0F, 1.0F, [this] {
            // Without a time manager the countdown is formatted from 0 seconds instead of failing.
            const std::int32_t seconds =
                Zarn::TimeManager::Exist() ? Zarn::TimeManager::Inst()->SecondsToTomorrow() : 0;
            _privateResetTimeProperty.SetValue(
                Zarn::TimeFormatter::FormatTimeByColor(seconds, Zarn::TimeFormatter::TimeUnitType::t1, kTimeColor));
        });
    }
}

void ReturnActivity_Task::Display() {
    const auto record = Record();
    const auto& list = Table()->GetTaskList(BtnIndex());
    std::int32_t first = -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Zarn::RewardTaskCfgItem& task = list[i];
        auto item = ItemAt(_privateItemList, static_cast<int>(i));
        std::int32_t amount = 0;
        // GetTaskState counts the lists from 1, while GetTaskList above counts them from 0, hence
        // the + 1. The task's progress comes back through amount.
        const RewardTaskState state = record->GetTaskState(BtnIndex() + 1, static_cast<std::int32_t>(i), amount);
        // Remembers only the first claimable row, for the scroll at the end. It stays -1 when
        // nothing can be claimed.
        if (first < 0 && state == RewardTaskState::CanReceive)
            first = static_cast<std::int32_t>(i);
        // Progress beyond the target is cut off: 12 of 10 shows as 10/10 with a full bar. The
        // inner max keeps the upper bound from falling below 0, which std::clamp requires.
        amount = std::clamp(amount, 0, std::max(0, task.targetAmount));
        item->btnIdx = BtnIndex();
        item->type = task.targetType;
        // The amount stays in the sentence's own colour: amber is kept for the one action of the page.
        const std::string tip =
            LanguageManager::GetValue("R2B_" + task.targetType + "_Des", Zarn::NumberText::Count(task.targetAmount));
        // The cast makes this a float division, so 3 of 10 gives 0.3 and not 0. A target of 0 or
        // less counts as a full bar and avoids dividing by zero.
        item->SetUp(tip, state, task.targetAmount > 0 ? static_cast<float>(amount) / task.targetAmount : 1.0F,
                    Zarn::NumberText::Count(amount) + "/" + Zarn::NumberText::Count(task.targetAmount), task.reward);
    }
    // The three lists can differ in length and share one set of rows, so rows left over from a
    // longer list have to go.
    PageHepler::RemoveMoreoutItem(static_cast<int>(list.size()), &_privateItemList);
    _privateMarkKeyDailyProperty.SetValue(record->GetMarkCntByType(ReturnActivityType::Task, 0));
    _privateMarkKeySumProperty.SetValue(record->GetMarkCntByType(ReturnActivityType::Task, 1));
    _privateMarkKeyBreakThroughProperty.SetValue(record->GetMarkCntByType(ReturnActivityType::Task, 2));
    // Turns "none claimable" (-1) into the top row. Display also runs on profile updates, so those
    // move the list as well.
    StartRoutine(ScrollTo(std::max(0, first)));
}

engine::Routine ReturnActivity_Task::ScrollTo(std::int32_t row) {
    // Rows were only just added or removed; the wait gives the layout the rest of the frame to
    // take in the new content before the position is set.
    co_await engine::WaitForEndOfFrame{};
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        const std::int32_t rows = _privateItemList.Count();
        // Maps the first row to 1 and the last to 0. With 5 rows, row 1 gives 1 - 1/4 = 0.75. A
        // single row is handled apart because rows - 1 would be 0.
        scroll->SetVerticalNormalizedPosition(rows > 1 ? 1.0F - static_cast<float>(row) / (rows - 1) : 1.0F);
    }
}

// ---- ReturnActivity_GoodFortune

void ReturnActivity_GoodFortune::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    // The title differs by region: a China-region player reads the yuan's wording.
    _privateTipTextProperty.SetValue(LanguageManager::GetValue(
        LanguageManager::IsChinese() ? "ReturnInvestmentSubTitle" : "ReturnInvestmentSubTitle_Global"));
}

void ReturnActivity_GoodFortune::OnBringIn() {
    SumLine();
    // The day is set first because Display takes its rewards from DayIdx.
    _privateDayIdxProperty.SetValue(0);
    Display();
    _privateSumValueTipProperty.SetValue(Zarn::CfgDataCollection::GetMiscCfgData()->ReturnInvestmentValue());
    // The days rotate only while the investment is unbought and can still be bought. Day 0 is
    // already on show, so the first change comes after 3 seconds, and the remainder by 3 gives 0,
    // 1, 2, 0.
    if (!Record()->IsGoodFortuneOpen() && Record()->GoodFortuneOpenRemainDay() > 0)
        InvokeRepeating(kCarousel, 3.0F, 3.0F, [this] {
            _privateDayIdxProperty.SetValue((DayIdx() + 1) % 3);
            Display();
        });
}

void ReturnActivity_GoodFortune::OnProfileUpdated() {
    Display();
}

void ReturnActivity_GoodFortune::OnDismiss(bool destroyed) {
    CancelInvoke();
    AbstractPage::OnDismiss(destroyed);
}

void ReturnActivity_GoodFortune::SumLine() {
    // Totals are gathered by localized name, and the vector keeps the order of first appearance.
    // Gold 100 on day 0, gems 5 on day 1 and gold 50 on day 2 become gold 150, then gems 5.
    std::vector<std::pair<std::string, std::int32_t>> totals;
    for (std::int32_t day = 0; day < 3; ++day)
        for (const Zarn::RewardContentItem& item : Table()->GoodFortuneRwd(day)) {
            const std::string name = Zarn::LocalizeUtils::GetRewardResName(item);
            auto found = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == name; });
            if (found == totals.end())
                totals.emplace_back(name, item.amount);
            else
                found->second += item.amount;
        }
    // The sentence takes three parameters, so there are three strings whatever the totals hold.
    // Unused ones stay empty, and only the first three kinds of reward are named.
    receiveTipParams.assign(3, std::string());
    for (std::size_t i = 0; i < totals.size() && i < 3; ++i)
        receiveTipParams[i] =
            "<color=#EEF4FFFF>" + totals[i].first + " ×" + Zarn::NumberText::Count(totals[i].second) + "</color>";
    _privateReceiveTipProperty.SetValue(LanguageManager::GetValue("InvestmentSumRewardTip", receiveTipParams[0],
                                                                  receiveTipParams[1], receiveTipParams[2]));
}

void ReturnActivity_GoodFortune::Display() {
    const auto record = Record();
    const auto items = Table()->GoodFortuneRwd(DayIdx());
    // Payout days count as received in order: after 2 claims, days 0 and 1 are marked and day 2 is
    // not.
    for (std::size_t i = 0; i < items.size(); ++i)
        ItemAt(_privateItemList, static_cast<int>(i))->SetUp(items[i], DayIdx() < record->GoodFortuneRcvTimes());
    PageHepler::RemoveMoreoutItem(static_cast<int>(items.size()), &_privateItemList);
    RefreshButton();
}

void ReturnActivity_GoodFortune::RefreshButton() {
    const auto record = Record();
    // Price and countdown are emptied first because only the branch for an investment still on
    // sale fills them.
    _privateInvestmentCostProperty.SetValue(std::string());
    _privateBtnTipProperty.SetValue(std::string());
    BtnStateEnum state = BtnStateEnum::NowInvestment;
    if (record->IsGoodFortuneOpen()) {
        // Once the investment is bought the carousel must stop, and this is where a purchase made
        // with the page open takes effect, through OnProfileUpdated and Display.
        CancelInvoke();
        // A waiting payout is tested before the claim count, so "all received" and "tomorrow" are
        // reached only when nothing can be claimed now.
        if (record->CanReceivegoodFortune())
            state = BtnStateEnum::CanReceive;
        else if (Zarn::CfgDataCollection::GetMiscCfgData()->ReturnInvestmentRecCnt() == record->GoodFortuneRcvTimes())
            state = BtnStateEnum::AllReceived;
        else
            state = BtnStateEnum::TomorrowCanReceive;
    } else if (record->GoodFortuneOpenRemainDay() < 1) {
        state = BtnStateEnum::Passed;
    } else {
        const auto product = InvestmentProduct();
        _privateInvestmentCostProperty.SetValue(product ? Zarn::PlatformStore::PriceText(*product) : std::string());
        // At least 1 here, since the branch above took everything lower. 1 uses the singular word,
        // 2 and more the plural.
        const std::int32_t days = record->GoodFortuneOpenRemainDay();
        _privateBtnTipProperty.SetValue(LanguageManager::GetAddColonValue("InvestmentCountDown") +
                                        std::string("<color=") + kTimeColor + ">" + std::to_string(days) + "</color>" +
                                        LanguageManager::GetLanguageSpace() +
                                        LanguageManager::GetValue(days > 1 ? "ReturnDays" : "ReturnDay"));
    }
    _privateBtnStateProperty.SetValue(static_cast<std::int32_t>(state));
    _privateBtnActiveProperty.SetValue(state == BtnStateEnum::CanReceive ||
                                       (state == BtnStateEnum::NowInvestment && InvestmentProduct() != nullptr));
    // Indexed by the value of BtnStateEnum, from CanReceive = 0 to NowInvestment = 4. A new or
    // moved state needs its caption in the same place.
    static constexpr std::array<const char*, 5> kCaptions{
        "Claim", "ReturnInvestmentAllReceived", "ReturnInvestmentTomorrow", "InvestmentOver", "ReturnInvestmentBuy"};
    _privateBtnTextProperty.SetValue(LanguageManager::GetValue(kCaptions[static_cast<std::size_t>(state)]));
}

void ReturnActivity_GoodFortune::OnTapBtn() {
    // Follows the state last stored by RefreshButton. The two states that fall to the default, all
    // received and tomorrow, make a tap do nothing.
    switch (static_cast<BtnStateEnum>(BtnState())) {
    case BtnStateEnum::CanReceive:
        Record()->ReceiveGoodFortuneReward();
        return;
    case BtnStateEnum::NowInvestment:
        if (const auto product = InvestmentProduct())
            Zarn::PlatformStore::Buy(product->PrimaryKey);
        return;
    case BtnStateEnum::Passed:
        Tip("InvestmentOver");
        return;
    default:
        return;
    }
}

void ReturnActivity_GoodFortune::OnTapDayBtn(std::int32_t k) {
    // Stops the rotation so that the day the player picked is not replaced a few seconds later. It
    // stays stopped until the page is brought in again.
    CancelInvoke(kCarousel);
    _privateDayIdxProperty.SetValue(std::clamp(k, 0, 2));
    Display();
}

void ReturnActivity_GoodFortune::OnTapInfo() {
    const auto record = Record();
    const auto* clock = Zarn::TimeManager::Inst();
    if (clock == nullptr)
        return;
    // Both periods in the rules count from this one start, the player's own, and differ only in
    // the number of days added.
    const engine::DateTime start = clock->TimestampToClientTrustyTime(record->StartTimestamp());
    const std::string intro = LanguageManager::GetValue(
        "ReturnInvestmentIntro", Zarn::ActivityInfo::GetTime(start, start.AddDays(Table()->GoodFortuneDay())),
        Zarn::ActivityInfo::GetTime(start, start.AddDays(Table()->GetDuration())));
    // The rules carry this player's dates, so the page gets the text itself rather than a key.
    auto param = PageParam::Hash("title", LanguageManager::GetValue("EventRule"), "tips", intro);
    PageMgr::ShowPopPage("PopPage_Info", param.get());
}

// ---- ReturnActivity_Offer

void ReturnActivity_Offer::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

void ReturnActivity_Offer::OnBringIn() {
    DisplayItems();
}

void ReturnActivity_Offer::OnProfileUpdated() {
    DisplayItems();
}

void ReturnActivity_Offer::DisplayItems() {
    const auto* products =
        Zarn::CfgDataCollection::GetTextCfg<Zarn::IAPProductCfgData>()->GetIAPProductList(Zarn::IAPType::ReturnGift);
    // A missing product list counts as 0, which clears the rows and sets the has-items flag to
    // false in the same pass.
    const int count = products != nullptr ? static_cast<int>(products->size()) : 0;
    for (int i = 0; i < count; ++i)
        ItemAt(_privateItemList, i)->SetUp((*products)[static_cast<std::size_t>(i)]);
    PageHepler::RemoveMoreoutItem(count, &_privateItemList);
    _privateHasItemsProperty.SetValue(count > 0);
}

// ---- ReturnActivity_SumRecharge

void ReturnActivity_SumRecharge::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

void ReturnActivity_SumRecharge::OnBringIn() {
    RefreshPage();
}

void ReturnActivity_SumRecharge::OnProfileUpdated() {
    RefreshPage();
}

void ReturnActivity_SumRecharge::RefreshPage() {
    const auto record = Record();
    const auto& stages = Table()->GetSumRechargeItems();
    for (std::size_t i = 0; i < stages.size(); ++i) {
        auto item = ItemAt(_privateItemList, static_cast<int>(i));
        const float target = stages[i].TargetMoneyAmt();
        // Each stage shows the same total, cut to its own target. With 4.5 recharged, a stage of
        // 2.5 reads 2.5/2.5 with a full bar, and one of 9.5 reads 4.5/9.5 with a bar of about
        // 0.47.
        const float paid = std::clamp(record->GetSumRechargeAmt(), 0.0F, std::max(0.0F, target));
        item->btnIdx = -1;
        item->SetUp(
            LanguageManager::GetValue("ReceiveReturningGiftRequirement", Zarn::PlatformStore::PriceText(target)),
            record->GetSumRechargeReceiveState(static_cast<std::int32_t>(i) + 1), target > 0 ? paid / target : 1.0F,
            Decimal(paid) + "/" + Decimal(target), stages[i].reward);
    }
}

// ---- ReturnActivity_Store

void ReturnActivity_Store::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

void ReturnActivity_Store::OnBringIn() {
    curRefreshCnt = 0;
    OnTapTopBtn(0);
}

void ReturnActivity_Store::OnProfileUpdated() {
    Display();
}

void ReturnActivity_Store::OnTapTopBtn(std::int32_t k) {
    // Two stores only: 0 is the diamond store and every other value means the gold one.
    _privateBtnIndexProperty.SetValue(k != 0 ? 1 : 0);
    Display();
}

void ReturnActivity_Store::Display() {
    const auto record = Record();
    // Kept in the page because OnTapRefresh later uses it to choose between the free and the paid
    // question.
    curRefreshCnt = record->RefreshCnt();
    const std::int32_t most = Zarn::CfgDataCollection::GetMiscCfgData()->ReturnStoreRefreshCnt();
    // The price beside the button is named as the next refresh's, the one its question will ask.
    _privateRefreshTextProperty.SetValue(curRefreshCnt == 0      ? LanguageManager::GetValue("FreeRefresh")
                                         : curRefreshCnt >= most ? LanguageManager::GetValue("RefreshUsedUp")
                                                                 : LanguageManager::GetValue("RefreshPrice"));
    _privateCanRefreshProperty.SetValue(curRefreshCnt < most);
    // No price stands beside a refresh that is free or no longer to be had.
    _privateIsFreeProperty.SetValue(curRefreshCnt == 0 || curRefreshCnt >= most);
    // The price grows with the refreshes already made: 0 for the first, 10 for the second, 20 for
    // the third. It must be set before the next line, which reads it back through CostNum.
    _privateCostNumProperty.SetValue(curRefreshCnt * 10);
    _privateIsEnoughProperty.SetValue(Zarn::ResHelper::IsResEnough("diamond", CostNum(), false));
    std::vector<std::int32_t> rows;
    // The gold store lists every row of its table, while the diamond store lists only the ids
    // drawn for this player in the profile.
    if (BtnIndex() != 0) {
        for (const Zarn::ReturnStoreInfo& row : Table()->GetStoreGoods(1))
            rows.push_back(row.id);
    } else {
        // An offered id the table does not hold (a table changed meanwhile) is left out.
        for (const std::int32_t id : record->GetDiamondStoreGoods())
            if (Table()->GetStoreItem(0, id) != nullptr)
                rows.push_back(id);
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        ItemAt(_privateItemList, static_cast<int>(i))->SetUp(BtnIndex(), rows[i]);
    PageHepler::RemoveMoreoutItem(static_cast<int>(rows.size()), &_privateItemList);
}

void ReturnActivity_Store::OnTapRefresh() {
    if (!CanRefresh()) {
        Tip("RefreshUsedUpTip");
        return;
    }
    // The lambda below captures this cost by value, so the amount charged is the one the question
    // was opened with, even if Display changes the price meanwhile.
    const Zarn::ResCost cost("diamond", CostNum());
    auto refresh = [this, cost] { Zarn::PurchaseWorkflow::Inst().StartPurchase(cost, [this] { Refresh(); }); };
    // A free refresh asks in a plain dialog and a paid one on the page that shows the cost. Both
    // confirm into the same lambda, so a cost of 0 also passes through the purchase workflow.
    if (curRefreshCnt == 0)
        DialogPage::Show("Tip", "RefreshConfirmMsg", "", "Cancel", {}, "RefreshUp", refresh);
    else
        PayConfirmPage::ShowPayPage("Tip", "RefreshConfirmMsg", "", "Cancel", {}, &cost, refresh, "RefreshUp");
}

// Handed to StartPurchase as its callback, not called from the tap itself. The tip's lambda
// captures nothing, so it does not depend on the page, and the rows change when Display next runs.
void ReturnActivity_Store::Refresh() {
    // The tip waits for the server's answer: a refused refresh says nothing of success.
    Record()->RefreshDiamondStore([] { Tip("ReturnStoreRefreshed"); });
}

// ---- PopPage_ReunionAirBattle

void PopPage_ReunionAirBattle::OnCreate() {}

void PopPage_ReunionAirBattle::OnBringIn() {
    const auto rewards =
        Zarn::CfgDataUtils::ParseRewardList(Zarn::CfgDataCollection::GetMiscCfgData()->ReturnPopReward());
    // One tile for each reward parsed from the configured list; an empty list leaves no tiles.
    for (std::size_t i = 0; i < rewards.size(); ++i)
        ItemAt(_privateItemList, static_cast<int>(i))->SetUp(rewards[i]);
    PageHepler::RemoveMoreoutItem(static_cast<int>(rewards.size()), &_privateItemList);
}

void PopPage_ReunionAirBattle::OnTapReutnBtn() {
    // The event page is opened before the pop-up is hidden; closing the pop-up by OnTapClose only
    // hides it.
    PageMgr::ShowPopPage(PopPage_ReturnActivity::kPageName);
    PageMgr::Hide("PopPage_ReunionAirBattle", true, true);
}

void PopPage_ReunionAirBattle::OnTapClose() {
    PageMgr::Hide("PopPage_ReunionAirBattle", true, true);
}

} // namespace ZarnGUI
