/*
 * Runs two linked pages of the cup's qualifying stage. The first finds its season item, then
 * recomputes score, rank, window state and times once a second from the league profile and that
 * item. Its _tapChallenge trusts the tap flag those ticks keep and hands season item, title and
 * mode to the second page as parameters. The second reads the chosen plane from the local user
 * profile, refreshes it on the "ConfirmChoosePlane" message, and ends in CLGroupMgr::Challenge
 * once its checks pass. Both start a repeating call on bring-in and must cancel it by the same
 * name on dismissal.
 */
#include "game/league/pages/qualifying/pop_page_champions_finalization.h"

#include "engine/base/value_list.h"
#include "game/battle/modes/game_mode.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_formatter.h"
#include "game/data/config/game_config_extensions.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/league/data/champions_league_profile.h"
#include "game/league/groups/cl_group_mgr.h"
#include "game/missions/act_mode.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_profile.h"
#include "game/season/season_manual_profile.h"
#include "game/tutorial/tutorial_mgr.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {
namespace {

// Both pages start and cancel their one-second call by this name, so the two uses must stay
// identical.
constexpr const char* kPerSecond = "RefershPerSecond";
constexpr const char* kChoosePlane = "ChoosePlane";
constexpr const char* kChallengePage = "PopPage_ChampionsFinalizationChallenge";
constexpr const char* kWindowTimeColour = "#ffffff";

using Zarn::LanguageManager;

std::string Left(std::int32_t seconds) {
    return Zarn::TimeFormatter::FormatTime(seconds, Zarn::TimeFormatter::TimeUnitType::t1);
}

std::shared_ptr<Zarn::ChampionsLeagueProfile> League() {
    return Zarn::ProfileMgr::Get<Zarn::ChampionsLeagueProfile>();
}

void Tip(const std::string& key, const std::vector<std::string>& args = {}) {
    TipsMgr::Inst()->Create(key, engine::Color::Clear(), args);
}

// Rank 0 stands for a player without a place and gives the "NotListed" text instead of a number.
std::string RankText(std::int32_t rank) {
    return rank != 0 ? LanguageManager::GetValue("RankingNumber", rank) : LanguageManager::GetValue("NotListed");
}

} // namespace

void PopPage_ChampionsFinalization::OnCreate() {
    _privateIsGlobalProperty.SetValue(!Zarn::GameConfigExtensions::IsChinaVersion());
}

// A season item passed by the caller wins; without one the active season is looked up. If neither
// exists the method leaves before the timer starts, so the page stays without a tick, and the
// other methods test cfgItem themselves.
void PopPage_ChampionsFinalization::OnBringIn() {
    cfgItem = Param.TryGet<std::shared_ptr<Zarn::ChampionsLeagueCfgItem>>("cfgItem", nullptr);
    if (!cfgItem)
        cfgItem = Zarn::CfgDataCollection::Get<Zarn::ChampionsLeagueCfgData>()->CheckActiveSeason();
    if (!cfgItem)
        return;
    _privateSeasonTitleProperty.SetValue(LanguageManager::GetValue("ChampionsCupKnockOut", cfgItem->SeasonId));
    InvokeRepeating(kPerSecond, 0.0f, 1.0f, [this] { RefershPerSecond(); });
}

void PopPage_ChampionsFinalization::OnFinishBringIn() {
    AbstractPage::OnFinishBringIn();
    // Back from a qualifying battle, the challenge opens again while the player may fight on.
    if (Zarn::SGData::PopBool("ChampionsFromBeBattle", false, Zarn::SGData::DataScope::Game)) {
        // IsInFinalizationBattleTime needs a variable to write the remaining seconds to; the value
        // is not used here, only the yes or no answer.
        std::int32_t left = 0;
        const auto league = League();
        // _tapChallenge reads the tap flag, so it is worked out here first rather than left to
        // whichever tick ran last. With a loss limit of 3, two losses leave the flag true and a
        // third clears it.
        if (cfgItem && cfgItem->IsInFinalizationBattleTime(left, league->TodayJoinedBattleIndex()))
            _privateCanTapChallengeProperty.SetValue(league->TodayLoseCnt() <
                                                     Zarn::ChampionsLeagueProfile::kDailyLossLimit);
        // False keeps the automatic reopening quiet: a player below the level limit or out of
        // chances sees no tip he did not ask for.
        _tapChallenge(false);
    }
    // Set once, when the bring-in finishes; the opposite flag,
    // _privateOutOfChampionsFinalizationProperty, is the one the tick keeps up to date.
    _privateInChampionsFinalizationProperty.SetValue(cfgItem && cfgItem->IsInFinalization());
}

