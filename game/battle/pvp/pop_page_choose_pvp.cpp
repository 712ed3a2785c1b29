/*
 * Lets the player choose a versus mode and sends the choice on to matchmaking. Bringing the page
 * in fills the bound properties from the player's level and medal profile, then works out whether
 * a stage reward can be claimed. A tap on a mode checks the level again: a locked mode opens the
 * lock page, an open one hides this page and asks for a group. When the match request succeeds,
 * the versus page is shown in its place. The stage found by the reward check is kept in
 * CurrentStage and later tells the leaderboard which rank to focus.
 */
#include "game/battle/pvp/pop_page_choose_pvp.h"

#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/season/league_medal_stage_reward_cfg_data.h"
#include "game/season/medal_profile.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/tutorial/hangar/hangar_guider.h"
#include "game/tutorial/tutorial_mgr.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"

#include <algorithm>

namespace ZarnGUI {

namespace {

using Zarn::GameFuncMgr;
using Zarn::LanguageManager;

// Read afresh by Refresh and by each mode tap, so a tap is judged by the level of that moment and
// not by what the icons showed.
std::int32_t PlayerLevel() {
    return Zarn::UserProfile::Inst().Level();
}

} // namespace

void PopPage_ChoosePvp::OnCreate() {
    _privateTitleProperty.SetValue(LanguageManager::GetValue("PVP"));
}

// The reward check is not part of Refresh: a caller that uses Refresh alone keeps the old
// CurrentStage and reward flag.
void PopPage_ChoosePvp::OnBringIn() {
    Refresh();
    CalCanReceiveReward();
}

void PopPage_ChoosePvp::OnFinishDismiss(bool destroyed) {
    AbstractPage::OnFinishDismiss(destroyed);
    // This tutorial step ends when the page has gone, whichever way it was closed. Exist is asked
    // first, and in other steps nothing is completed.
    if (Zarn::HangarGuider::Exist() && Zarn::HangarGuider::Inst()->CurStateIs(Zarn::TutorialStep::VS_4_02))
        Zarn::HangarGuider::Inst()->CompleteCurrentState();
}

void PopPage_ChoosePvp::Refresh() {
    RefreshRankInfo();
    const std::int32_t level = PlayerLevel();
    const bool open2 = GameFuncMgr::IsPvp2Opened(level);
    const bool open4 = GameFuncMgr::IsPvp4Opened(level);
    // A gray icon is only a picture: the tap handler still answers and explains the lock.
    _privateBtnSprite_2v2Property.SetValue(open2 ? "Icon_2v2" : "Icon_2v2_gray");
    _privateBtnSprite_4v4Property.SetValue(open4 ? "Icon_4v4" : "Icon_4v4_gray");
    // Both lock hints read the one text, each with its own level.
    _privateLockedHint_2v2Property.SetValue(
        open2 ? std::string() : LanguageManager::GetValue("Lockhint_2V2", GameFuncMgr::Pvp2Limit()));
    _privateLockedHint_4v4Property.SetValue(
        open4 ? std::string() : LanguageManager::GetValue("Lockhint_2V2", GameFuncMgr::Pvp4Limit()));
    auto local = Zarn::ProfileMgr::LocalUserProfile();
    // The marks are only ever set here, never cleared. A mode that is still locked is left
    // unmarked, so it gets its mark on the first refresh after the level opens it.
    if (GameFuncMgr::IsPvp1Opened(level))
        local->SetIsChecked1v1(true);
    if (open2)
        local->SetIsChecked2v2(true);
    if (open4)
        local->SetIsChecked4v4(true);
}

void PopPage_ChoosePvp::RefreshRankInfo() {
    const auto medal = Zarn::ProfileMgr::Get<Zarn::MedalProfile>();
    _privateMedalProperty.SetValue(medal->GetCurrentSeasonMedal());
    // One rank drives the badge, the rank text and the league title, but only the badge also needs
    // a running season. With rank 3 outside a season the badge is hidden while the league title is
    // still filled; with rank 0 both are absent.
    const std::int32_t rank = medal->GetMilitaryRank();
    // Below the first rank there is no rank badge to draw (an empty picture shows white).
    _privateHasMilitaryProperty.SetValue(medal->IsInSeason() && rank > 0);
    _privateRankIconProperty.SetValue(Zarn::UIDataUtils::GetRankSprite(rank));
    _privateMilitaryStrProperty.SetValue(Zarn::LocalizeUtils::GetMilitaryRank(rank));
    // An unranked pilot has no league title to show under "Unranked".
    _privateLeagueNameProperty.SetValue(rank > 0 ? Zarn::LocalizeUtils::GetLeagueTitle(rank) : std::string());
}

void PopPage_ChoosePvp::CalCanReceiveReward() {
    const auto medal = Zarn::ProfileMgr::Get<Zarn::MedalProfile>();
    // Must run before OnTapReceiveReward, which reads this stage; until then it stays at 0.
    CurrentStage = medal->GetMinStageHasReward();
    const auto items =
        Zarn::CfgDataCollection::GetTextCfg<Zarn::LeagueMedalStageRewardCfgData>()->GetDisplayRewardItemInStage(
            CurrentStage);
    // The season's best count decides, not the current one shown on the page, so medals lost later
    // do not withdraw a reward already reached. With a best of 120 and items needing 100 and 150,
    // the first is enough for true; a stage with no items gives false.
    const std::int32_t best = medal->GetCurrentSeasonMaxMedal();
    _privateCanReceiveRewardProperty.SetValue(
        std::ranges::any_of(items, [best](const auto& item) { return item.needMedal <= best; }));
}

void PopPage_ChoosePvp::OnTapReceiveReward() {
    // The stage may lie beyond the last rank, which the leaderboard could not focus. Stage 12 with
    // a highest rank of 10 would focus 10.
    const std::int32_t stage =
        std::min(CurrentStage, Zarn::CfgDataCollection::GetTextCfg<Zarn::RankEtcCfgData>()->MaxRank());
    PageParam param;
    param.Set("focusRank", engine::Value(stage));
    PageMgr::ShowPopTabPage("PopPage_LeaderboardPage", "Leaderboard_MyRank", &param);
}

void PopPage_ChoosePvp::OnTapTipMedal() {
    PageParam param;
    param.Set("title", engine::Value(LanguageManager::GetValue("Medal")));
    param.Set("msg", engine::Value(LanguageManager::GetValue(
                         "TapTipMedal", Zarn::ProfileMgr::Get<Zarn::MedalProfile>()->GetCurrentSeasonMaxMedal())));
    // Without a bubble manager the tap simply shows nothing.
    if (BubbleManager* bubbles = BubbleManager::Inst())
        bubbles->Show("GeneralBubble", BubbleDirection::Bottom, &param);
}

// The limit is put into the unlock message, and introKey picks the text that introduces the mode,
// so the three modes share one lock page.
void PopPage_ChoosePvp::ShowLock(std::int32_t limit, const char* introKey) {
    PageParam param;
    param.Set("title", engine::Value(LanguageManager::GetValue("PVP")));
    param.Set("msg", engine::Value(LanguageManager::GetValue("UnlockAtPlayerLevel", limit)));
    param.Set("icon", engine::Value(std::string("Bottom_Icon_Fight")));
    param.Set("hint", engine::Value(LanguageManager::GetValue(introKey)));
    PageMgr::ShowPopPage("PopPage_Lock", &param);
}

void PopPage_ChoosePvp::OnTap1v1() {
    if (!GameFuncMgr::IsPvp1Opened(PlayerLevel())) {
        ShowLock(GameFuncMgr::Pvp1Limit(), "Intro1v1Func");
        return;
    }
    // Off the way back too: leaving the versus page returns to the hangar.
    PageMgr::Hide(kPageName, true, true);
    OnTapVersus1V1();
}

void PopPage_ChoosePvp::OnTap2v2() {
    if (!GameFuncMgr::IsPvp2Opened(PlayerLevel())) {
        ShowLock(GameFuncMgr::Pvp2Limit(), "Intro2v2Func");
        return;
    }
    // Hidden only after the level check: a locked mode leaves this page up beneath its lock page.
    PageMgr::Hide(kPageName, true, true);
    OnTapVersus2V2();
}

void PopPage_ChoosePvp::OnTap4v4() {
    if (!GameFuncMgr::IsPvp4Opened(PlayerLevel())) {
        ShowLock(GameFuncMgr::Pvp4Limit(), "Intro4v4Func");
        return;
    }
    PageMgr::Hide(kPageName, true, true);
    OnTapVersus4V4();
}

// The argument is a mode number, not a team size: 3 stands for four a side. The method is static
// and its callback captures nothing, so the answer may arrive after the page has been hidden or
// destroyed.
void PopPage_ChoosePvp::EnterPvpGame(std::int32_t pvpMode) {
    Zarn::TutorialMgr::StopWork(true);
    Zarn::Realtime::GroupMgr::GroupAutoMatch(pvpMode, 0, 0, false, true, std::string(), std::string())
        .Then([](const engine::Task<Zarn::Realtime::CommandResult>& done) {
            if (done.Result().Success()) {
                PageParam param;
                // The versus page reads this flag when it comes in; there it makes Cancel leave
                // the group instead of only cancelling the match.
                param.Set("AutoStart", engine::Value(true));
                PageMgr::ShowBasePage("PopPage_Versus", &param);
            } else {
                // Only the match failed: the player stays signed in and may ask again.
                DialogPage::Show("ConnectFailed", "ServersNoAnswerMsg", "", "Ok");
            }
        });
}

} // namespace ZarnGUI
