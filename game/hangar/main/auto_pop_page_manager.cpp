#include "game/hangar/main/auto_pop_page_manager.h"

#include "engine/base/date_time.h"
#include "game/activities/return/return_profile.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/page_record_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/missions/academy/pilot_academy_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/store/records/iap_record_profile.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/world/territory/data/territory_profile.h"

#include <algorithm>

namespace Zarn {

namespace {

// Only the date of it is ever read back.
constexpr const char* kLastShowTimeFormat = "MM/dd/yyyy hh:mm:ss";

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

void AutoPopPageManager::Construct() {
    GetGameObject().SetName("AutoPopPageManager");
    // The start-up sequence holds the pages of the features that exist; each other feature's
    // page joins at its place when it comes:
    // PENDING(activities): 0 "PopPage_NewerSign" and 1 "PopPage_SignIn", the registration and daily
    // sign-in rewards (flagged; "RegisterSignPagePoped", "DailySignPagePoped"), 2 "PopPage_OA" (flagged,
    // "activeIndex" 2 on the first launch after an update, else 1)
    // PENDING(season): 4 "PopPage_SeasonChest" while MedalProfile.HasChestRewardInLastSeason, 7
    // "PopPage_SeasonManualOpen" while PageRecordProfile.NeedShowSeasonManualOpen, and the league-update pop
    // "PopPage_LeaderboardPage" of the game-scope "LeagueUpdate"
    pages = {
        {"PopPage_FristPurchasePage", true,
         [](const AutoPopPageManager& self) {
             if (self.IsShowToday("PopPage_FristPurchasePage"))
                 return false;
             return !ProfileMgr::GameEtcProfile()->IsBuyIAPAfterVersion160() ||
                    !ProfileMgr::PlaneProfile()->HaveFirstPurchasePlane();
         }},
        {"PopPage_PilotAcademy", true,
         [](const AutoPopPageManager& self) {
             if (self.IsShowToday("PopPage_PilotAcademy"))
                 return false;
             const auto academy = ProfileMgr::Get<PilotAcademyProfile>();
             // The registration day is the player's first, which keeps to its own pages even
             // when the newbie day was never recorded (a lesson skipped).
             if (academy->GetDaysAfterRegister() < 1)
                 return false;
             return academy->PilotAcademyEnable && (!academy->IsOutOfDate() || academy->HasAnyReward());
         }},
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
        {"TipPage_EmpireOpen", false,
         [](const AutoPopPageManager&) { return ProfileMgr::PageRecordProfile()->NeedShowEmpireOpen(); }},
    };
    newbiePages = {"PopPage_NewerSign", "PopPage_FristPurchasePage"};
    Messenger<>::AddListener(kTerritoryNoticeMessage, {this, &AutoPopPageManager::OnTerritoryNotice});
    Messenger<>::AddListener(kLeagueNoticeMessage, {this, &AutoPopPageManager::OnLeagueNotice});
    Messenger<>::AddListener(TerritoryProfile::kReplaceDeclare, {this, &AutoPopPageManager::OnReplaceDeclare});
    if (IsNewDay()) {
        IsComplete = false;
        return;
    }
    IsComplete = true;
    for (std::int32_t i = 0; i < PagesCnt() && IsComplete; ++i)
        IsComplete = !CanShowPage(i);
}

void AutoPopPageManager::Release() {
    Messenger<>::RemoveListener(kTerritoryNoticeMessage, {this, &AutoPopPageManager::OnTerritoryNotice});
    Messenger<>::RemoveListener(kLeagueNoticeMessage, {this, &AutoPopPageManager::OnLeagueNotice});
    Messenger<>::RemoveListener(TerritoryProfile::kReplaceDeclare, {this, &AutoPopPageManager::OnReplaceDeclare});
}

void AutoPopPageManager::OnLeagueNotice() {
    msgDic.push_back(PushMsgTyp::ChampionsLeagueNotice);
}

void AutoPopPageManager::OnReplaceDeclare() {
    // The squadron's territory page and the map show an outbid declaration themselves.
    if (ZarnGUI::PageMgr::IsPageActive("TerritoryPage") || ZarnGUI::PageMgr::IsPageActive("TerritoryMapPage"))
        return;
    msgDic.push_back(PushMsgTyp::ReplaceDeclaration);
}

void AutoPopPageManager::OnTerritoryNotice() {
    msgDic.push_back(PushMsgTyp::TerritoryNotice);
}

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

void AutoPopPageManager::ShowNextNotice() {
    if (msgDic.empty())
        return;
    const PushMsgTyp type = msgDic.front();
    msgDic.pop_front();
    // A notice that may not show now is dropped: its moment has passed.
    if (!CanShowPage(type))
        return;
    if (type == PushMsgTyp::TerritoryNotice)
        curPage = engine::Ref<ZarnGUI::AbstractPage>(ZarnGUI::PageMgr::ShowBlockPage("Territory_NoticeTips"));
    else if (type == PushMsgTyp::ReplaceDeclaration)
        ShowPage("PopPage_ReplaceDeclare");
    else if (type == PushMsgTyp::ChampionsLeagueNotice)
        curPage = engine::Ref<ZarnGUI::AbstractPage>(ZarnGUI::PageMgr::ShowTipPage("ChampionsLeague_NoticeTips"));
}

void AutoPopPageManager::AutoPop() {
    // PENDING(tutorial): nothing while a tutorial stage can start (TutorialMgr.IsWork)
    Init();
}

void AutoPopPageManager::Init() {
    if (IsNewDay())
        ResetState();
    else if (IsComplete)
        OnComplete();
    else
        StartAutoPop();
    MainPageReady = true;
}

bool AutoPopPageManager::CantAutoPop() const {
    return ZarnGUI::PageMgr::AnyPopPageOn() || (!IsComplete && !MainPageReady);
}

void AutoPopPageManager::StartAutoPop() {
    curPage.Reset();
    curPageIndex = -1;
    IsComplete = false;
}

void AutoPopPageManager::EndAutoPop() {
    StartAutoPop();
    IsComplete = true;
}

void AutoPopPageManager::OnComplete() {
    EndAutoPop();
    // The account-binding check after the sequence asks a guest of the phone stores to keep their
    // progress in a store account; a desktop build has no such account, so nothing is asked.
}

bool AutoPopPageManager::IsNewbieDay() const {
    const auto day = engine::DateTime::TryParse(ProfileMgr::LocalUserProfile()->NewbieDay());
    return day && TimeUtil::IsSameDay(*day, PlayerNow());
}

bool AutoPopPageManager::CanShowPage(std::int32_t pageIndex) const {
    const std::int32_t index = pageIndex < 0 ? curPageIndex : pageIndex;
    if (index < 0 || index >= PagesCnt())
        return false;
    const AutoPage& page = pages[static_cast<std::size_t>(index)];
    if (IsNewbieDay() && std::ranges::find(newbiePages, page.name) == newbiePages.end())
        return false;
    return !page.canShow || page.canShow(*this);
}

void AutoPopPageManager::ShowPage(const std::string& pageName) {
    std::shared_ptr<ZarnGUI::PageParam> param;
    if (pageName == kEquipGiftPage) {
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

void AutoPopPageManager::RecordPage(const std::string& pageName, bool isShowToday) {
    if (!NeedSetFlag(pageName))
        return;
    Prefs().SetInt(kShownKeyPrefix + pageName, isShowToday ? 1 : 0);
}

bool AutoPopPageManager::IsShowToday(const std::string& pageName) const {
    return Prefs().GetInt(kShownKeyPrefix + pageName, 0) == 1;
}

void AutoPopPageManager::ResetState() {
    for (const AutoPage& page : pages)
        RecordPage(page.name, false);
    StartAutoPop();
    Prefs().SetString(kLastShowTimeKey, PlayerNow().ToString(kLastShowTimeFormat));
}

std::string AutoPopPageManager::LastShowTime() const {
    return Prefs().GetString(kLastShowTimeKey);
}

bool AutoPopPageManager::IsNewDay() const {
    const std::string last = LastShowTime();
    if (last.empty())
        return true;
    const auto shown = engine::DateTime::TryParse(last);
    return !shown || !TimeUtil::IsSameDay(PlayerNow(), *shown);
}

void AutoPopPageManager::OnFrame() {
    if (CantAutoPop()) {
        ZarnGUI::AbstractPage* shown = curPage.Get();
        if (!MainPageReady && shown != nullptr && shown->Shown)
            shown->Hide(true);
        return;
    }
    if (IsComplete) {
        ShowNextNotice();
    } else {
        ++curPageIndex;
        if (curPageIndex >= PagesCnt())
            OnComplete();
        else if (CanShowPage(curPageIndex))
            ShowPage(pages[static_cast<std::size_t>(curPageIndex)].name);
        else
            return;
    }
    if (!MainPageReady)
        return;
    for (const AllCheckTyp type : {AllCheckTyp::NewbieEquipPop, AllCheckTyp::EquipPop}) {
        if (CanShowPage(type)) {
            curAllCheckTyp = type;
            ShowPage(kEquipGiftPage);
        }
    }
}

} // namespace Zarn
