/*
 * Runs the champions cup's base page: it takes the active season's settings, opens the tab page of
 * a stage and keeps a line that counts down to the next change. The season in cfgItem is shared by
 * the whole page and null when none is active, so OnBringIn fetches it before anything reads it.
 * Tab changes, by tap, parameter or outside call, go through SetPageIndex, while a timer refreshes
 * the stage line every second and closes the page at the season's end. The remaining taps open pop
 * pages, most of them with that same season.
 */
#include "game/league/pages/main/champions_league_page.h"

#include "game/league/board/cl_bracket.h"
#include "game/league/board/pop_page_champions_finals_competition.h"
#include "game/league/board/pop_page_champions_group_competition.h"

#include "engine/base/value_list.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_util.h"
#include "game/data/config/game_config_extensions.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/settings/choice_buttons.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/league/data/champions_league_profile.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/ui/pages/i18n/date_text.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {
namespace {

// Both names serve as keys: OnDismiss cancels the calls by the same names under which they were
// started.
constexpr const char* kPerSecond = "RefershPerSecond";
constexpr const char* kRewardNotice = "CheckSeasonReward";
constexpr float kRewardNoticeDelay = 0.2f;

using Zarn::ChampionsLeagueCfgItem;
using TimeFormatter = Zarn::TimeFormatter;

/// How far the page moves the table's times back to show them as configured: the China build
/// shows the league clock's dates as they are.
double DisplayShift() {
    return Zarn::GameConfigExtensions::IsChinaVersion() ? 0.0 : Zarn::TimeUtil::GetServerLogicZoneOffset();
}

// The shift is taken off before the day is formatted, since it can change the date: with a shift
// of 3600 seconds, half past midnight on the 5th is shown as the 4th.
std::string RuleDate(engine::DateTime at, double shift) {
    return Zarn::DateText::DayShort(at.AddSeconds(-shift));
}

std::string Left(std::int32_t seconds) {
    return TimeFormatter::FormatTime(seconds, TimeFormatter::TimeUnitType::t1);
}

} // namespace

// The tab index is the position here. Slot 0 is empty on purpose of the lookup: SetPageIndex
// treats it as a tab without a page.
const std::array<const char*, 4> ChampionsLeaguePage::TapPageName{
    "", "PopPage_ChampionsFinalization", "PopPage_ChampionsGroupCompetition", "PopPage_ChampionsFinalsCompetition"};

// The first running stage wins. In the gaps between stages none is running, and the qualifying tab
// is the fallback.
std::int32_t ChampionsLeaguePage::DefaultTab(bool inQualifying, bool inGroup, bool inFinals) {
    if (inQualifying)
        return kQualifyingTab;
    if (inGroup)
        return kGroupTab;
    if (inFinals)
        return kFinalsTab;
    return kQualifyingTab;
}

// Both ends are moved by the same shift, as in RuleDate, so the tabs and the help page give the
// same days for a stage.
std::string ChampionsLeaguePage::StageDates(engine::DateTime start, engine::DateTime end, double shift) {
    return Zarn::DateText::DayShortRange(start.AddSeconds(-shift), end.AddSeconds(-shift));
}

void ChampionsLeaguePage::OnCreate() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("ChampionsCup"));
    // The stage tabs pass the number that ends their names.
    ChoiceButtons::Bind(GetGameObject());
    PageHepler::Init(_privateEconomyList, {"gold", "diamond"});
}

