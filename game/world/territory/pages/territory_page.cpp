/*
 * Fills the squadron's territory page and drives the countdown page for the next joined battle.
 * Creation sets the fixed texts and battle hours; each bring-in reloads funds, holdings and rows,
 * then listens for group updates that rebuild the rows. Until dismissal, every frame reads the
 * rows back, reduces them to the nearest joined battle and lets a stateless decision function
 * choose whether to show, hide or leave the countdown. Dismissal removes the listeners and the
 * countdown page. A small bubble at the end formats the score breakdown.
 */
#include "game/world/territory/pages/territory_page.h"

#include "engine/base/date_time.h"
#include "game/audio/units_audio_helper.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"
#include "game/data/config/game_config.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/hangar/carousel/han.h"
#include "game/teams/team_profile.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/world/territory/battle/pages/pop_page_territory_count_time.h"
#include "game/world/territory/battle/tb_group.h"
#include "game/world/territory/battle/tb_group_mgr.h"
#include "game/world/territory/battle/tb_utils.h"
#include "game/world/territory/data/territory_profile.h"
#include "game/world/territory/data/territory_utils.h"
#include "game/world/territory/map/map_mgr.h"

#include <algorithm>

namespace ZarnGUI {
namespace {

// Level n sits at index n - 1 of LevelCounts, so this must not exceed the five entries of that
// array.
constexpr std::int32_t kLevels = 5;
// Sunday comes first because Weekday uses DayOfWeek directly as the index.
constexpr const char* kWeekdayKeys[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::string Weekday(const engine::DateTime& time) {
    return Zarn::LanguageManager::GetValue(kWeekdayKeys[static_cast<int>(time.DayOfWeek())]);
}

std::string Window(const engine::DateTime& start, const engine::DateTime& end) {
    return start.ToString("HH:mm") + "-" + end.ToString("HH:mm");
}

} // namespace

// Rows the player has not joined and battles already started are skipped. With joined rows at 25
// and 8 seconds and an unjoined one at 3, the result is 8; an empty list gives kNone.
std::int64_t TerritoryCountdown::NearestJoined(const std::vector<Row>& rows) {
    std::int64_t nearest = kNone;
    for (const Row& row : rows)
        if (row.inGroup && row.leftSeconds > 0)
            nearest = std::min(nearest, row.leftSeconds);
    return nearest;
}

TerritoryCountdown::Action TerritoryCountdown::Decide(std::int64_t nearest, bool held, bool shown) {
    // Within the limit the page is shown unless it is both held and active, so one closed by other
    // means comes up again. At 10 seconds this branch applies, at 11 it does not.
    if (nearest <= kShowWithin)
        return held && shown ? Action::Keep : Action::Show;
    // NearestJoined drops a battle once its time reaches zero, so this also takes the countdown
    // down when the battle starts. A battle merely beyond the limit is not kNone and leaves a held
    // page alone.
    if (nearest == kNone && held && shown)
        return Action::Hide;
    return Action::Keep;
}

std::int32_t TerritoryPage::TeamId() const {
    return Zarn::UserProfile::Inst().TeamId();
}

double TerritoryPage::ServerTimestamp() const {
    return Zarn::TimeManager::InstAC()->ServerTimestamp();
}

// The order is the level order RefreshHoldings relies on. The pointers lead into this page and are
// valid only as long as it lives.
std::array<Zarn::IntProperty*, 5> TerritoryPage::LevelCounts() {
    return {&_privateLev1CntProperty, &_privateLev2CntProperty, &_privateLev3CntProperty, &_privateLev4CntProperty,
            &_privateLev5CntProperty};
}

void TerritoryPage::OnCreate() {
    // The page of the squadron's whole war, named as the hub and the map name it; a single battle
    // keeps the mode's own name.
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("EmpireWarMapTitle"));
    _privateNoItemTipProperty.SetValue(Zarn::LanguageManager::GetValue("NoBattle"));
    for (const char* id : {"gold", "diamond"}) {
        auto model = std::make_shared<EconomyModel>();
        model->Init(id);
        _privateEconomyList.Add(model);
    }
    _privateShowHelpProperty.SetValue(true);
    // Runs once per page, so the hours shown belong to the week in which the page was created.
    InitBattleWindows();
    FollowProfiles(FollowedProfiles::User);
}

void TerritoryPage::InitBattleWindows() {
    // The Monday is found with the PRC offset in every region, and the window starts are hours
    // counted from it: 68 hours is two days and 20 hours later.
    const double monday =
        Zarn::TimeUtil::GetMondayTimestamp(ServerTimestamp(), Zarn::TimeManager::PRCZoneOffsetSeconds());
    // Adding a zone's offset to Unix seconds makes the DateTime print that zone's wall clock: with
    // 28800 seconds, 12:00 UTC prints as 20:00. The result is for display and is no longer a true
    // timestamp.
    const auto at = [monday](float hours, double offset) {
        return engine::DateTime::UnixEpoch().AddSeconds(monday + Zarn::TimeUtil::Hour2Seconds(hours) + offset);
    };
    const bool global = Zarn::GameConfig::Region() != Zarn::ServerRegion::China;
    _privateIsGlobalRegionProperty.SetValue(global);
    if (global) {
        const auto& windows = Zarn::TerritoryUtils::Global_BattleTime();
        const double zone = Zarn::TimeManager::PlayerTimezone();
        // The position in the list picks the zone, so its order matters: 0 is west, 1 is middle,
        // anything later is east. Each zone carries its own weekday, since the player's offset can
        // move a start into a neighbouring day.
        for (std::size_t i = 0; i < windows.size(); ++i) {
            const engine::DateTime start = at(windows[i].first, zone);
            // The second number is the window's length in hours, not its closing hour.
            const engine::DateTime end = start.AddSeconds(Zarn::TimeUtil::Hour2Seconds(windows[i].second));
            const std::string text = Weekday(start) + " " + Window(start, end);
            (i == 0   ? _privateWestTmProperty
             : i == 1 ? _privateMiddleTmProperty
                      : _privateEastTmProperty)
                .SetValue(text);
        }
        return;
    }
    const auto& windows = Zarn::TerritoryUtils::China_BattleTime();
    // Both entries are read below; a shorter list leaves the time texts as they were.
    if (windows.size() < 2)
        return;
    const double prc = Zarn::TimeManager::PRCZoneOffsetSeconds();
    const engine::DateTime start1 = at(windows[0].first, prc);
    const engine::DateTime end1 = start1.AddSeconds(Zarn::TimeUtil::Hour2Seconds(windows[0].second));
    const engine::DateTime start2 = at(windows[1].first, prc);
    // The second window adds only its weekday; the hours come from the first and are shared by all
    // three zones.
    _privateDayTmProperty.SetValue(Weekday(start1) + "\t" + Weekday(start2));
    const std::string window = Window(start1, end1);
    _privateWestTmProperty.SetValue(window);
    _privateMiddleTmProperty.SetValue(window);
    _privateEastTmProperty.SetValue(window);
}

void TerritoryPage::OnBringIn() {
    Zarn::UnitsAudioHelper::SetGarageEnvVolumeScale(0.0f);
    if (Zarn::Han::Exist())
        Zarn::Han::Inst()->Active3DCamera(false);
    RefreshCurrency();
    RefreshHoldings();
    RebuildRows();
    Zarn::TBGroupMgr::OnGroupListUpdateEvent += {this, &TerritoryPage::RebuildRows};
    Zarn::Messenger<>::AddListener(Zarn::TerritoryProfile::kReplaceDeclare, {this, &TerritoryPage::OnReplaceDeclare});
    // Subs comes after the listener is in place, so a group update that follows from it reaches
    // RebuildRows.
    if (Zarn::TBGroupMgr::Exist())
        Zarn::TBGroupMgr::Inst()->Subs();
    _broughtIn = true;
}

void TerritoryPage::OnDismiss(bool destroyed) {
    // Cleared first, so that no later frame brings the countdown up again for a dismissed page.
    _broughtIn = false;
    // The target and method must match those given in OnBringIn, or the dismissed page would go on
    // being called.
    Zarn::TBGroupMgr::OnGroupListUpdateEvent -= {this, &TerritoryPage::RebuildRows};
    Zarn::Messenger<>::RemoveListener(Zarn::TerritoryProfile::kReplaceDeclare,
                                      {this, &TerritoryPage::OnReplaceDeclare});
    if (_countTmPage.Get() != nullptr)
        PageMgr::Hide(Zarn::TBGroupMgr::kCountTimePage);
    _countTmPage.Reset();
    AbstractPage::OnDismiss(destroyed);
}

void TerritoryPage::OnFrame() {
    if (_broughtIn)
        CheckCountdown();
}

// Also runs on each profile update through OnProfileUpdated, whereas the holdings are read again
// only on bring-in.
void TerritoryPage::RefreshCurrency() {
    for (int i = 0; i < _privateEconomyList.Count(); ++i)
        _privateEconomyList.GetItem(i)->RefreshVal();
    _privateLegionMoneyProperty.SetValue(Zarn::ProfileMgr::Get<Zarn::TeamProfile>()->Money);
}

void TerritoryPage::RefreshHoldings() {
    const auto profile = Zarn::ProfileMgr::Get<Zarn::TerritoryProfile>();
    const std::int32_t team = TeamId();
    const auto counts = LevelCounts();
    for (std::int32_t level = 1; level <= kLevels; ++level)
        counts[static_cast<std::size_t>(level - 1)]->SetValue(profile->GetOwnTerritoryCountByLev(team, level));
    _privateTotalCntProperty.SetValue(static_cast<std::int32_t>(profile->GetOwnTerritory(team).size()));
    _privateTerritoryScoreProperty.SetValue(Zarn::ProfileMgr::Get<Zarn::TeamProfile>()->TerritoryScore);
}

std::vector<std::shared_ptr<Zarn::TBGroup>> TerritoryPage::WeekGroups(std::int32_t teamId) {
    std::vector<std::shared_ptr<Zarn::TBGroup>> groups;
    // Id 0 counts as no squadron; without this test it could match a group with 0 as one of its
    // sides.
    if (!Zarn::TBGroupMgr::Exist() || teamId == 0)
        return groups;
    const std::int32_t week = Zarn::TerritoryProfile::GetThisWeekBidSeq();
    for (const auto& [id, group] : Zarn::TBGroupMgr::Inst()->TBGroups)
        if (group && group->CurSeq == week && (group->Attacker == teamId || group->Defender == teamId))
            groups.push_back(group);
    // The id breaks ties because std::ranges::sort is not stable; battles at the same time could
    // otherwise change places between rebuilds.
    std::ranges::sort(groups, [](const auto& a, const auto& b) {
        return a->BattleTime != b->BattleTime ? a->BattleTime < b->BattleTime : a->Id < b->Id;
    });
    return groups;
}

void TerritoryPage::RebuildRows() {
    const auto groups = WeekGroups(TeamId());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // The flag is not needed here: SetUp runs on reused rows too, as the group at an index may
        // have changed.
        bool created = false;
        Zarn::UIBindingHelper::GetItem(static_cast<int>(i), _privateItemList, created)->SetUp(groups[i]->Id);
    }
    const auto count = static_cast<std::int32_t>(groups.size());
    // When five groups shrink to three, the last two rows must go, because CheckCountdown reads
    // the whole list and a stale row could still count as joined.
    PageHepler::RemoveMoreoutItem(count, &_privateItemList);
    _privateArrangeCntProperty.SetValue(count);
    _privateNoBattleProperty.SetValue(count == 0);
}

