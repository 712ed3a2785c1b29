/*
 * Drives the common part of a result page: it publishes the outcome and the hints, reveals the
 * reward views in turn, and leads the player back out of the battle. OnRefresh fills the
 * properties and starts Reveal, which waits for the server's answer and the reward views before it
 * runs their tweens. A tap on the menu completes the rewards and starts ReturnToHangar, which
 * waits until the flow lets the player go. The routines share the list of animators and the flags
 * for the reveal and the menu button, and FinishAnimation stops whatever routine the page is
 * running.
 */
#include "game/battle/result/pop_page_game_over_page.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/battle/field/battle_manager.h"
#include "game/battle/field/level3.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/result/fight_finish_page_controller.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/battle/result/tween_game_result_reward_item.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace ZarnGUI {

namespace {

constexpr engine::Color kWinColor{193.0f / 255.0f, 239.0f / 255.0f, 114.0f / 255.0f, 1.0f};
constexpr engine::Color kFailColor{1.0f, 136.0f / 255.0f, 105.0f / 255.0f, 1.0f};

using FailHint = PopPage_GameOverPage::FailHint;
constexpr FailHint kDodge{"Icon_Avoid", "BattleEndHelp_1", "BattleEndHelpMsg_1"};
constexpr FailHint kWeapons{"Icon_Change_Weapons", "BattleEndHelp_2", "BattleEndHelpMsg_2"};
constexpr FailHint kRefit{"Icon_RefitPlane", "BattleEndHelp_3", "BattleEndHelpMsg_3"};
constexpr FailHint kHeight{"Icon_KeepHeight", "BattleEndHelp_4", "BattleEndHelpMsg_4"};

} // namespace

std::vector<PopPage_GameOverPage::FailHint> PopPage_GameOverPage::FailHints(bool crashed,
                                                                            Zarn::FightStatusDataMgr::LossCause cause) {
    using Cause = Zarn::FightStatusDataMgr::LossCause;
    // The order decides: giving up comes before a crash, so a surrendered battle has no hints even
    // if the plane crashed, and a crash comes before the clock.
    if (cause == Cause::Surrendered)
        return {};
    if (crashed)
        return {kHeight, kRefit};
    if (cause == Cause::TimeUp)
        return {kWeapons, kRefit};
    return {kDodge, kWeapons, kRefit};
}

bool PopPage_GameOverPage::IsBattleOver() {
    // Exist() is asked first so that Inst() is not reached without a manager.
    return Zarn::BattleManager::Exist() && Zarn::BattleManager::Inst()->IsFinished();
}

void PopPage_GameOverPage::OnBringIn() {
    _privateMenuBtnTxtProperty.SetValue(Zarn::LanguageManager::GetValue("Return"));
    OnRefresh();
}

void PopPage_GameOverPage::OnRefresh() {
    // Before the end of the battle just these two flags are cleared; the other properties keep
    // their values and no reveal starts.
    if (!IsBattleOver()) {
        _privateResultVisibleProperty.SetValue(false);
        _privateShowHelpProperty.SetValue(false);
        return;
    }
    const Zarn::GameResult result = Zarn::FightStatusDataMgr::GameResult();
    _privateResultVisibleProperty.SetValue(true);
    _privateVictoryVisibleProperty.SetValue(result == Zarn::GameResult::Win);
    // This mode is tested after a win but before Planish, so a battle in it that was not won reads
    // "GAMEOVER" whichever way it ended, unless its family names the outcome itself.
    constexpr int kMapComplete = 351;
    // A class challenge or a versus battle names its outcome in the words of its family's banner.
    const std::string key = Zarn::FightFinishPageController::NamesTheOutcome(Zarn::BattleContext::GameMode())
                                ? Zarn::FightFinishPageController::BannerTextKey(
                                      Zarn::BattleContext::GameMode(), Zarn::FightStatusDataMgr::GameMode(), result)
                            : result == Zarn::GameResult::Win ? "Result_MapComplete"
                            : static_cast<int>(Zarn::FightStatusDataMgr::GameMode()) == kMapComplete ? "GAMEOVER"
                            : result == Zarn::GameResult::Planish                                    ? "Result_Planish"
                                                                  : "Result_MapFailed";
    _privateResultProperty.SetValue(Zarn::LanguageManager::GetValue(key));
    _privateResultColorProperty.SetValue(result == Zarn::GameResult::Win ? kWinColor : kFailColor);
    // FailHints is not told the result, so it returns hints after a win too; keeping them off a
    // won page is up to CanShowFailHelp.
    const auto hints = FailHints(Zarn::FightStatusDataMgr::PlayerCrashed(), Zarn::FightStatusDataMgr::LostBy());
    const bool help = CanShowFailHelp() && !hints.empty();
    _privateShowHelpProperty.SetValue(help);
    if (help) {
        for (int i = 0; i < static_cast<int>(hints.size()); ++i) {
            const auto item = Zarn::UIBindingHelper::GetItem(i, _privateFailHelpList);
            item->SetIcon(hints[i].icon);
            item->SetLabel(Zarn::LanguageManager::GetValue(hints[i].label));
            // contentKey receives the looked-up text here, not the key.
            item->contentKey = Zarn::LanguageManager::GetValue(hints[i].message);
        }
        // Rows left from a longer list are removed from the back, so that a removal does not shift
        // an index still to come. Going from three hints to two removes index 2.
        for (int i = _privateFailHelpList.Count() - 1; i >= static_cast<int>(hints.size()); --i)
            _privateFailHelpList.Remove(i);
    }
    // The derived pages fill their rewards after this method returns; the delay at the start of
    // Reveal leaves them time to do so before the views are collected.
    StartRoutine(Reveal());
}