void PopPage_ChampionsFinalization::OnDismiss(bool destroyed) {
    CancelInvoke(kPerSecond);
    AbstractPage::OnDismiss(destroyed);
}

// Works through three cases: the stage is not running, a battle window is open, or the player
// waits for the next window. The tap flag is set in each of them, which is what lets _tapChallenge
// rely on it.
void PopPage_ChampionsFinalization::RefershPerSecond() {
    if (!cfgItem)
        return;
    const auto league = League();
    _privateSeasonScoreProperty.SetValue(league->TotalScore());
    _privateSeasonRankProperty.SetValue(RankText(league->FinalizationRank()));
    // Outside the stage the window text is emptied and the tap flag cleared before returning, so
    // nothing from an earlier tick still invites a challenge.
    if (!cfgItem->IsInFinalization()) {
        _privateSeasonTimeProperty.SetValue(LanguageManager::GetValue("KnockOutIsOver"));
        _privateBattleLeftTimeProperty.SetValue({});
        _privateCanTapChallengeProperty.SetValue(false);
        _privateOutOfChampionsFinalizationProperty.SetValue(true);
        return;
    }
    // Cleared first because the stage runs; the branch without a next window below may set it
    // again, so this line has to stay ahead of it.
    _privateOutOfChampionsFinalizationProperty.SetValue(false);
    std::int32_t left = 0;
    // The index of the battle window already joined today goes into the check, so the answer
    // depends on the player's own progress as well as on the clock. When it is true, left holds
    // the seconds shown in the progress text.
    if (cfgItem->IsInFinalizationBattleTime(left, league->TodayJoinedBattleIndex())) {
        _privateCanTapChallengeProperty.SetValue(league->TodayLoseCnt() <
                                                 Zarn::ChampionsLeagueProfile::kDailyLossLimit);
        _privateBattleLeftTimeProperty.SetValue(LanguageManager::GetValue("KnockOutInProgress", Left(left)));
    } else {
        _privateCanTapChallengeProperty.SetValue(false);
        const std::int32_t next = cfgItem->GetNextFinalizationBattleLeftTime(league->TodayJoinedBattleIndex());
        // A wait below one second counts as no further window: 0 marks the player as out of the
        // stage, while 90 shows a countdown of 90 seconds.
        if (next < 1)
            _privateOutOfChampionsFinalizationProperty.SetValue(true);
        else
            _privateBattleLeftTimeProperty.SetValue(LanguageManager::GetValue("ChallengeStartsIn", Left(next)));
    }
    _privateSeasonTimeProperty.SetValue(
        LanguageManager::GetValue("KnockOutEndsIn", Left(cfgItem->GetFinalizationLeftTime())));
}

// Checks run from the general to the particular: season, level, then the tap flag. The flag is at
// most about a second old, as the tick refreshes it, so a window that has just closed may still
// open the challenge page, which checks the time again by itself.
void PopPage_ChampionsFinalization::_tapChallenge(bool showTips) {
    // Only a negative time stops here. At exactly 0 seconds the call goes on and the flag decides.
    if (!cfgItem || cfgItem->GetFinalizationLeftTime() < 0)
        return;
    const std::int32_t limit = Zarn::CfgDataCollection::GetMiscCfgData()->ChampionsLeagueLevelLimit();
    // The limit itself is enough: with a limit of 20, level 19 is turned away and level 20 passes.
    if (Zarn::UserProfile::Inst().Level() < limit) {
        if (showTips)
            Tip("ChampionsCupUnlockCond", {std::to_string(limit)});
        return;
    }
    if (CanTapChallenge()) {
        // The challenge page reads these same three keys in its OnBringIn and falls back to
        // defaults for a missing one, so a renamed key would not fail loudly.
        PageParam param;
        param.Set("cfgItem", engine::Value(cfgItem));
        param.Set("title", SeasonTitle());
        param.Set("gameMode", kQualifyingMode);
        PageMgr::ShowPopPage(kChallengePage, &param);
        return;
    }
    // The flag is false for two reasons, and the loss count tells them apart. With a limit of 3,
    // three losses exceed 2 and give the used-up text; fewer mean that no window is open.
    if (showTips)
        Tip(League()->TodayLoseCnt() > Zarn::ChampionsLeagueProfile::kDailyLossLimit - 1 ? "TodayChallengeChanceUsedUp"
                                                                                         : "ChallengeNotStart");
}