void TerritoryPage::CheckCountdown() {
    std::vector<TerritoryCountdown::Row> rows;
    for (int i = 0; i < _privateItemList.Count(); ++i) {
        const auto row = _privateItemList.GetItem(i);
        rows.push_back({row->InGroup(), row->GetLeftTime()});
    }
    AbstractPage* held = _countTmPage.Get();
    const bool shown = held != nullptr && PageMgr::IsPageActive(Zarn::TBGroupMgr::kCountTimePage);
    const std::int64_t nearest = TerritoryCountdown::NearestJoined(rows);
    switch (TerritoryCountdown::Decide(nearest, held != nullptr, shown)) {
    case TerritoryCountdown::Action::Show:
        // If no page comes up, the reference stays as it was and Decide asks for it again on the
        // next frame. After a success, control goes on to SetTime, so the page gets its number in
        // the same frame.
        if (AbstractPage* page = PageMgr::ShowBlockPage(Zarn::TBGroupMgr::kCountTimePage))
            _countTmPage = engine::Ref<AbstractPage>(*page);
        break;
    case TerritoryCountdown::Action::Hide:
        PageMgr::Hide(Zarn::TBGroupMgr::kCountTimePage);
        _countTmPage.Reset();
        return;
    case TerritoryCountdown::Action::Keep:
        break;
    }
    // This also ends the Keep case without a joined battle, as kNone is far above the limit. Past
    // this point nearest is 1 to 10, so the 32-bit cast loses nothing.
    if (nearest > TerritoryCountdown::kShowWithin)
        return;
    if (auto* countdown = dynamic_cast<PopPage_TerritoryCountTime*>(_countTmPage.Get()))
        countdown->SetTime(static_cast<std::int32_t>(std::max<std::int64_t>(nearest, 0)));
}