engine::Routine PopPage_GameOverPage::Reveal() {
    _isAnimationFinished = false;
    _revealStarted = false;
    co_await engine::WaitForSecondsRealtime{kRevealDelay};
    // An offline result goes to the server as the page comes up, and its answer names the chest
    // the battle brought, which leads the row: the reveal waits a moment for it, and for the view
    // of the cell it adds, which follows the row within a frame or two.
    const double start = engine::Time::RealTimeSinceStartup();
    // Three things end this wait: the answer is in, the manager is gone, or kAnswerWait has
    // passed.
    while (Zarn::BattleManager::Exist() && Zarn::BattleManager::Inst()->ResultPostInFlight() &&
           engine::Time::RealTimeSinceStartup() - start < kAnswerWait)
        co_await engine::NextFrame{};
    const double answered = engine::Time::RealTimeSinceStartup();
    _animators = GetGameObject().GetComponentsInChildren<Zarn::TweenGameResultRewardItem>();
    // The clock starts anew at `answered`, so the views get their own 0.2 s. At worst the first
    // reward starts after about 0.2 + 3 + 0.2 = 3.4 s.
    while (static_cast<int>(_animators.size()) < _privateBounds.Count() &&
           engine::Time::RealTimeSinceStartup() - answered < kRevealDelay) {
        co_await engine::NextFrame{};
        _animators = GetGameObject().GetComponentsInChildren<Zarn::TweenGameResultRewardItem>();
    }
    // From here on the set of views to show is fixed; a reward added later needs RevealLate.
    _revealStarted = true;
    // Awaiting each tween before the next starts makes the rewards appear in turn: three of 0.4 s
    // take about 1.2 s.
    for (Zarn::TweenGameResultRewardItem* animator : _animators)
        co_await animator->StartRoutine(animator->Tween());
    _isAnimationFinished = true;
}

void PopPage_GameOverPage::RevealLate(int index) {
    StartRoutine(RevealOne(index));
}

engine::Routine PopPage_GameOverPage::RevealOne(int index) {
    // The views follow the row within a frame or two; until then the new one waits hidden.
    const double start = engine::Time::RealTimeSinceStartup();
    // At least one frame passes before the views are collected, so a row changed just before the
    // call can get its views.
    do {
        co_await engine::NextFrame{};
        _animators = GetGameObject().GetComponentsInChildren<Zarn::TweenGameResultRewardItem>();
    } while (static_cast<int>(_animators.size()) < _privateBounds.Count() &&
             engine::Time::RealTimeSinceStartup() - start < kRevealDelay);
    // `index` counts in the row and is used on the views as well, so both must be in the same
    // order. The other views jump to their end state.
    for (int i = 0; i < static_cast<int>(_animators.size()); ++i)
        if (i != index)
            _animators[i]->Complete();
    // If the view has not come within kRevealDelay, there is nothing to tween.
    if (index < static_cast<int>(_animators.size()))
        co_await _animators[index]->StartRoutine(_animators[index]->Tween());
}

void PopPage_GameOverPage::FinishAnimation() {
    StopAllRoutines();
    for (Zarn::TweenGameResultRewardItem* animator : _animators)
        animator->Complete();
    _isAnimationFinished = true;
}

void PopPage_GameOverPage::OnTapMenu() {
    // Taps are ignored while a return is under way; ReturnToHangar enables the button again.
    if (!_menuEnabled)
        return;
    // This has to come before StartRoutine, since it stops all routines of the page and would stop
    // the return as well.
    FinishAnimation();
    StartRoutine(ReturnToHangar());
    _menuEnabled = false;
}

engine::Routine PopPage_GameOverPage::ReturnToHangar() {
    float waited = 0.0f;
    while (Zarn::FightFinishPageController::Inst()->IsBlocked()) {
        co_await engine::NextFrame{};
        waited += engine::Time::UnscaledDeltaTime();
        // After 1.5 s of unscaled time still blocked, the return is given up and the button works
        // again, so the player can tap once more.
        if (waited >= kReturnWait) {
            _menuEnabled = true;
            co_return;
        }
    }
    // An offline battle is left once its result has been posted or its manager is gone; an online
    // one does not wait here.
    if (!Zarn::BattleContext::IsOnlineGame())
        while (Zarn::BattleManager::Exist() && !Zarn::BattleManager::Inst()->OfflineGameResultPostSuccess())
            co_await engine::NextFrame{};
    Zarn::Level3::BackToLevel2();
    _menuEnabled = true;
}

} // namespace ZarnGUI