void PopPage_ChampionsFinalizationChallenge::OnCreate() {}

// The parameters are read before anything else because CategoryName needs cfgItem and Refresh
// needs curGameMode. Unlike the qualifying page, this one does not look up the active season when
// cfgItem is absent; its tick then marks the window as ended.
void PopPage_ChampionsFinalizationChallenge::OnBringIn() {
    _privateTopIconProperty.SetValue("Play-inRround_TopBg");
    cfgItem = Param.TryGet<std::shared_ptr<Zarn::ChampionsLeagueCfgItem>>("cfgItem", nullptr);
    _privateTitleProperty.SetValue(Param.TryGet<std::string>("title", ""));
    curGameMode = Param.TryGet<std::int32_t>("gameMode", 0);
    _privateDesProperty.SetValue(LanguageManager::GetValue("ChallengeRuleTip", CategoryName()));
    // The same words for the planes that may fly as the match screen's.
    _privatePlaneRequireTipProperty.SetValue(
        LanguageManager::GetValue("KnockOutUsePlaneTip", CategoryName(),
                                  std::string(Zarn::PlaneCategoryName(Zarn::PlaneCategory::C)), CategoryName()));
    const auto league = League();
    _privateCurWinProperty.SetValue(league->TodayWinCnt());
    _privateMaxFaiProperty.SetValue(kMaxLosses);
    _privateCurFaiProperty.SetValue(league->TodayLoseCnt());
    InvokeRepeating(kPerSecond, 0.0f, 1.0f, [this] { RefershPerSecond(); });
    Refresh();
    Zarn::Messenger<>::AddListener("ConfirmChoosePlane",
                                   {this, &PopPage_ChampionsFinalizationChallenge::OnConfirmChoosePlane});
}

