/*
 * Puts pages on top of the hangar from two sources: a fixed start-up sequence and notices that
 * arrive as messages. AutoPop runs Init, which resets, restarts or closes the sequence; OnFrame
 * then moves it on by one entry a frame and holds still while a pop page is open. What was shown
 * is kept in the user's preferences and in game-scope flags of SGData, and the conditions of the
 * pages read both back. Notices wait in pushMsgQueue until IsComplete is true, and the equipment
 * offers are tried last in a frame, once MainPageReady is set.
 */
#include "game/hangar/main/auto_pop_page_manager.h"

#include "engine/base/date_time.h"
#include "engine/base/number_parse.h"
#include "game/activities/return/return_profile.h"
#include "game/activities/sign_in/sign_in_reward_profile.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/page_record_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/missions/academy/pilot_academy_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/platform/social/social_account_checker.h"
#include "game/season/medal_profile.h"
#include "game/startup/streaming_asset_sync_mgr.h"
#include "game/store/records/iap_record_profile.h"
#include "game/tutorial/tutorial_mgr.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/world/map/camera/view_map_controller.h"
#include "game/world/territory/data/territory_profile.h"

#include <algorithm>

namespace Zarn {

namespace {

// Only the date of it is ever read back.
constexpr const char* kLastShowTimeFormat = "MM/dd/yyyy hh:mm:ss";

// Day comparisons in this class take the present from here, so they agree with one another. The
// device clock stands in while there is no TimeManager.
engine::DateTime PlayerNow() {
    const TimeManager* clock = TimeManager::Inst();
    return clock != nullptr ? clock->ClientTrustyNowTime() : engine::DateTime::Now();
}

const PlayerPrefsWithKeyWrapper& Prefs() {
    return ProfileMgr::LocalUserProfile()->Prefs();
}

} // namespace

AutoPopPageManager* AutoPopPageManager::Inst() {
    return ComponentSingletonAC<AutoPopPageManager>::Inst();
}

// Fills the tables before anything reads them: the loop at the end calls CanShowPage, which needs
// both pages and newbiePages. The order of the entries is the order in which they are shown.
void AutoPopPageManager::Construct() {
    GetGameObject().SetName("AutoPopPageManager");
    // The start-up sequence, in its order; each feature's page that is still to come joins at its
    // place:
    pages = {
        {kNewerSignPage, true,
         [](const AutoPopPageManager&) {
             // This entry and the sign-in entry after it test IsOpenDailyLoginReward the opposite
             // way round, so at most one of the two can pass at a time.
             const auto newcomer = ProfileMgr::Get<RegisterRewardProfile>();
             return !newcomer->IsOpenDailyLoginReward() &&
                    !SGData::GetBool(kRegisterSignPoped, false, SGData::DataScope::Game) &&
                    !newcomer->HasReceivedToday();
         }},
        {kSignInPage, true,
         [](const AutoPopPageManager&) {
             return ProfileMgr::Get<RegisterRewardProfile>()->IsOpenDailyLoginReward() &&
                    !ProfileMgr::Get<SignInRewardProfile>()->HasReceivedToday() &&
                    !SGData::GetBool(kDailySignPoped, false, SGData::DataScope::Game);
         }},
        {kActivityCentrePage, true,
         [](const AutoPopPageManager& self) { return !self.IsShowToday(kActivityCentrePage); }},
        {"PopPage_FristPurchasePage", true,
         [](const AutoPopPageManager& self) {
             if (self.IsShowToday("PopPage_FristPurchasePage"))
                 return false;
             // The page stops coming when both hold: a purchase was made and the plane is there. A
             // pilot who has bought something but lacks the plane still gets it.
             return !ProfileMgr::GameEtcProfile()->IsBuyIAPAfterVersion160() ||
                    !ProfileMgr::PlaneProfile()->HaveFirstPurchasePlane();
         }},
        // The last medal season's chest waits until it is received.
        {"PopPage_SeasonChest", false,
         [](const AutoPopPageManager&) { return ProfileMgr::Get<MedalProfile>()->HasChestRewardInLastSeason(); }},
        {"TipPage_EmpireOpen", false,
         [](const AutoPopPageManager&) { return ProfileMgr::PageRecordProfile()->NeedShowEmpireOpen(); }},
        {"PopPage_PilotAcademy", true,
         [](const AutoPopPageManager& self) {
             if (self.IsShowToday("PopPage_PilotAcademy"))
                 return false;
             const auto academy = ProfileMgr::Get<PilotAcademyProfile>();
             // The registration day is the player's first, which keeps to its own pages even
             // when the newbie day was never recorded (a lesson skipped).
             if (academy->GetDaysAfterRegister() < 1)
                 return false;
             // An academy past its date still shows while a reward is waiting in it.
             return academy->PilotAcademyEnable && (!academy->IsOutOfDate() || academy->HasAnyReward());
         }},
        // A new season of the season pass, once.
        {"PopPage_SeasonManualOpen", false,
         [](const AutoPopPageManager&) { return ProfileMgr::PageRecordProfile()->NeedShowSeasonManualOpen(); }},
        // The return-player event: its welcome on the event's first day, the event page itself
        // on the later ones, each at most once a day.
        {"PopPage_ReunionAirBattle", true,
         [](const AutoPopPageManager& self) {
             const auto event = ReturnProfile::Own();
             return !self.IsShowToday("PopPage_ReunionAirBattle") && event->IsActive() && event->GetPassDays() == 0;
         }},
        {"PopPage_ReturnActivity", true,
         [](const AutoPopPageManager& self) {
             const auto event = ReturnProfile::Own();
             return !self.IsShowToday("PopPage_ReturnActivity") && event->IsActive() && event->GetPassDays() > 0;
         }},
    };
    // On the newbie day CanShowPage refuses a sequence page that is not in this list. The names
    // must match those in pages exactly.
    newbiePages = {"PopPage_NewerSign", "PopPage_FristPurchasePage"};
    pagesCnt = static_cast<std::int32_t>(pages.size());
    // ShowNextNotice looks pages up here with at(), which throws for a missing key. A type that
    // CanShowPage can accept therefore needs an entry.
    msgDic = {{PushMsgTyp::TerritoryNotice, "Territory_NoticeTips"},
              {PushMsgTyp::ReplaceDeclaration, "PopPage_ReplaceDeclare"},
              {PushMsgTyp::ChampionsLeagueNotice, "ChampionsLeague_NoticeTips"}};
    Messenger<>::AddListener(kTerritoryNoticeMessage, {this, &AutoPopPageManager::OnTerritoryNotice});
    Messenger<>::AddListener(kLeagueNoticeMessage, {this, &AutoPopPageManager::OnLeagueNotice});
    Messenger<>::AddListener(TerritoryProfile::kReplaceDeclare, {this, &AutoPopPageManager::OnReplaceDeclare});
    // On a new day the flags of the day before are still set, so testing the pages now would give
    // stale answers. The sequence is simply left open, and Init clears the flags through
    // ResetState.
    if (IsNewDay()) {
        IsComplete = false;
        return;
    }
    IsComplete = true;
    // Stops at the first page that can show, which leaves IsComplete false. If none can, it stays
    // true and notices may be shown without waiting for a sequence.
    for (std::int32_t i = 0; i < PagesCnt() && IsComplete; ++i)
        IsComplete = !CanShowPage(i);
}

// Takes out the same three listeners that Construct added. They hold a pointer to this object, so
// a listener added there needs its removal here.
void AutoPopPageManager::Release() {
    Messenger<>::RemoveListener(kTerritoryNoticeMessage, {this, &AutoPopPageManager::OnTerritoryNotice});
    Messenger<>::RemoveListener(kLeagueNoticeMessage, {this, &AutoPopPageManager::OnLeagueNotice});
    Messenger<>::RemoveListener(TerritoryProfile::kReplaceDeclare, {this, &AutoPopPageManager::OnReplaceDeclare});
}

void AutoPopPageManager::OnLeagueNotice() {
    pushMsgQueue.push_back(PushMsgTyp::ChampionsLeagueNotice);
}

void AutoPopPageManager::OnReplaceDeclare() {
    // The squadron's territory page and the map show an outbid declaration themselves.
    if (ZarnGUI::PageMgr::IsPageActive("TerritoryPage") || ZarnGUI::PageMgr::IsPageActive("TerritoryMapPage"))
        return;
    pushMsgQueue.push_back(PushMsgTyp::ReplaceDeclaration);
}

void AutoPopPageManager::OnTerritoryNotice() {
    pushMsgQueue.push_back(PushMsgTyp::TerritoryNotice);
}

// Asked when the notice leaves the queue, not when it joins, so it judges the pages that are open
// at that time. None falls to the default and is refused.
bool AutoPopPageManager::CanShowPage(PushMsgTyp type) const {
    switch (type) {
    case PushMsgTyp::TerritoryNotice:
        return !ZarnGUI::PageMgr::IsPageActive("TerritoryPage");
    case PushMsgTyp::ReplaceDeclaration:
        return GameFuncMgr::IsTerritoryModeOpen() && !ProfileMgr::Get<TerritoryProfile>()->ReplaceQueue().empty();
    case PushMsgTyp::ChampionsLeagueNotice:
        return !ZarnGUI::PageMgr::IsPageActive("PopPage_Versus") &&
               !ZarnGUI::PageMgr::IsPageActive("PopPage_ChampionsBattleQuickOver");
    default:
        return false;
    }
}

// Takes one notice a call. It is removed before the check, so one that is refused cannot hold up
// those behind it.
void AutoPopPageManager::ShowNextNotice() {
    if (pushMsgQueue.empty())
        return;
    const PushMsgTyp type = pushMsgQueue.front();
    pushMsgQueue.pop_front();
    // A notice that may not show now is dropped: its moment has passed.
    if (!CanShowPage(type))
        return;
    const std::string& page = msgDic.at(type);
    if (type == PushMsgTyp::TerritoryNotice)
        curPage = engine::Ref<ZarnGUI::AbstractPage>(ZarnGUI::PageMgr::ShowBlockPage(page));
    else if (type == PushMsgTyp::ReplaceDeclaration)
        ShowPage(page);
    else if (type == PushMsgTyp::ChampionsLeagueNotice)
        curPage = engine::Ref<ZarnGUI::AbstractPage>(ZarnGUI::PageMgr::ShowTipPage(page));
}

// The early return also leaves the league update in SGData, so it is still there for a later call
// without a tutorial stage.
void AutoPopPageManager::AutoPop() {
    // A tutorial stage that can start now keeps the hangar to itself.
    if (TutorialMgr::IsWork())
        return;
    Init();
    PriorityPopupLeagueUpdate();
}

bool AutoPopPageManager::PriorityPopupLeagueUpdate() {
    // The value goes whether it shows or not: its moment is this return to the hangar.
    const std::string update = SGData::PopString(kLeagueUpdateKey, {}, SGData::DataScope::Game);
    if (update.empty() || (ViewMapController::Exist() && ViewMapController::Inst()->InMap()))
        return false;
    // The text is "before/after". For "5/3" the two numbers are 5 and 3, they differ, and the page
    // gets leagueChanged; for "4/4" it opens without a parameter. Without a slash there is no
    // second number and nothing is shown.
    const std::size_t slash = update.find('/');
    const auto before = engine::NumberParse::TryParseInt32(update.substr(0, slash));
    const auto after =
        slash == std::string::npos ? std::nullopt : engine::NumberParse::TryParseInt32(update.substr(slash + 1));
    if (!before || !after)
        return false;
    std::shared_ptr<ZarnGUI::PageParam> param;
    if (*before != *after)
        param = ZarnGUI::PageParam::Hash("leagueChanged", true);
    ZarnGUI::PageMgr::ShowTipTabPage("PopPage_LeaderboardPage", "Leaderboard_MyRank", param.get());
    return true;
}

bool AutoPopPageManager::RegisterSignPagePoped() const {
    return SGData::GetBool(kRegisterSignPoped, false, SGData::DataScope::Game);
}

bool AutoPopPageManager::DailySignPagePoped() const {
    return SGData::GetBool(kDailySignPoped, false, SGData::DataScope::Game);
}

// The key holds 0 until the offer is shown and -1 afterwards, so anything but 0 counts as shown.
bool AutoPopPageManager::NewbieEquipPagePoped() const {
    return Prefs().GetInt(kNewbieEquipShownKey, 0) != 0;
}

// Compares with the present PassNum, so the answer turns false again as soon as that number
// changes.
bool AutoPopPageManager::EquipPagePoped() const {
    return Prefs().GetInt(kEquipShownKey, -1) == ProfileMgr::Get<IAPRecordProfile>()->PassNum;
}

// The new-day test comes first because IsComplete may still be true from the day before. An
// unfinished sequence starts again at its first page; pages already shown are held back by their
// own conditions, not by the index.
void AutoPopPageManager::Init() {
    if (IsNewDay())
        ResetState();
    else if (IsComplete)
        OnComplete();
    else
        StartAutoPop();
    // Set after the branches, so OnFrame finds the index and flags already settled when it is let
    // through.
    MainPageReady = true;
}

// Without the main page the sequence waits, but a finished one does not block: notices can still
// be shown then. An open pop page blocks both.
bool AutoPopPageManager::CantAutoPop() const {
    return ZarnGUI::PageMgr::AnyPopPageOn() || (!IsComplete && !MainPageReady);
}

void AutoPopPageManager::StartAutoPop() {
    curPage.Reset();
    // OnFrame raises the index before using it, so -1 makes entry 0 the first one tried.
    curPageIndex = -1;
    IsComplete = false;
}

// Reuses the reset of StartAutoPop and then turns IsComplete back on; the other order would leave
// the sequence running.
void AutoPopPageManager::EndAutoPop() {
    StartAutoPop();
    IsComplete = true;
}

void AutoPopPageManager::OnComplete() {
    EndAutoPop();
    // A guest of the phone stores whose store account holds another game account is asked which
    // to keep; once a run.
    SocialAccountChecker::CheckAccount();
}

// True if either source says today: the recorded newbie day or the registration time. A newbie day
// that cannot be parsed falls through to the second test.
bool AutoPopPageManager::IsNewbieDay() const {
    const auto day = engine::DateTime::TryParse(ProfileMgr::LocalUserProfile()->NewbieDay());
    if (day && TimeUtil::IsSameDay(*day, PlayerNow()))
        return true;
    // The registration day is the first one too, also for a pilot who skipped the first lesson
    // and so never had the newbie day recorded.
    const double registered = ProfileMgr::Get<RegisterRewardProfile>()->GetRegisterTime();
    // A registration time of 0 or less is taken as unknown, not as a date.
    return registered > 0 && TimeUtil::IsSameDay(TimeUtil::GetDateTimeAtUserZone(registered), PlayerNow());
}

// With a negative argument the current index is used, which is itself -1 before the first step;
// the range test then answers false. A page without a condition may show whenever the newbie-day
// rule lets it.
bool AutoPopPageManager::CanShowPage(std::int32_t pageIndex) const {
    const std::int32_t index = pageIndex < 0 ? curPageIndex : pageIndex;
    if (index < 0 || index >= PagesCnt())
        return false;
    const AutoPage& page = pages[static_cast<std::size_t>(index)];
    if (IsNewbieDay() && std::ranges::find(newbiePages, page.name) == newbiePages.end())
        return false;
    return !page.canShow || page.canShow(*this);
}

// Shows sequence pages, the equipment offer and the outbid declaration alike. The last two are not
// in pages, so RecordPage ignores them, and the offer keeps its own two keys instead.
void AutoPopPageManager::ShowPage(const std::string& pageName) {
    std::shared_ptr<ZarnGUI::PageParam> param;
    if (pageName == kActivityCentrePage) {
        // The first start after an install or an update opens on the notices.
        param = ZarnGUI::PageParam::Hash("activeIndex", StreamingAssetSyncMgr::IsFirstLaunchApp ? 2 : 1);
    } else if (pageName == kEquipGiftPage) {
        // Which offer is meant comes from curAllCheckTyp, so the caller has to set it before
        // asking for this page.
        const bool newbie = curAllCheckTyp == AllCheckTyp::NewbieEquipPop;
        param = ZarnGUI::PageParam::Hash("type", newbie ? 0 : 1);
        if (newbie)
            Prefs().SetInt(kNewbieEquipShownKey, -1);
        else
            Prefs().SetInt(kEquipShownKey, ProfileMgr::Get<IAPRecordProfile>()->PassNum);
    }
    curPage = engine::Ref<ZarnGUI::AbstractPage>(ZarnGUI::PageMgr::ShowTipPage(pageName, param.get()));
    RecordPage(pageName, true);
}

// The page test is repeated for each offer, so a page that opened earlier in the same frame holds
// the offer back.
bool AutoPopPageManager::CanShowPage(AllCheckTyp type) const {
    if (ZarnGUI::PageMgr::AnyPopPageOn())
        return false;
    const auto records = ProfileMgr::Get<IAPRecordProfile>();
    switch (type) {
    case AllCheckTyp::NewbieEquipPop:
        return Prefs().GetInt(kNewbieEquipShownKey, 0) == 0 && records->GetEquipGiftLeftTime(true) > 0;
    case AllCheckTyp::EquipPop:
        return Prefs().GetInt(kEquipShownKey, -1) != records->PassNum && records->GetEquipGiftLeftTime(false) > 0;
    }
    return false;
}

bool AutoPopPageManager::NeedSetFlag(const std::string& pageName) const {
    return std::ranges::any_of(pages, [&](const AutoPage& page) { return page.flagged && page.name == pageName; });
}

// A page whose entry is not flagged is left out, so its own condition decides alone whether it
// comes again.
void AutoPopPageManager::RecordPage(const std::string& pageName, bool isShowToday) {
    if (!NeedSetFlag(pageName))
        return;
    // The two sign-in pages show once a run of the game, whatever the day.
    if (isShowToday && pageName == kNewerSignPage)
        SGData::Put(kRegisterSignPoped, engine::Value(true), SGData::DataScope::Game);
    // These run flags are set here but not cleared when isShowToday is false. A daily reset
    // therefore does not bring the sign-in pages back within the same run.
    if (isShowToday && pageName == kSignInPage)
        SGData::Put(kDailySignPoped, engine::Value(true), SGData::DataScope::Game);
    // The key is the prefix and the name, for example "AutoPop_PopPage_SignIn".
    Prefs().SetInt(kShownKeyPrefix + pageName, isShowToday ? 1 : 0);
}

// The stored value carries no date. It means today because ResetState writes 0 for the flagged
// pages when a new day is found.
bool AutoPopPageManager::IsShowToday(const std::string& pageName) const {
    return Prefs().GetInt(kShownKeyPrefix + pageName, 0) == 1;
}

// Writing the time last marks the day as begun, so IsNewDay answers false until the date changes.
void AutoPopPageManager::ResetState() {
    for (const AutoPage& page : pages)
        RecordPage(page.name, false);
    StartAutoPop();
    Prefs().SetString(kLastShowTimeKey, PlayerNow().ToString(kLastShowTimeFormat));
}

std::string AutoPopPageManager::LastShowTime() const {
    return Prefs().GetString(kLastShowTimeKey);
}

// A missing or unreadable time counts as a new day, so the sequence runs rather than being
// skipped.
bool AutoPopPageManager::IsNewDay() const {
    const std::string last = LastShowTime();
    if (last.empty())
        return true;
    const auto shown = engine::DateTime::TryParse(last);
    return !shown || !TimeUtil::IsSameDay(PlayerNow(), *shown);
}

// One step a frame. A page that may not show uses up its frame and returns, so the offers are not
// tried while the sequence is passing over entries.
void AutoPopPageManager::OnFrame() {
    if (CantAutoPop()) {
        // If the main page has gone while a page shown from here is still up, that page is hidden
        // with it.
        ZarnGUI::AbstractPage* shown = curPage.Get();
        if (!MainPageReady && shown != nullptr && shown->Shown)
            shown->Hide(true);
        return;
    }
    if (IsComplete) {
        ShowNextNotice();
    } else {
        ++curPageIndex;
        // Running past the last entry is what ends the sequence. OnComplete resets the index and
        // sets IsComplete, so the next frame turns to the notices.
        if (curPageIndex >= PagesCnt())
            OnComplete();
        else if (CanShowPage(curPageIndex))
            ShowPage(pages[static_cast<std::size_t>(curPageIndex)].name);
        else
            return;
    }
    // Notices may be shown without the main page, but the equipment offers may not.
    if (!MainPageReady)
        return;
    for (const AllCheckTyp type : {AllCheckTyp::NewbieEquipPop, AllCheckTyp::EquipPop}) {
        if (CanShowPage(type)) {
            // ShowPage reads this to choose the offer and the key it marks, so it must be set
            // first.
            curAllCheckTyp = type;
            ShowPage(kEquipGiftPage);
        }
    }
}

} // namespace Zarn