void TerritoryPage::OnReplaceDeclare() {
    PageMgr::ShowPopPage("PopPage_ReplaceDeclare", nullptr);
}

void TerritoryPage::OnTapGoToMap() {
    // The move to the map is handed over as a callback, so it happens only when ExitTerritory runs
    // it.
    Zarn::TBUtils::ExitTerritory([] { Zarn::MapMgr::EnterMap(); });
}

void TerritoryPage::OnTapClose() {
    Zarn::TBUtils::ExitTerritory([] {
        // An existing SocialPage is returned to; without one the map is the way out.
        if (PageMgr::GetExistedPage("SocialPage") != nullptr)
            PageMgr::ShowBasePage("SocialPage");
        else
            Zarn::MapMgr::EnterMap();
    });
}

void TerritoryPage::OnTapHelp() {
    PageMgr::ShowPopPage("PopPage_TerritoryWarRule", nullptr);
}

void TerritoryPage::OnTapRegionScore() {
    BubbleManager::Inst()->Show("TerritoryPointBubble", BubbleDirection::Right, nullptr);
}

void TerritoryPage::OnTapCash() {
    auto param = PageParam::Hash("title", Zarn::LanguageManager::GetValue("LegionCash"), "msg",
                                 Zarn::LanguageManager::GetValue("TapTipLegionCash"));
    BubbleManager::Inst()->Show("GeneralBubble", BubbleDirection::Bottom, param.get());
}

void TerritoryPointBubble::OnBringIn() {
    AbstractBubble::OnBringIn();
    const auto team = Zarn::ProfileMgr::Get<Zarn::TeamProfile>();
    // Scores are read anew on each bring-in and put in parentheses, 120 becoming "(120)". Levels 1
    // to 4 fill the numbered lines and level 5 the centre one.
    _privateTerritoryIProperty.SetValue(GetFormart(team->GetTerritoryBasicScore(1)));
    _privateTerritoryIIProperty.SetValue(GetFormart(team->GetTerritoryBasicScore(2)));
    _privateTerritoryIIIProperty.SetValue(GetFormart(team->GetTerritoryBasicScore(3)));
    _privateTerritoryIVProperty.SetValue(GetFormart(team->GetTerritoryBasicScore(4)));
    _privateCenterTerritoryProperty.SetValue(GetFormart(team->GetTerritoryBasicScore(5)));
    _privateProducePointProperty.SetValue(GetFormart(team->GetTerritoryProduceScore()));
    _privateBattlePointProperty.SetValue(GetFormart(team->TerritoryFightScore));
}

} // namespace ZarnGUI