void ChampionsLeaguePage::OnBringIn() {
    // The main page's chest animation waits for the main page; here it would only be lost later.
    Zarn::SGData::PopInt("newChestFlag", 0, Zarn::SGData::DataScope::Game);
    RefreshEconomy();
    // Fetched anew each time the page comes in, so a page that is kept does not go on with an
    // earlier season.
    cfgItem = Zarn::CfgDataCollection::Get<Zarn::ChampionsLeagueCfgData>()->CheckActiveSeason();
    // Without an active season the page closes before the listener and the timer are set up.
    // OnFinishBringIn tests cfgItem again for this case.
    if (!cfgItem) {
        Hide(true);
        return;
    }
    const double shift = DisplayShift();
    _privateFinalizationTimeProperty.SetValue(
        StageDates(cfgItem->Finalization.StartTime, cfgItem->Finalization.EndTime, shift));
    _privateGroupCompetitionTimeProperty.SetValue(
        StageDates(cfgItem->GroupCompetition.StartTime, cfgItem->GroupCompetition.EndTime, shift));
    _privateFinalsCompetitionTimeProperty.SetValue(
        StageDates(cfgItem->FinalsCompetition.StartTime, cfgItem->FinalsCompetition.EndTime, shift));
    // Paired with the RemoveListener in OnDismiss; the handler is bound to this page.
    Zarn::Messenger<>::AddListener("UserProfileUpdate", {this, &ChampionsLeaguePage::RefreshEconomy});
    const std::int32_t tab =
        DefaultTab(cfgItem->IsInFinalization(), cfgItem->IsInGroupCompetition(), cfgItem->IsInFinalsCompetition());
    const std::int32_t battleId = Param.TryPopGet<std::int32_t>("championsLeagueBattleId", 0);
    // An "index" given by the opener goes before the tab of the running stage. The battle id goes
    // along to the tab page, with 0 when the opener named none.
    SetPageIndex(Param.TryGet<std::int32_t>("index", tab), battleId);
    // The first call has no delay, so the stage line is filled at once and not after a second.
    InvokeRepeating(kPerSecond, 0.0f, 1.0f, [this] { RefershPerSecond(); });
}

void ChampionsLeaguePage::OnFinishBringIn() {
    AbstractPage::OnFinishBringIn();
    if (cfgItem)
        Invoke(kRewardNotice, kRewardNoticeDelay, [this] { CheckSeasonReward(); });
}

// The delayed calls and the listener all hold this page, so they are ended before the base class
// dismisses it. The reward notice may still be waiting if the page closes within its 0.2 seconds.
void ChampionsLeaguePage::OnDismiss(bool destroyed) {
    CancelInvoke(kPerSecond);
    CancelInvoke(kRewardNotice);
    Zarn::Messenger<>::RemoveListener("UserProfileUpdate", {this, &ChampionsLeaguePage::RefreshEconomy});
    AbstractPage::OnDismiss(destroyed);
}

// The notice is shown only if the local flag for this season is not set, the player has a rank of
// at least 1 and the receive state is exactly 1. The flag is only read here.
void ChampionsLeaguePage::CheckSeasonReward() {
    if (!cfgItem)
        return;
    const auto league = Zarn::ProfileMgr::Get<Zarn::ChampionsLeagueProfile>();
    if (Zarn::ProfileMgr::LocalUserProfile()->GetChampionsRwdCanReceivePopPageShow(cfgItem->SeasonId) ||
        league->SeasonRank() < 1 || league->ReceiveState() != 1)
        return;
    PageParam param;
    param.Set("seasonRank", engine::Value(league->SeasonRank()));
    param.Set("isReceive", engine::Value(true));
    PageMgr::ShowPopPage("PopPage_ChampionsRewardShow", &param);
}

void ChampionsLeaguePage::ClickButton(engine::ValueList args) {
    // No argument, or one that is no number, becomes index 0, which opens no tab page. A tap names
    // no battle, hence the second 0.
    SetPageIndex(args.Count() > 0 ? args[0].TryToInt32().value_or(0) : 0, 0);
}

void ChampionsLeaguePage::ShowQualifying() {
    // A page that exists but is not active is not steered; it is brought in again through
    // ShowBasePage, so that OnBringIn fetches the season and starts the timer.
    auto* cup = PageMgr::IsPageActive("ChampionsLeaguePage")
                    ? dynamic_cast<ChampionsLeaguePage*>(PageMgr::GetExistedPage("ChampionsLeaguePage"))
                    : nullptr;
    if (cup != nullptr)
        cup->SetPageIndex(kQualifyingTab, 0);
    else
        PageMgr::ShowBasePage("ChampionsLeaguePage", nullptr);
}

// Keeps the index even when there is no season, then stops, since the steps after that read
// cfgItem. The running-stage flags are refreshed before the tab page opens.
void ChampionsLeaguePage::SetPageIndex(std::int32_t pageIndex, std::int32_t championsLeagueBattleId) {
    _privateIndexProperty.SetValue(pageIndex);
    if (!cfgItem)
        return;
    RefreshRunningStage();
    // The range is tested before the table is read. Index 2 opens
    // "PopPage_ChampionsGroupCompetition"; -1, 0 and 4 open nothing.
    if (pageIndex < 0 || pageIndex >= static_cast<std::int32_t>(TapPageName.size()) || *TapPageName[pageIndex] == '\0')
        return;
    PageParam param;
    param.Set("cfgItem", engine::Value(cfgItem));
    param.Set("championsLeagueBattleId", engine::Value(championsLeagueBattleId));
    ShowTabPage(TapPageName[pageIndex], &param);
}

