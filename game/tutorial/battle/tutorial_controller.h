#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/core/base/component_singleton.h"
#include "game/tutorial/battle/fight_tutorial_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ZarnGUI {
class HUDTutorialPage_View;
}

namespace Zarn {

class HUDPage;
class UnitHierarchyKeeper;
class PlayerPlaneAction;
enum class AerobaticType : std::int32_t;

/// The first battle's lesson: a state machine that talks the player through choosing a control
/// scheme, steering, the manoeuvres and both weapons, then takes the controls away, puts one
/// enemy in front of the guns and, once it is down, sends the player to the hangar. Each state
/// shows a guide line and maybe a hint on the tutorial HUD, and ends after a while, on the
/// player's input or on a battle event. The battle manager adds it for the tutorial mode in
/// place of a mode controller; the battle has no game over of its own.
class TutorialController : public ComponentSingleton<TutorialController> {
public:
    static constexpr int InvokerGroup = 3000;
    static constexpr int InvokerGroupGUI = 3001;

    /// The current state; `a00_Init` when no lesson runs, which pages take as "not in the tutorial".
    static FightTutorialState CurFTState();
    /// Whether the flight controls may start that manoeuvre now (always outside the lesson).
    static bool IsAerobaticOpen(AerobaticType type);
    /// From the reset before the combat on, manoeuvres are closed and the HUD shows fixed readouts.
    static bool ForbidControl();
    /// From the removal of the controls on, the player's per-frame control update stops.
    static bool ForbidEnterMission();

    bool IsNewbie = false;
    engine::Ref<UnitHierarchyKeeper> Keeper;
    engine::Ref<UnitHierarchyKeeper> NpcKeeper;

    void EnterState(FightTutorialState state);
    void CompleteState(FightTutorialState state);
    void CompleteStateDelay(FightTutorialState state, float delay);
    bool IsDelayingComplete(FightTutorialState state) const;
    void DoDelayCompleteState();
    bool EverEntered(FightTutorialState state) const;
    bool EnemyDestroyed() const { return _enemyDestroyed; }

    void ShowGuideDialog(const std::string& text, std::function<void()> onTap);
    void ShowGuideDialog(const std::string& text, std::function<void()> onTapBg, std::function<void()> onRightBtn,
                         const std::string& rightBtnText);
    void DismissBattlefieldGuideDialog();
    void BringInHUDTutorialPage();
    void DismissHUDTutorialPage();
    void PopChooseControlPage();
    void PopCalibratePage();
    /// The pause button during the calibration step: the calibration the step is about to open
    /// comes at once. Once it has come, a tap does nothing more.
    void CalibrateNow();
    void RenewEnergy();
    void LoadPlaneModel();
    void CreatePlayerPlane();
    void CreateNPC();
    void MissionStart();
    void NotNewbieStart();

    void OnTapContinue();
    void OnTapReturnHangar();
    void OnTapRestart();
    void EmptyHandle() {}
    static void ClearInvokerGroup();

protected:
    void Construct() override {}
    void Release() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    static constexpr const char* kDelayComplete = "DoDelayCompleteState";

    void OnPlayerDestroy();
    void OnAIDestroy();
    void OnPlayerFireCannon(std::string cannonName);
    void OnPlayerFireMissile(std::string missileName);
    void OnStartAerobatic(AerobaticType type, bool isHorizontalLeft);
    void OnRecalibate();
    void OnSelectControlMode();
    void OnConfirmSelectControl();
    void OnSurrender();

    /// The entry action of the state table.
    void OnEnter(FightTutorialState state);
    /// The completion action of the state table and the state that follows; false at the end.
    static bool Successor(FightTutorialState state, FightTutorialState& next);
    void ShowHint(TutorialHint hint);
    void ShowHintKey(const std::string& key);
    /// Schedules the completion of `state` unless one is pending already.
    void CompleteOnceAfter(FightTutorialState state, float delay);
    /// The per-frame input test of the stick and tilt states.
    void TestInput(float deltaTime);
    HUDPage* Hud();
    PlayerPlaneAction* PlayerPlane() const;
    static bool ControlPadChosen();

    engine::Routine ResetPlayerPos();
    engine::Routine DelayCloseAiControl();
    /// Draws the far enemy no smaller than a plane at a legible distance (its hits stay its own).
    void KeepEnemyInSight();

    /// Where the enemy was last drawn, for the blast that marks its end.
    std::optional<engine::Vector3> _enemySeenAt;
    FightTutorialState _curFtState = FightTutorialState::a00_Init;
    FightTutorialState _delayFtState = FightTutorialState::a00_Init;
    std::vector<FightTutorialState> _allEnterState;
    float _tiltSustain = 0.0f;
    bool _listening = false;
    /// The enemy went down before the state that waits for its death (the kill is kept for it).
    bool _enemyDestroyed = false;
    engine::Ref<HUDPage> hudPage;
    engine::Ref<ZarnGUI::HUDTutorialPage_View> ttPage;
};

} // namespace Zarn
