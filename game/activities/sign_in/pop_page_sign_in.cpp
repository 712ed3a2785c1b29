/*
 * Shows a sign-in activity as a row of day tiles and sends the claim for the day that is due. The
 * shared page builds the tiles from Days(), rebuilds them when Scheme() changes, and on every
 * refresh sets their states from NextDay(). Its two subclasses, for the weekly sign-in and for the
 * newcomer's days, supply those answers from their own tables and profiles. A claim does not touch
 * the tiles; they are repainted when the profile update arrives.
 */
#include "game/activities/sign_in/pop_page_sign_in.h"

#include "game/activities/activity_manager.h"
#include "game/activities/sign_in/sign_in_cfg_data.h"
#include "game/activities/sign_in/sign_in_reward_profile.h"
#include "game/core/data/data_util.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_util.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/world/map/camera/view_map_controller.h"

namespace ZarnGUI {

using namespace Zarn;

namespace {

// Exist() is asked first, so Inst() is not called when there is no map controller.
bool MapOpen() {
    return ViewMapController::Exist() && ViewMapController::Inst()->InMap();
}

/// A reward text as an item; a text that does not read is an item without a kind.
RewardContentItem ItemOf(const std::string& text) {
    // The exception is caught per text, so one unreadable reward does not stop the other days from
    // being built.
    try {
        return RewardContentItem(std::optional<std::string>(text));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

void SignInItem::SetUp(const SignInData& day) {
    _privateIsSingleRewardProperty.SetValue(day.anotherReward.k1.empty());
    // The tile keeps its own copy, because a later tap passes a pointer to its second reward, when
    // the caller's list is long gone.
    data = day;
    const bool plane = day.reward.k1 == "FJ";
    _privateIsFJProperty.SetValue(plane);
    // Of the two icons one gets a path and the other is emptied. BuildDays reuses tiles, so an
    // icon from an earlier day would otherwise remain.
    _privateFJIconProperty.SetValue(plane ? UIDataUtils::GetPlaneTexturePath(day.reward.k2) : std::string());
    _privateIconProperty.SetValue(plane ? std::string() : UIDataUtils::GetRewardIcon(day.reward));
    _privateAmountProperty.SetValue(GetAmoutStr(day.reward.k1, day.reward.amount));
    _privateItemNameProperty.SetValue(LocalizeUtils::GetRewardResName(day.reward));
    if (!IsSingleReward()) {
        _privateAnotherIconProperty.SetValue(UIDataUtils::GetRewardIcon(day.anotherReward));
        _privateAnotherItemNameProperty.SetValue(LocalizeUtils::GetRewardResName(day.anotherReward));
        _privateAnotherAmountProperty.SetValue(GetAmoutStr(day.anotherReward.k1, day.anotherReward.amount));
    }
    // A first text only: SetState writes the same property later in the same refresh.
    _privateDayStrProperty.SetValue(LanguageManager::GetValue("Day_" + std::to_string(day.Day)));
    _privateDayProperty.SetValue(day.Day);
}

// Chests and planes show no amount; anything else shows one, even an amount of 1.
std::string SignInItem::GetAmoutStr(const std::string& id, std::int32_t amount) {
    if (id == "chest" || id == "FJ")
        return {};
    return "×" + NumberText::Count(amount);
}

void SignInItem::OnTapAnotherReward() {
    ActivityManager::ShowOARewardBubble(&data.anotherReward, BubbleDirection::Top);
}

// Here next is the day to claim, or -1 when none is left, and wait the time until it can be
// claimed. With next 4 and no wait, day 4 is claimable and reads "Today", and days 1 to 3 are
// checked. With next 4 and a wait, nothing is claimable and day 3, the one already taken, reads
// "Today".
void SignInItem::SetState(std::int32_t next, double wait) {
    const std::int32_t day = Day();
    if (wait > 0) {
        _privateCanReceiveProperty.SetValue(false);
        _privateCanClickProperty.SetValue(day + 1 == next);
    } else {
        _privateCanReceiveProperty.SetValue(next != -1 && day == next);
        _privateCanClickProperty.SetValue(day == next);
    }
    // Must follow the branch above, since the text depends on the clickable state just set.
    _privateDayStrProperty.SetValue(CanClick() ? LanguageManager::GetValue("Today")
                                               : LanguageManager::GetValue("OneDay", engine::Value(day)));
    // When next is -1 every day gets its check mark.
    _privateCheckMarkProperty.SetValue(next == -1 || day < next);
}

void SignInDayListPage::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

void SignInDayListPage::OnBringIn() {
    RefreshDays();
    _privateIconProperty.SetValue(TitleArt());
    // The flag keeps the handler from being added twice if the page is brought in again without a
    // dismissal; a tap would then be handled twice.
    if (!_listening) {
        _privateItemList.OnItemSelect.Add({this, &SignInDayListPage::SignClick});
        _listening = true;
    }
    // The map ignores touches while the page is up; OnDismiss turns them on again.
    if (MapOpen())
        ViewMapController::IgnoreFinger(true);
}

void SignInDayListPage::OnDismiss(bool destroyed) {
    if (_listening) {
        _privateItemList.OnItemSelect.Remove({this, &SignInDayListPage::SignClick});
        _listening = false;
    }
    if (MapOpen())
        ViewMapController::IgnoreFinger(false);
    AbstractPage::OnDismiss(destroyed);
}

void SignInDayListPage::OnProfileUpdated() {
    RefreshDays();
}

void SignInDayListPage::OnTapClose() {
    Hide(true);
}

void SignInDayListPage::BuildDays() {
    const std::vector<SignInData> days = Days();
    for (std::size_t i = 0; i < days.size(); ++i)
        UIBindingHelper::GetItem(static_cast<int>(i), _privateItemList)->SetUp(days[i]);
    // Surplus tiles go from the end, so the others keep their positions: from seven tiles to five,
    // index 6 goes first, then 5.
    while (_privateItemList.Count() > static_cast<int>(days.size()))
        _privateItemList.Remove(_privateItemList.Count() - 1);
    // Stored last, so a build that throws is not taken for finished and the next refresh builds
    // again.
    _builtScheme = Scheme();
}

void SignInDayListPage::RefreshDays() {
    // The server may assign another scheme while the page is cached: its days are others.
    if (!_builtScheme || *_builtScheme != Scheme())
        BuildDays();
    double wait = 0;
    const std::int32_t next = NextDay(wait);
    // All tiles are updated, since one claim moves the check mark, the claimable state and the
    // "Today" text across several of them.
    for (const auto& item : _privateItemList.Items())
        item->SetState(next, wait);
    const bool signedToday = HasReceivedToday();
    _privateSignedProperty.SetValue(signedToday);
    _privateSignTextProperty.SetValue(LanguageManager::GetValue(signedToday ? "SignIn_Signed" : "SignIn_Sign"));
    _privateTimeProperty.SetValue(TimeText());
}

void SignInDayListPage::OnTapSign() {
    if (Signed()) {
        TipsMgr::Inst()->Create("ReceivedRewardToday", engine::Color::White());
        return;
    }
    double wait = 0;
    const std::int32_t day = NextDay(wait);
    // Nothing is sent while a wait is running or when the next day is -1.
    if (wait <= 0 && day > 0)
        Claim(day);
}

// Takes the day's number, which starts at 1, not the tile's position; null when no tile has that
// day.
std::shared_ptr<SignInItem> SignInDayListPage::GetSignDayItem(std::int32_t day) const {
    for (const auto& item : _privateItemList.Items()) {
        if (item->Day() == day)
            return item;
    }
    return nullptr;
}

void SignInDayListPage::SignClick(std::shared_ptr<ItemContext> item) {
    // A null item, or one of another type, casts to null and is ignored.
    if (const auto day = std::dynamic_pointer_cast<SignInItem>(item))
        OnTapDay(*day);
    // Cleared, so that the same day can be tapped again.
    _privateItemList.Select(nullptr);
}

std::vector<SignInData> PopPage_SignIn::Days() const {
    // Read once, so the rewards and the scheme noted in each day agree.
    const std::int32_t scheme = Scheme();
    const std::vector<std::string> rewards = CfgDataCollection::Get<SignInCfgData>()->GetWeeklyRewardScheme(scheme);
    std::vector<SignInData> days;
    // Days count from 1 while the list counts from 0. The second reward stays empty, so these
    // tiles are single.
    for (std::size_t i = 0; i < rewards.size(); ++i)
        days.push_back({scheme, static_cast<std::int32_t>(i) + 1, ItemOf(rewards[i]), {}});
    return days;
}

std::int32_t PopPage_SignIn::Scheme() const {
    return ProfileMgr::Get<SignInRewardProfile>()->RewardScheme;
}

std::int32_t PopPage_SignIn::NextDay(double& wait) const {
    return ProfileMgr::Get<SignInRewardProfile>()->GetActiveRewardDayIdx(wait);
}

bool PopPage_SignIn::HasReceivedToday() const {
    return ProfileMgr::Get<SignInRewardProfile>()->HasReceivedToday();
}

void PopPage_SignIn::Claim(std::int32_t day) {
    ProfileMgr::Get<SignInRewardProfile>()->ReceiveSignInRwd(day);
}

std::string PopPage_SignIn::TimeText() const {
    return ActivityManager::Inst()->GetActivityTime(ActivityType::SignReward);
}

std::string PopPage_SignIn::TitleArt() const {
    // Every language other than Chinese gets the English title.
    return std::string("Sign_Daily_Title_") + (LanguageManager::IsChinese() ? "CN" : "EN");
}

void PopPage_SignIn::OnTapDay(const SignInItem& item) {
    // Looks the reward up again in the daily table by the tile's position, whereas the tile itself
    // was built from the weekly scheme.
    const RewardContentItem reward =
        ItemOf(CfgDataCollection::Get<SignInCfgData>()->GetDailyReward(Scheme(), item.PositionIndex));
    ActivityManager::ShowOARewardBubble(&reward, BubbleDirection::Top);
}

std::vector<SignInData> PopPage_NewerSign::Days() const {
    const auto table = CfgDataCollection::Get<RegisterRewardCfgData>();
    std::vector<SignInData> days;
    for (std::int32_t day = 1; day <= 7; ++day) {
        const std::string text = table->GetRewardStr(day);
        // Stops at the first day without a reward: if day 4 is empty, three tiles are shown even
        // if day 5 has one. This keeps a tile's position equal to its day minus 1, which OnTapDay
        // relies on.
        if (text.empty())
            break;
        // A comma separates the day's main reward from a second one; parts after the second are
        // not used.
        const std::vector<std::string> parts = DataUtil::ParseStringList(text, ',');
        SignInData data{0, day, ItemOf(parts[0]), {}};
        if (parts.size() > 1)
            data.anotherReward = ItemOf(parts[1]);
        days.push_back(std::move(data));
    }
    return days;
}

std::int32_t PopPage_NewerSign::NextDay(double& wait) const {
    return ProfileMgr::Get<RegisterRewardProfile>()->GetNextRewardDayIdx(wait);
}

bool PopPage_NewerSign::HasReceivedToday() const {
    return ProfileMgr::Get<RegisterRewardProfile>()->HasReceivedToday();
}

void PopPage_NewerSign::Claim(std::int32_t day) {
    ProfileMgr::Get<RegisterRewardProfile>()->ReceiveRegisterReward(day);
}

std::string PopPage_NewerSign::TimeText() const {
    return ActivityManager::Inst()->GetActivityTime(ActivityType::RegisterReward);
}

std::string PopPage_NewerSign::TitleArt() const {
    return std::string("Sign_NewPlayer_Title_") + (LanguageManager::IsChinese() ? "CN" : "EN");
}

void PopPage_NewerSign::OnTapDay(const SignInItem& item) {
    // The tile shows the day's first reward; a second one has its own button.
    const std::string text = CfgDataCollection::Get<RegisterRewardCfgData>()->GetRewardStr(item.PositionIndex + 1);
    // Without a comma, find returns npos and substr keeps the whole text.
    const std::string first = text.substr(0, text.find(','));
    if (item.IsFJ()) {
        // The plane's code: the last "-" part of the reward before its ":".
        const std::string head = first.substr(0, first.find(':'));
        // From "x-y-12:1" the head is "x-y-12" and the code "12". Without a "-", npos + 1 wraps to
        // 0 and the whole head is the code.
        const std::string code = head.substr(head.rfind('-') + 1);
        auto param = PageParam::Hash("planeCode", code, "IsViewMode", true);
        PageMgr::ShowPopPage("PopPage_PlaneInfo", param.get());
        // A plane opens its own page, so the reward bubble below is skipped.
        return;
    }
    const RewardContentItem reward = ItemOf(first);
    ActivityManager::ShowOARewardBubble(&reward, BubbleDirection::Top);
}

} // namespace ZarnGUI