void ChampionsLeaguePage::RefreshEconomy() {
    PageHepler::RefreshVal(_privateEconomyList);
}

void ChampionsLeaguePage::RefershPerSecond() {
    // The exact end time already counts as over. Closing goes the same way as the player's own
    // tap, and the return keeps the stage line from being refreshed on a page that is leaving.
    if (!cfgItem || ChampionsLeagueCfgItem::NowTime() >= cfgItem->EndTime) {
        OnTapClose();
        return;
    }
    RefreshStageTip();
}

// Needs a season: cfgItem is read without a test, which SetPageIndex and RefershPerSecond make
// before they get here.
void ChampionsLeaguePage::RefreshRunningStage() {
    _privateIsInFinalizationProperty.SetValue(cfgItem->IsInFinalization());
    _privateInGroupCompetitionProperty.SetValue(cfgItem->IsInGroupCompetition());
    // Once the final and the third-place match are decided the season is over, as the stage line
    // and the finals' board say, though the finals' last day still runs.
    _privateInFinalsCompetitionProperty.SetValue(
        cfgItem->IsInFinalsCompetition() &&
        !PopPage_ChampionsFinalsCompetition::FinalsPlayed(Zarn::CLBracket::Records()));
}

// Walks the stages in their order and lets the first one that is still to come or still running
// write the line. If qualifying ended 10 seconds ago and the groups start in 3600, qualifying
// matches neither case and the line announces the group stage with 3600 seconds left.
void ChampionsLeaguePage::RefreshStageTip() {
    RefreshRunningStage();
    using Zarn::LanguageManager;
    const engine::DateTime now = ChampionsLeagueCfgItem::NowTime();
    const std::int32_t season = cfgItem->SeasonId;
    struct Stage {
        // A reference and not a copy, because the loop recognises the finals by comparing
        // addresses with cfgItem's own entry.
        const Zarn::ChampionsLeagueCfgTimeItem& time;
        const char* name;
    };
    const Stage stages[] = {{cfgItem->Finalization, "KnockOutStage"},
                            {cfgItem->GroupCompetition, "GroupStage"},
                            {cfgItem->FinalsCompetition, "FinalsStage"}};
    for (const Stage& stage : stages) {
        // The cast cuts off fractions: with 0.4 seconds to go the value is 0, and the stage
        // already counts as started. The end is treated the same way, so the line does not show a
        // countdown of zero for a stage.
        const auto untilStart = static_cast<std::int32_t>((stage.time.StartTime - now).TotalSeconds());
        const auto untilEnd = static_cast<std::int32_t>((stage.time.EndTime - now).TotalSeconds());
        if (untilStart > 0) {
            _privateStageTipProperty.SetValue(LanguageManager::GetValue(
                "ChampionsStageNext", season, LanguageManager::GetValue(stage.name), Left(untilStart)));
            return;
        }
        // Once the final and the third-place match are decided, the season is over, as the finals'
        // board says, though its last day still runs.
        if (untilEnd > 0 && &stage.time == &cfgItem->FinalsCompetition &&
            PopPage_ChampionsFinalsCompetition::FinalsPlayed(Zarn::CLBracket::Records()))
            break;
        // Reached only when the stage has started, as the test above returns for one still to
        // come.
        if (untilEnd > 0) {
            _privateStageTipProperty.SetValue(LanguageManager::GetValue(
                "ChampionsStageNow", season, LanguageManager::GetValue(stage.name), Left(untilEnd)));
            return;
        }
    }
    // Reached when all three stages have ended, or by the break above once the finals are played;
    // the countdown then runs to the end of the season.
    const auto untilEnd = static_cast<std::int32_t>((cfgItem->EndTime - now).TotalSeconds());
    _privateStageTipProperty.SetValue(LanguageManager::GetValue("ChampionsStageOver", season, Left(untilEnd)));
}

void ChampionsLeaguePage::OnTapSchedule() {
    PageParam param;
    // The pop page gets the season this page holds, so both speak of the same one; the hall of
    // fame and rank pages are opened likewise.
    param.Set("cfgItem", engine::Value(cfgItem));
    PageMgr::ShowPopPage("PopPage_ChampionsSchedule", &param);
}