// Undoes what OnBringIn and Refresh started. The delayed plane chooser is cancelled too, or it
// could open after the player has left, and the listener is removed with the same object and
// method pair it was added with.
void PopPage_ChampionsFinalizationChallenge::OnDismiss(bool destroyed) {
    CancelInvoke(kPerSecond);
    CancelInvoke(kChoosePlane);
    Zarn::Messenger<>::RemoveListener("ConfirmChoosePlane",
                                      {this, &PopPage_ChampionsFinalizationChallenge::OnConfirmChoosePlane});
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_ChampionsFinalizationChallenge::OnRefresh() {
    Refresh();
}

// Without a season item the category falls back to 0, the same fallback OnTapChoosePlane and
// OnTapFight use, so text and checks agree.
std::string PopPage_ChampionsFinalizationChallenge::CategoryName() const {
    const std::int32_t category = cfgItem ? cfgItem->MaxUsePlaneCategory : 0;
    return std::string(Zarn::PlaneCategoryName(static_cast<Zarn::PlaneCategory>(category)));
}

// The only place that changes curChoosedPlane; it rereads the profile instead of taking a plane
// from the chooser. If none is stored, the chooser is scheduled after kChoosePlaneDelay, half a
// second, and the name shown is empty.
void PopPage_ChampionsFinalizationChallenge::Refresh() {
    curChoosedPlane = Zarn::ProfileMgr::LocalUserProfile()->GetChoosePlane_ChampionsLeague(curGameMode, true);
    if (curChoosedPlane.empty())
        Invoke(kChoosePlane, kChoosePlaneDelay, [this] { OnTapChoosePlane(); });
    _privatePlaneNameProperty.SetValue(curChoosedPlane.empty() ? std::string()
                                                               : Zarn::LocalizeUtils::GetPlaneName(curChoosedPlane));
}

// The window counts as open only while both the stage and a battle window run. OnTapFight reads
// the resulting IsEnd flag, so this tick also governs whether a match may start.
void PopPage_ChampionsFinalizationChallenge::RefershPerSecond() {
    std::int32_t left = 0;
    if (cfgItem && cfgItem->IsInFinalization() &&
        cfgItem->IsInFinalizationBattleTime(left, League()->TodayJoinedBattleIndex())) {
        _privateIsEndProperty.SetValue(false);
        _privateLeftTimeProperty.SetValue(Zarn::LocalizeUtils::FormatStringHighlight(Left(left), kWindowTimeColour));
        return;
    }
    _privateIsEndProperty.SetValue(true);
}

void PopPage_ChampionsFinalizationChallenge::OnTapChoosePlane() {
    const std::int32_t mode = curGameMode;
    const std::int32_t category = cfgItem ? cfgItem->MaxUsePlaneCategory : 0;
    // The callback captures the mode by value and not the page, so it can run after the page is
    // gone. It only stores the plane; the page shows it at its next Refresh. An empty name leaves
    // the stored choice as it was.
    PageHepler::ChoosePlane(static_cast<Zarn::GameMode>(mode), Zarn::ActMode::None,
                            static_cast<Zarn::PlaneCategory>(category), curChoosedPlane, [mode](std::string plane) {
                                if (!plane.empty())
                                    Zarn::ProfileMgr::LocalUserProfile()->SetChoosePlane_ChampionsLeague(mode, plane);
                            });
}

// Each check returns on its own, and Challenge is reached only when all have passed. The plane is
// checked for being chosen and usable before the time and the day's chances, so a player with an
// unusable plane is sent to the chooser first.
void PopPage_ChampionsFinalizationChallenge::OnTapFight() {
    if (PageMgr::IsPageActive("PopPage_Versus") || !PageHepler::CheckReputation())
        return;
    if (curChoosedPlane.empty()) {
        Tip("ChoosePlaneFirst");
        return;
    }
    // A stored plane may no longer be usable, for instance when a trial has run out. Only a trial
    // plane gets the tip, but the chooser opens in both cases.
    if (!Zarn::ProfileMgr::PlaneProfile()->IsPlaneUsable(curChoosedPlane)) {
        if (Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>()->IsExperiencePlane(curChoosedPlane))
            Tip("TestFeaturedPlaneEndedMsg", {Zarn::LocalizeUtils::GetPlaneName(curChoosedPlane)});
        OnTapChoosePlane();
        return;
    }
    if (IsEnd() || !League()->CanChampionsLeagueMatch()) {
        Tip("TodayChallengeEnded");
        return;
    }
    Zarn::TutorialMgr::StopWork(true);
    const auto category = Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneCategory(curChoosedPlane);
    // The season's highest category is itself allowed: with a maximum of 3, a plane of category 3
    // goes on and one of category 4 is refused.
    if (static_cast<std::int32_t>(category) > (cfgItem ? cfgItem->MaxUsePlaneCategory : 0)) {
        Tip("PlaneAvailable", {CategoryName()});
        return;
    }
    // Matched with this plane; the versus page follows the match group, or the failure is told.
    Zarn::CLGroupMgr::Challenge(curGameMode, curChoosedPlane);
}

void PopPage_ChampionsFinalizationChallenge::OnTapInfo() {
    const std::int32_t season = cfgItem ? cfgItem->SeasonId : 0;
    // The list alternates heading and text. The first rule's text is localized here because it
    // takes the season and categories as arguments; the other entries are handed over as bare
    // keys.
    engine::ValueList data;
    data.Add(engine::Value(std::string("KnockOutMatchRule")));
    data.Add(engine::Value(LanguageManager::GetValue("KnockOutMatchRuleIntro", season, CategoryName(),
                                                     std::string(Zarn::PlaneCategoryName(Zarn::PlaneCategory::C)),
                                                     CategoryName())));
    data.Add(engine::Value(std::string("KnockOutScoreRule")));
    data.Add(engine::Value(std::string("KnockOutScoreRuleMsg")));
    PageHepler::ShowInfoPageWithTitle(LanguageManager::GetValue("KnockOutRulesTitle"), data);
}

} // namespace ZarnGUI
