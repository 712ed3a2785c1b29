#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/tutorial/hangar/hangar_guider_ui_ctl.h"
#include "game/tutorial/tutorial_stage.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// Leads a new player through the hangar one stage at a time. Each step shows a story dialog,
/// points the finger at one control behind a mask with a hole over it, or shows a reward; the step
/// completes when the dialog ends, the player taps the control, or the page that the control opens
/// reports its action (`CompleteCurrentState`). Between stages it polls five times a second and
/// starts the first stage whose page and progress conditions hold.
///
/// `Step` is its only state: `None` while idle, else the step running. Pages that finish a step
/// ask `CurStateIs` first, so an action taken outside the guide moves nothing.
class HangarGuider : public engine::Component {
public:
    static constexpr const char* kTemplate = "HangarGuider";
    static constexpr int DelayInvokeGroup = 2004;
    static constexpr float NormalWaitTm = 0.2f;
    static constexpr float PopPageWaitTm = 0.5f;
    static constexpr float ReturnMapWaitTm = 1.0f;
    /// The weapon page's items come in one after another before the first can be pointed at.
    static constexpr float kWeaponItemWaitTm = 0.7f;
    /// The confirmation plays its making before its OK button is worth a tap.
    static constexpr float kConfirmWaitTm = 3.0f;
    /// How long a switch that holds a stage's own report back stays on.
    static constexpr float kHoldBackSeconds = 3.0f;

    engine::Ref<engine::GameObject> skipGo;
    engine::Ref<engine::Text> skipLabel;

    /// The guide, made from its template under the UI root when there is none.
    static HangarGuider* Inst();
    static bool Exist();
    /// Puts the guide at the UI root's origin, at unit scale.
    static void Init();

    TutorialStep Step() const { return _step; }
    void SetStep(TutorialStep step) { _step = step; }
    TutorialStage Stage() const { return _stage; }
    void SetStage(TutorialStage stage) { _stage = stage; }
    bool StopTutorial() const { return _stopTutorial; }
    void SetStopTutorial(bool stop) { _stopTutorial = stop; }
    bool CurStateIs(TutorialStep step) const { return _step == step; }
    HangarGuiderUICtl& UICtrl() { return _uiCtrl; }

    /// Forgets the running step; the main page does this every time it comes in.
    void ResetState() { _step = TutorialStep::None; }
    void EnterStep(TutorialStep step);
    void CompleteStep(TutorialStep step);
    void CompleteCurrentState() { CompleteStep(_step); }
    void ClickCallback(TutorialStep step) { CompleteStep(step); }
    void EnterNextStage(TutorialStage stage);
    void EnterNextStage(TutorialStep step);
    /// The stages the skip button skips at a step, in ascending order; empty where it is not offered.
    static std::vector<TutorialStage> GetSkipStage(TutorialStep step);
    void OnTapSkip();
    void SkipTutorial();
    void SkipActive(bool active);
    /// Stands the skip button on the guide's words: on the tip's plate, or at the foot or head of
    /// the guide's speech box; with neither shown, in its own corner, or the first other corner
    /// clear of the control the hole lies over (none for a step without a hole).
    void PlaceSkipClearOf(const engine::RectTransform* target);
    /// Moves the skip button again when something has come to lie under it since.
    void KeepSkipClear();
    /// Brings the guide in front of every page layer (behind the disconnect page when offline).
    void SetSibling();
    void AutoPop();
    void TutorialRefresh();
    /// Where a stage's unlock bubble hangs on the main page (a path from the UI root) and the text
    /// key of its line; both empty for a stage that shows none.
    struct UnlockBubble {
        std::string area;
        std::string key;
    };
    static UnlockBubble UnlockBubbleOf(TutorialStage stage);
    /// Hangs the stage's unlock bubble on its main-page button; whether one hangs there now.
    bool StartTutorialTip(TutorialStage stage, bool canStart);
    /// Takes the unlock bubbles off the main page's buttons, but for the one on `keep`.
    static void HideUnlockBubbles(const std::string& keep = {});
    /// The map still shows what the last battle brought (its win, the chest flying to its
    /// button): no lesson starts over it.
    static bool BattleRewardsOnShow();

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;
    void OnLateFrame() override;

private:
    void OnStopWork(bool closeHotArea);
    void OnPageDismiss(std::string pageName);
    /// Runs the action of the step table for the step just entered.
    void RunStep(TutorialStep step);
    /// The steps from the academy's tip on (stages 10 to 23).
    void RunLaterStep(TutorialStep step);
    void Dialog(const std::vector<std::string>& keys, float delay = 0.0f);
    void DialogWithoutHandler(const std::vector<std::string>& keys, float delay);
    /// Lines that introduce the page beneath them: the mask lights the control at `litPath` (from
    /// the UI root), what the lines speak of, and the dialog shades the page no further.
    void LitDialog(const std::vector<std::string>& keys, const char* litPath, float delay = 0.0f);
    void Finger(TutorialStep step, float delay, bool tap);
    void RewardPage(const std::string& rewards);
    void OnDialogEnd();
    void OnUpgradeTechDialogEnd();
    void OnRewardClosed();
    void WaitForMapBuildings();
    void PlaceSkip(bool fromHome);
    /// Stands the skip button on the tip's plate, under its line, and has the plate keep room
    /// for it; false, and no room kept, where no tip shows or the button is hidden.
    bool RideOnTip();

    HangarGuiderUICtl _uiCtrl;
    /// The skip button's own place, taken the first time it is moved.
    std::optional<engine::Vector2> _skipHome;
    /// The skip button went while a chest opened or a reward summary stood.
    bool _skipHeldForReward = false;
    /// The control the hole lies over, which the skip button keeps clear of.
    engine::Ref<engine::RectTransform> _skipTarget;
    TutorialStep _step = TutorialStep::None;
    TutorialStage _stage = TutorialStage::LearnFight;
    bool _stopTutorial = false;
    bool _refreshing = false;
    /// A lit dialog is up: the mask with its light stays until the dialog closes.
    bool _litDialog = false;
    /// `BpProp_02_A` shows its reward once per login.
    bool _bpPropRewardShown = false;
};

} // namespace Zarn