void ChampionsLeaguePage::OnTapHallOfFame() {
    PageParam param;
    param.Set("cfgItem", engine::Value(cfgItem));
    PageMgr::ShowPopPage("PopPage_ChampionsHistory", &param);
}

void ChampionsLeaguePage::OnTapRank() {
    PageParam param;
    param.Set("cfgItem", engine::Value(cfgItem));
    PageMgr::ShowPopPage("PopPage_ChampionsRank", &param);
}

void ChampionsLeaguePage::OnTapRewardPreview() {
    PageMgr::ShowPopPage("PopPage_ChampionsRankRwd");
}

void ChampionsLeaguePage::OnTapHonor() {
    PageMgr::ShowPopPage("PopPage_ChampionsHonour");
}

void ChampionsLeaguePage::OnTapStake() {
    if (!cfgItem)
        return;
    // Only the running qualifying stage keeps the stakes closed, with a tip in place of the page.
    // In the gaps between stages and in the later ones the page opens.
    if (cfgItem->IsInFinalization()) {
        TipsMgr::Inst()->Create("GuessWinnerTip", engine::Color::Clear());
        return;
    }
    PageParam param;
    param.Set("cfgItem", engine::Value(cfgItem));
    PageMgr::ShowPopPage("PopPage_ChampionsStake", &param);
}

void ChampionsLeaguePage::OnTapHelp() {
    if (!cfgItem)
        return;
    using Zarn::LanguageManager;
    const double shift = DisplayShift();
    const ChampionsLeagueCfgItem& s = *cfgItem;
    // Both texts take the same arguments in the same order: the season number, the start and end
    // of the season, then the start and end of each stage. A change of this order has to be made
    // in both texts.
    const std::string seasonText = LanguageManager::GetValue(
        Zarn::GameConfigExtensions::IsChinaVersion() ? "ChampionsCupTimeIntro" : "ChampionsCupTimeIntro_Global",
        s.SeasonId, RuleDate(s.StartTime, shift), RuleDate(s.EndTime, shift), RuleDate(s.Finalization.StartTime, shift),
        RuleDate(s.Finalization.EndTime, shift), RuleDate(s.GroupCompetition.StartTime, shift),
        RuleDate(s.GroupCompetition.EndTime, shift), RuleDate(s.FinalsCompetition.StartTime, shift),
        RuleDate(s.FinalsCompetition.EndTime, shift));
    const std::string category(Zarn::PlaneCategoryName(static_cast<Zarn::PlaneCategory>(s.MaxUsePlaneCategory)));
    // The list alternates heading and body, so entries must be added in pairs: the season, the
    // match rules and the four pairs of the loop make 12 entries.
    engine::ValueList data;
    data.Add(engine::Value(std::string("SeasonTime")));
    // Bodies with arguments are filled in here, as a bare key could not carry the dates or the
    // plane category; the loop's texts need none and go in as keys.
    data.Add(engine::Value(seasonText));
    data.Add(engine::Value(std::string("ChampionsCupMatchRules")));
    data.Add(engine::Value(LanguageManager::GetValue("ChampionsCupMatchRulesIntro", category)));
    for (const char* text : {"KnockOutTitle", "KnockOutIntro", "GroupMatchTitle", "GroupMatchIntro", "FinalMatchTitle",
                             "FinalMatchIntro", "ChampionsCupRewards", "ChampionsCupRewardsIntro"})
        data.Add(engine::Value(std::string(text)));
    PageHepler::ShowInfoPageWithTitle(LanguageManager::GetValue("ChampionsCup"), data);
}

void ChampionsLeaguePage::OnTapClose() {
    // The cup can be open without a main page beneath it, and then there is none to return to, so
    // one is opened. The timer comes here too when the season ends.
    if (PageMgr::GetExistedPage("MainPage") != nullptr)
        PageMgr::ReturnPage();
    else
        PageMgr::ShowBasePage("MainPage");
    // Leaving the cup forgets the group the board showed last.
    if (auto* board = dynamic_cast<PopPage_ChampionsGroupCompetition*>(
            PageMgr::GetExistedPage("PopPage_ChampionsGroupCompetition")))
        board->_cacheIndex = 0;
}

} // namespace ZarnGUI
