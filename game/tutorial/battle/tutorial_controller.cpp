/*
 * Runs the first battle as a chain of lesson states. Entering a state shows its words and hints; a
 * timer, held input, a game message, a tap or a routine completes it, and completion enters the
 * successor. `_curFtState` tells which lesson runs now, while the record of entered states decides
 * which manoeuvres and controls are open, so a lock lasts through the later states. Messages are
 * heard from the first frame until `Release`. Frame by frame the controller also tests the input,
 * holds the plane in place for the combat and scales the enemy.
 */
#include "game/tutorial/battle/tutorial_controller.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/audio/bgm_controller.h"
#include "game/battle/ai/ai_plane_attr_cfg_data.h"
#include "game/battle/flight/aerobatic_type.h"
#include "game/battle/flight/ai/ai_control.h"
#include "game/battle/flight/ai/ai_plane_hierarchy_keeper.h"
#include "game/battle/flight/control_input_mgr.h"
#include "game/battle/flight/flight_acceleration.h"
#include "game/battle/flight/player_auto_pilot.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/flight/player_plane_hierarchy_keeper.h"
#include "game/battle/hud/hud_page.h"
#include "game/battle/hud/radar.h"
#include "game/battle/modes/birth_point_cfg_data.h"
#include "game/battle/modes/camp.h"
#include "game/battle/modes/fight_time_mgr.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/pools/explosion_manager.h"
#include "game/battle/units/scene_object_creator.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/battle/units/unit_manager.h"
#include "game/battle/units/unit_pos.h"
#include "game/battle/world/fade_control.h"
#include "game/core/base/messenger.h"
#include "game/core/time/invoker.h"
#include "game/core/time/time_ex.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_code_mgr.h"
#include "game/planes/weapons/weapon_profile.h"
#include "game/startup/scenes/level_manager.h"
#include "game/tutorial/battle/battlefield_guide_dialog_view.h"
#include "game/tutorial/battle/hud_tutorial_page_view.h"
#include "game/tutorial/battle/td_guider.h"
#include "game/tutorial/tutorial_mgr.h"
#include "game/tutorial/tutorial_profile.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Zarn {

namespace {

using State = FightTutorialState;

constexpr const char* kPlayerDestroy = "PlayerDestroy";
constexpr const char* kAIDestroy = "AIDestroy";
constexpr const char* kPlayerFireCannon = "PlayerFireCannon";
constexpr const char* kPlayerFireMissile = "PlayerFireMissile";
constexpr const char* kStartAerobatic = "StartAerobatic";
constexpr const char* kRecalibrate = "Recalibrate";
constexpr const char* kSelectControlMode = "SelectControlMode";
constexpr const char* kConfirmSelectControl = "ConfirmSelectControl";
// `PopPage_SkipTutorial` broadcasts this same text when the player skips, so the two must stay
// equal or skipping would no longer reach `OnSurrender`.
constexpr const char* kSurrender = "Surrender";
constexpr const char* kShowAutopilot = "ShowAutopilot";
// This name and the next are keys for `Invoke`, not messages: a pending call is found or cancelled
// by them.
constexpr const char* kNotNewbieStart = "NotNewbieStart";
constexpr const char* kPopPage = "PopPage";

constexpr float kNotNewbieDelay = 3.0f;
constexpr float kPopCalibrateDelay = 5.0f;
constexpr float kRespawnDelay = 1.0f;
constexpr float kCloseAiDelay = 7.0f;
// Seconds for which a tilt or a stick push has to be held without a break; `TestInput` compares
// its running count with these two limits.
constexpr float kTiltLimit = 2.0f;
constexpr float kStickLimit = 3.0f;
// A tilt counts from almost no lean at all, whereas the stick has to come within `kStickMargin` of
// its full travel.
constexpr float kTiltDeadZone = 0.0001f;
constexpr float kStickMargin = 0.01f;
/// The lesson's last part keeps the plane hanging here, where the enemy is sure to come by.
const engine::Vector3 kCombatPosition{0.0f, 1500.0f, 0.0f};
/// The enemy of the lesson: a first-grade red plane ahead of the player, diving in from above.
const engine::Vector3 kNpcPosition{500.0f, 2700.0f, 1850.0f};
const engine::Vector3 kNpcAngle{90.0f, 0.0f, 0.0f};
/// How far above the held player's plane the diving enemy comes to rest: high enough that its
/// frame and distance stand clear above the plane's tail in the chase view (a frame over the
/// player's own plane gives way), low enough that they stay under the guide's speech box.
constexpr float kNpcRestAbove = 300.0f;
/// The lesson's enemy stays far ahead; it is drawn no smaller than a plane this far away, so that
/// the radar's arrow, the lock frame and the guide's words point at something the player sees.
constexpr float kNpcLegibleDistance = 400.0f;
constexpr const char* kLessonExplosionPool = "LessonExplosionPool";
constexpr const char* kReturnButtonKey = "HANGAR";

/// A state whose completion comes after a fixed time in the table.
struct TimedState {
    State state;
    float seconds;
};
// A state missing from this table waits for something else: the player's input, a message, or the
// routine of `e10_ResetPlayerPos`. For a newcomer the four opening states take 3 + 4 + 4 + 4 = 15
// seconds before the control choice comes up.
constexpr TimedState kTimedStates[] = {
    {State::a00_Init, 3.0f},
    {State::a01_Welcome, 4.0f},
    {State::a02_FollowMe, 4.0f},
    {State::a03_IntroPlane, 4.0f},
    {State::c01_SelectGravityMode, 3.0f},
    {State::c03_CalibrateComplete, 5.0f},
    {State::d01_SelectControlPadMode, 3.0f},
    {State::d05_FlyComplete, 3.0f},
    {State::e01_IntroRoll, 4.5f},
    {State::e04_RollComplete, 4.0f},
    {State::e06_FlipFlopComplete, 4.5f},
    {State::e09_FireWeaponComplete, 2.5f},
    {State::e11_RemoveControl, 1.0f},
    {State::e12_CreateNPC, 4.5f},
    {State::e13_AutoLock, 4.0f},
    {State::e15_DestroyEnemyComplete, 4.5f},
};
// As a rule these delays start from an event, such as a manoeuvre, a shot, a calibration or a
// kill, and not from entering the state as the table's do.
constexpr float kAerobaticCompleteDelay = 4.0f;
constexpr float kWeaponCompleteDelay = 4.0f;
constexpr float kRecalibrateDelay = 1.0f;
constexpr float kKillCompleteDelay = 1.0f;

/// The state followed by each state, in the table's order.
constexpr std::pair<State, State> kSuccessors[] = {
    {State::a00_Init, State::a01_Welcome},
    {State::a01_Welcome, State::a02_FollowMe},
    {State::a02_FollowMe, State::a03_IntroPlane},
    {State::a03_IntroPlane, State::b01_ChooseControl},
    {State::b01_ChooseControl, State::b02_ConfirmChooseControl},
    {State::c01_SelectGravityMode, State::c02_Calibrate},
    {State::c02_Calibrate, State::c03_CalibrateComplete},
    {State::c03_CalibrateComplete, State::c04_LeftTilt},
    {State::c04_LeftTilt, State::c05_RightTilt},
    {State::c05_RightTilt, State::e01_IntroRoll},
    {State::d01_SelectControlPadMode, State::d02_FlyToLeft},
    {State::d02_FlyToLeft, State::d03_FlyToRight},
    {State::d03_FlyToRight, State::d04_FlyUpOrDown},
    {State::d04_FlyUpOrDown, State::d05_FlyComplete},
    {State::d05_FlyComplete, State::e01_IntroRoll},
    {State::e01_IntroRoll, State::e02_LeftRoll},
    {State::e02_LeftRoll, State::e03_RightRoll},
    {State::e03_RightRoll, State::e04_RollComplete},
    {State::e04_RollComplete, State::e05_FlipFlop},
    {State::e05_FlipFlop, State::e06_FlipFlopComplete},
    {State::e06_FlipFlopComplete, State::e07_FireMissile},
    {State::e07_FireMissile, State::e08_FireCannon},
    {State::e08_FireCannon, State::e09_FireWeaponComplete},
    {State::e09_FireWeaponComplete, State::e10_ResetPlayerPos},
    {State::e10_ResetPlayerPos, State::e11_RemoveControl},
    {State::e11_RemoveControl, State::e12_CreateNPC},
    {State::e12_CreateNPC, State::e13_AutoLock},
    {State::e13_AutoLock, State::e14_ShowWeapon},
    {State::e14_ShowWeapon, State::e15_DestroyEnemyComplete},
    {State::e15_DestroyEnemyComplete, State::e16_ComeBackToHangar},
};

/// The manoeuvre that each state teaches; once the state was entered the manoeuvre is open.
constexpr std::pair<AerobaticType, State> kAerobaticTeachers[] = {
    {AerobaticType::Climbout, State::e06_FlipFlopComplete},
    {AerobaticType::FlipFlop, State::e05_FlipFlop},
    {AerobaticType::RollLeft, State::e02_LeftRoll},
    {AerobaticType::RollRight, State::e03_RightRoll},
};

void KeepRadarArrows(bool keep) {
    if (Radar::Exist())
        Radar::Inst()->KeepArrowsInView(keep);
}

void SetHudObjectActive(const char* path, bool active) {
    if (engine::GameObject* object = ZarnGUI::HUDTutorialPage_View::FindHudObject(path))
        object->SetActive(active);
}

// Overwrites both position and rotation in the world, so whatever the plane drifted or turned
// since the last call is gone. The routine uses it once under the black screen, and `OnFrame`
// repeats it from `e11_RemoveControl` on.
void PlaceAtCombatPosition(engine::Transform& root) {
    root.SetPosition(kCombatPosition);
    root.SetRotation(engine::Quaternion::Identity());
}

} // namespace

// Without a controller the answer is `a00_Init`, the same as at the real start of the lesson; a
// caller that has to tell the two apart must ask `Exist()` as well.
FightTutorialState TutorialController::CurFTState() {
    return Exist() ? Inst()->_curFtState : State::a00_Init;
}

// Looks in the history, not at the current state, so the answer stays true after the lesson has
// moved on. `OnTapRestart` empties that history.
bool TutorialController::EverEntered(FightTutorialState state) const {
    return std::find(_allEnterState.begin(), _allEnterState.end(), state) != _allEnterState.end();
}

// Outside the lesson every manoeuvre is open. Inside it, one opens with the state that teaches it
// and stays open until `e10_ResetPlayerPos` closes them all. For example, `RollRight` is refused
// during `e02_LeftRoll` and allowed from `e03_RightRoll` on. A type without a teacher in the table
// stays closed.
bool TutorialController::IsAerobaticOpen(AerobaticType type) {
    if (!Exist())
        return true;
    const TutorialController& self = *Inst();
    // This has to come before the table: by the combat the teaching states are usually in the
    // history, and their entries would answer true.
    if (self.EverEntered(State::e10_ResetPlayerPos))
        return false;
    for (const auto& [aerobatic, teacher] : kAerobaticTeachers)
        if (aerobatic == type)
            return self.EverEntered(teacher);
    return false;
}

bool TutorialController::ForbidControl() {
    return Exist() && Inst()->EverEntered(State::e10_ResetPlayerPos);
}

// Begins one state later than `ForbidControl`: while the plane is being put back the controls are
// already locked, but this still answers false.
bool TutorialController::ForbidEnterMission() {
    return Exist() && Inst()->EverEntered(State::e11_RemoveControl);
}

// The listeners go in before the mission starts, so that a message sent during the start is heard
// too. Each pair of name and method here needs its twin in `Release`; a listener left behind would
// still be called after the controller had let go.
void TutorialController::OnFirstFrame() {
    Messenger<>::AddListener(kPlayerDestroy, {this, &TutorialController::OnPlayerDestroy});
    Messenger<>::AddListener(kAIDestroy, {this, &TutorialController::OnAIDestroy});
    Messenger<std::string>::AddListener(kPlayerFireCannon, {this, &TutorialController::OnPlayerFireCannon});
    Messenger<std::string>::AddListener(kPlayerFireMissile, {this, &TutorialController::OnPlayerFireMissile});
    Messenger<AerobaticType, bool>::AddListener(kStartAerobatic, {this, &TutorialController::OnStartAerobatic});
    Messenger<>::AddListener(kRecalibrate, {this, &TutorialController::OnRecalibate});
    Messenger<>::AddListener(kSelectControlMode, {this, &TutorialController::OnSelectControlMode});
    Messenger<>::AddListener(kConfirmSelectControl, {this, &TutorialController::OnConfirmSelectControl});
    Messenger<>::AddListener(kSurrender, {this, &TutorialController::OnSurrender});
    _listening = true;
    LoadPlaneModel();
    MissionStart();
}

void TutorialController::Release() {
    // Makes a second call, or one before the first frame, do nothing.
    if (!_listening)
        return;
    Messenger<>::RemoveListener(kPlayerDestroy, {this, &TutorialController::OnPlayerDestroy});
    Messenger<>::RemoveListener(kAIDestroy, {this, &TutorialController::OnAIDestroy});
    Messenger<std::string>::RemoveListener(kPlayerFireCannon, {this, &TutorialController::OnPlayerFireCannon});
    Messenger<std::string>::RemoveListener(kPlayerFireMissile, {this, &TutorialController::OnPlayerFireMissile});
    Messenger<AerobaticType, bool>::RemoveListener(kStartAerobatic, {this, &TutorialController::OnStartAerobatic});
    Messenger<>::RemoveListener(kRecalibrate, {this, &TutorialController::OnRecalibate});
    Messenger<>::RemoveListener(kSelectControlMode, {this, &TutorialController::OnSelectControlMode});
    Messenger<>::RemoveListener(kConfirmSelectControl, {this, &TutorialController::OnConfirmSelectControl});
    Messenger<>::RemoveListener(kSurrender, {this, &TutorialController::OnSurrender});
    _listening = false;
}

// Newcomers begin with the introduction; those who have the stage behind them wait three seconds
// and go straight to the control choice. The plane is created first because the lessons act on it
// through `Keeper`.
void TutorialController::MissionStart() {
    if (FadeControl::Exist())
        FadeControl::Inst()->ToTransparent();
    CreatePlayerPlane();
    const auto progress = ProfileMgr::Get<TutorialProfile>();
    if (!progress->IsComplete(TutorialStage::LearnFight)) {
        // Read later by `CompleteState`, which reports steps for newcomers only. It has to be
        // settled before the stage is marked, since from then on `IsComplete` no longer tells a
        // newcomer from a returning player.
        IsNewbie = true;
        // Marked at once: leaving the first battle early does not bring it back at the next login.
        progress->CompleteStage(TutorialStage::LearnFight, 1);
    }
    FightTimeMgr::Inst()->Timing(-1.0f);
    if (IsNewbie)
        EnterState(State::a00_Init);
    else
        Invoke(kNotNewbieStart, kNotNewbieDelay, [this] { NotNewbieStart(); });
}

void TutorialController::NotNewbieStart() {
    EnterState(State::b01_ChooseControl);
}

// The order matters. `_curFtState` is set before `OnEnter` because the HUD hint is picked by it,
// and the pending calls are cancelled before `OnEnter` because that schedules the new state's own
// completion; cancelling afterwards would leave a timed state waiting for ever.
void TutorialController::EnterState(FightTutorialState state) {
    if (!EverEntered(state))
        _allEnterState.push_back(state);
    _curFtState = state;
    // A new state drops whatever the last one still had pending: its completion, a page pop-up
    // and the replay's delayed start.
    CancelInvoke();
    OnEnter(state);
}

// The timer is armed before the switch, so a case that calls `CompleteStateDelay` itself replaces
// it.
void TutorialController::OnEnter(FightTutorialState state) {
    for (const TimedState& timed : kTimedStates)
        if (timed.state == state)
            CompleteStateDelay(state, timed.seconds);

    switch (state) {
    case State::a00_Init:
        break;
    case State::a01_Welcome:
        ShowHint(TutorialHint::welcomeFight);
        break;
    case State::a02_FollowMe:
        ShowHint(TutorialHint::letsTrain);
        break;
    case State::a03_IntroPlane:
        // The plane is introduced by its name, as the hangar shows it.
        ShowGuideDialog(
            LanguageManager::GetValue("tHint_introPlane", LocalizeUtils::GetPlaneName(TutorialMgr::TUTORIAL_PLANE)),
            nullptr);
        break;
    case State::b01_ChooseControl:
        if (IsNewbie)
            DismissBattlefieldGuideDialog();
        // Goes through `Invoke` even with no delay, so the page is opened under a key that the
        // next state's `CancelInvoke` can drop.
        Invoke(kPopPage, 0.0f, [this] { PopChooseControlPage(); });
        break;
    // Nothing to show or time: `OnConfirmSelectControl` moves the lesson on.
    case State::b02_ConfirmChooseControl:
        break;
    case State::c01_SelectGravityMode:
        ShowHint(TutorialHint::acceSelected);
        break;
    case State::c02_Calibrate:
        ShowHint(TutorialHint::calibrateStart);
        // Leaves five seconds to read the words before the page covers the view; `CalibrateNow`
        // can cut the wait short. The state itself ends by the `Recalibrate` message and has no
        // timer.
        Invoke(kPopPage, kPopCalibrateDelay, [this] { PopCalibratePage(); });
        // Sent directly and not through `CompleteState`, which would leave out the players who
        // replay the lesson.
        TDGuider::ReportStep(TDGuider::kCalibrating);
        break;
    case State::c03_CalibrateComplete:
        ShowHint(TutorialHint::calibrateCompleted);
        break;
    case State::c04_LeftTilt:
        _tiltSustain = 0.0f;
        ShowHint(TutorialHint::leftTilt);
        BringInHUDTutorialPage();
        break;
    case State::c05_RightTilt:
        // The page shows one hint at a time, so the left tilt's picture is cleared before the
        // right one is asked for. The later lessons that follow one another directly do the same.
        DismissHUDTutorialPage();
        // The left tilt has just ended with this count above its limit. Carried over, it would let
        // a single frame of right tilt finish the new lesson.
        _tiltSustain = 0.0f;
        ShowHint(TutorialHint::rightTilt);
        BringInHUDTutorialPage();
        break;
    case State::d01_SelectControlPadMode:
        ShowHint(TutorialHint::joystickSelected);
        break;
    case State::d02_FlyToLeft:
        ShowHint(TutorialHint::joystickLeft);
        BringInHUDTutorialPage();
        break;
    case State::d03_FlyToRight:
        DismissHUDTutorialPage();
        ShowHint(TutorialHint::joystickRight);
        BringInHUDTutorialPage();
        break;
    case State::d04_FlyUpOrDown:
        DismissHUDTutorialPage();
        ShowHint(TutorialHint::joystickUpOrDown);
        BringInHUDTutorialPage();
        break;
    case State::d05_FlyComplete:
        DismissHUDTutorialPage();
        // Two ways lead on from here, a tap or the three-second timer, whichever comes first.
        // Entering the next state cancels the timer, so a tap does not make the lesson skip a
        // step.
        ShowGuideDialog(LocalizeUtils::GetTutorialHint(TutorialHint::tiltCompleted), [this] { OnTapContinue(); });
        break;
    case State::e01_IntroRoll:
        ShowHint(TutorialHint::rollIntro);
        break;
    case State::e02_LeftRoll:
        ShowHint(TutorialHint::leftRoll);
        BringInHUDTutorialPage();
        break;
    case State::e03_RightRoll:
        DismissHUDTutorialPage();
        ShowHint(TutorialHint::rightRoll);
        BringInHUDTutorialPage();
        break;
    case State::e04_RollComplete:
        DismissHUDTutorialPage();
        ShowHint(TutorialHint::horiRollCompleted);
        break;
    case State::e05_FlipFlop:
        ShowHint(TutorialHint::backflip);
        BringInHUDTutorialPage();
        break;
    case State::e06_FlipFlopComplete:
        DismissHUDTutorialPage();
        ShowHint(TutorialHint::introWeaponSys);
        break;
    case State::e07_FireMissile:
        ShowHint(TutorialHint::fireMissile);
        BringInHUDTutorialPage();
        break;
    case State::e08_FireCannon:
        DismissHUDTutorialPage();
        ShowHint(TutorialHint::fireCannon);
        BringInHUDTutorialPage();
        break;
    case State::e09_FireWeaponComplete:
        DismissHUDTutorialPage();
        ShowHint(TutorialHint::startRealCombat);
        break;
    case State::e10_ResetPlayerPos:
        DismissBattlefieldGuideDialog();
        // Space skips here from any lesson: its hint must not stay over the fight.
        DismissHUDTutorialPage();
        // This state has no entry in the timed table; the routine completes it once the plane is
        // in place.
        StartRoutine(ResetPlayerPos());
        break;
    case State::e11_RemoveControl:
        // No hint belongs to this state, so the call merely makes sure that the page exists for
        // the title set below, even if `Space` skipped the lessons that would have opened it.
        BringInHUDTutorialPage();
        if (HUDPage* hud = Hud())
            hud->ControlBtnOutScreen();
        if (ttPage)
            ttPage->ShowTopTips(LanguageManager::GetValue("tHint_FlightControlDisabled"));
        break;
    case State::e12_CreateNPC:
        CreateNPC();
        // The enemy dives into view within a second; its radar arrow stays while the guide
        // talks about it, pointing from the centre at it, and gives way to its frame afterwards.
        KeepRadarArrows(true);
        ShowHintKey("tHint_FindEnemy");
        break;
    case State::e13_AutoLock:
        KeepRadarArrows(false);
        ShowHintKey("tHint_AutoLock");
        break;
    case State::e14_ShowWeapon: {
        // With a HUD, the words and the finger are handed over together with the request to bring
        // the fire button in. With none they are shown at once, so that the player still learns
        // what to do.
        const auto showWeapon = [this] {
            ShowHintKey("tHint_MissileAutoTrack");
            if (ttPage)
                ttPage->WarnFireMissile();
        };
        if (HUDPage* hud = Hud())
            hud->FireControlBtnInScreen(showWeapon);
        else
            showWeapon();
        // The enemy may have gone down while the guide was still talking about it.
        if (_enemyDestroyed)
            CompleteStateDelay(state, kKillCompleteDelay);
        break;
    }
    case State::e15_DestroyEnemyComplete:
        // Takes back the `true` that `ResetPlayerPos` broadcast when the plane was put under
        // automatic control.
        Messenger<bool>::Broadcast(kShowAutopilot, false, MessengerMode::DontRequireListener);
        DismissHUDTutorialPage();
        ShowHint(TutorialHint::enemyKilled);
        break;
    case State::e16_ComeBackToHangar:
        // The background tap does nothing here; the button leads home. The state has neither a
        // timer nor a successor, so the lesson rests here until the player leaves.
        ShowGuideDialog(
            LocalizeUtils::GetTutorialHint(TutorialHint::returnToHangar), nullptr, [this] { OnTapReturnHangar(); },
            LanguageManager::GetValue(kReturnButtonKey));
        break;
    }
}

// The confirmed control choice is the one fork: the stick goes through the `d` states, tilting
// through the `c` states, and both meet again at `e01_IntroRoll`. False means that the chain ends,
// as it does after `e16_ComeBackToHangar`, and `next` is then left untouched.
bool TutorialController::Successor(FightTutorialState state, FightTutorialState& next) {
    if (state == State::b02_ConfirmChooseControl) {
        next = ControlPadChosen() ? State::d01_SelectControlPadMode : State::c01_SelectGravityMode;
        return true;
    }
    for (const auto& [from, to] : kSuccessors) {
        if (from == state) {
            next = to;
            return true;
        }
    }
    return false;
}

// Reports the step, does the clearing up that belongs to leaving the state, then enters the
// successor. With no successor the current state stays, so completing `e16_ComeBackToHangar` does
// no more than report.
void TutorialController::CompleteState(FightTutorialState state) {
    if (IsNewbie)
        TDGuider::CompleteFightTutorialState(state, ControlPadChosen());
    switch (state) {
    // `e01_IntroRoll` does not clear the page when entered, so without this the tilt picture would
    // go on rocking over the talk about rolls.
    case State::c05_RightTilt:
        DismissHUDTutorialPage();
        break;
    case State::e02_LeftRoll:
    case State::e03_RightRoll:
    // Energy is renewed after each taught manoeuvre, so that the next lesson does not begin with
    // what the last one left over.
    case State::e05_FlipFlop:
        RenewEnergy();
        break;
    default:
        break;
    }
    FightTutorialState next{};
    if (Successor(state, next))
        EnterState(next);
}

// There is one pending completion at a time, and a new request replaces it and starts its own
// clock. If `Recalibrate` comes twice, half a second apart, the state ends one second after the
// second message, 1.5 seconds after the first.
void TutorialController::CompleteStateDelay(FightTutorialState state, float delay) {
    _delayFtState = state;
    CancelInvoke(kDelayComplete);
    Invoke(kDelayComplete, delay, [this] { DoDelayCompleteState(); });
}

bool TutorialController::IsDelayingComplete(FightTutorialState state) const {
    return state == _delayFtState && IsInvoking(kDelayComplete);
}

void TutorialController::DoDelayCompleteState() {
    CompleteState(_delayFtState);
}

// Keeps the first clock where `CompleteStateDelay` would restart it. A cannon firing without pause
// sends message after message; the lesson still ends four seconds after the first shot, while
// restarting would put the end off for as long as the player kept firing.
void TutorialController::CompleteOnceAfter(FightTutorialState state, float delay) {
    if (!IsDelayingComplete(state))
        CompleteStateDelay(state, delay);
}

void TutorialController::ShowHint(TutorialHint hint) {
    ShowGuideDialog(LocalizeUtils::GetTutorialHint(hint), nullptr);
}

void TutorialController::ShowHintKey(const std::string& key) {
    ShowGuideDialog(LanguageManager::GetValue(key), nullptr);
}

void TutorialController::ShowGuideDialog(const std::string& text, std::function<void()> onTap) {
    ZarnGUI::BattlefieldGuideDialog_View::ShowDialog(text, std::move(onTap));
}

void TutorialController::ShowGuideDialog(const std::string& text, std::function<void()> onTapBg,
                                         std::function<void()> onRightBtn, const std::string& rightBtnText) {
    ZarnGUI::BattlefieldGuideDialog_View::ShowDialog(text, std::move(onTapBg), std::move(onRightBtn), rightBtnText);
}

void TutorialController::DismissBattlefieldGuideDialog() {
    ZarnGUI::BattlefieldGuideDialog_View::DismissDialog();
}

// Opens the page on first use and keeps it in `ttPage` for the later hints. The hint follows from
// `_curFtState`, so a state has to be current before it calls this. If the page cannot be had, the
// lesson goes on with the guide's words alone.
void TutorialController::BringInHUDTutorialPage() {
    if (!ttPage)
        ttPage = dynamic_cast<ZarnGUI::HUDTutorialPage_View*>(
            ZarnGUI::PageMgr::ShowPopPage(ZarnGUI::HUDTutorialPage_View::kPageName));
    ZarnGUI::HUDTutorialPage_View* page = ttPage.Get();
    if (page == nullptr)
        return;
    switch (_curFtState) {
    case State::c04_LeftTilt:
        page->WarnLeftTilt();
        break;
    case State::c05_RightTilt:
        page->WarnRightTilt();
        break;
    case State::d02_FlyToLeft:
        page->WarnHandleJoystick(ZarnGUI::HUDTutorialPage_View::kJoystickLeft);
        break;
    case State::d03_FlyToRight:
        page->WarnHandleJoystick(ZarnGUI::HUDTutorialPage_View::kJoystickRight);
        break;
    case State::d04_FlyUpOrDown:
        page->WarnHandleJoystick(ZarnGUI::HUDTutorialPage_View::kJoystickUp);
        break;
    case State::e02_LeftRoll:
        page->WarnSwipeLeft(ZarnGUI::HUDTutorialPage_View::kSwipeStartDelay);
        break;
    case State::e03_RightRoll:
        page->WarnSwipeRight(ZarnGUI::HUDTutorialPage_View::kSwipeStartDelay);
        break;
    case State::e05_FlipFlop:
        page->WarnSwipeDown(ZarnGUI::HUDTutorialPage_View::kSwipeStartDelay);
        break;
    case State::e07_FireMissile:
        page->WarnFireMissile();
        break;
    case State::e08_FireCannon:
        page->WarnFireCannon();
        break;
    default:
        break;
    }
}

// Clears the hints but leaves the page open, so the next lesson can use it again.
void TutorialController::DismissHUDTutorialPage() {
    if (ttPage)
        ttPage->Clear();
}

void TutorialController::PopChooseControlPage() {
    ZarnGUI::PageMgr::ShowPopPage("PopPage_ControlPage");
}

void TutorialController::PopCalibratePage() {
    DismissBattlefieldGuideDialog();
    ZarnGUI::PageMgr::ShowPopPage("PopPage_CalibratePage");
}

void TutorialController::CalibrateNow() {
    // Acts only while the page is still waiting to open. Once it has been shown nothing is pending
    // any more, so a second call does not open a second page.
    if (_curFtState != State::c02_Calibrate || !IsInvoking(kPopPage))
        return;
    CancelInvoke(kPopPage);
    PopCalibratePage();
}

// Null while there is no plane, as in the second between a crash and the respawn, so callers have
// to check.
PlayerPlaneAction* TutorialController::PlayerPlane() const {
    const auto* keeper = dynamic_cast<const PlayerPlaneHierarchyKeeper*>(Keeper.Get());
    return keeper != nullptr ? keeper->GetPlayerPlaneAction() : nullptr;
}

void TutorialController::RenewEnergy() {
    if (PlayerPlaneAction* plane = PlayerPlane())
        plane->RenewEnergy();
}

// Prepares the first plane listed for the enemy's level long before `CreateNPC` needs it. If a
// table is missing, just this preparation is left out and the mission starts all the same.
void TutorialController::LoadPlaneModel() {
    const auto ai = CfgDataCollection::GetAIPlaneAttrCfgData();
    const AIPlaneAttr* attr = ai ? ai->GetAttr(TutorialMgr::GetNPCLevel()) : nullptr;
    if (attr == nullptr || attr->PlaneCodeList.empty() || !CfgDataCollection::GetPlaneCodeMgr())
        return;
    SceneObjectCreator::PreloadAIPlane(attr->PlaneCodeList.front());
}

// Serves both the start of the mission and the respawn after a crash. Missing data does not stop
// it: without a room the terrain is `HY`, without birth points position and angle are zero, and
// without a weapon profile both trims are empty.
void TutorialController::CreatePlayerPlane() {
    const auto weapons = ProfileMgr::WeaponProfile();
    const auto points = CfgDataCollection::GetBirthPointCfgData();
    const TerrainName terrain = GameRoomMgr::Exist() ? GameRoomMgr::Inst()->GetTerrainName() : TerrainName::HY;
    const engine::Vector3 position = points ? points->GetPlayerPoint(GameMode::Tutorial, terrain) : engine::Vector3();
    const engine::Vector3 angle = points ? points->GetPlayerAngle(GameMode::Tutorial, terrain) : engine::Vector3();
    Keeper =
        Game::Container().CreatePlayerPlane(TutorialMgr::GetTutorialPlane(), weapons ? weapons->ActiveCannonTrim() : "",
                                            weapons ? weapons->ActiveMissileTrim() : "", position, angle, 1);
}

void TutorialController::CreateNPC() {
    // Cleared before the enemy exists, so a kill noted from here on belongs to this enemy.
    // `e14_ShowWeapon` reads the flag to learn whether its target is already gone.
    _enemyDestroyed = false;
    UnitPos unitPos(SpecificType::Planes, TutorialMgr::GetNPCLevel());
    unitPos.camp = Camp::Red;
    unitPos.position = kNpcPosition;
    unitPos.angle = kNpcAngle;
    NpcKeeper = Game::Container().CreateUnit(unitPos);
    StartRoutine(DelayCloseAiControl());
}

engine::Routine TutorialController::DelayCloseAiControl() {
    // The enemy dives in from high ahead; it stops where the player's chase view shows it above
    // the plane, not lower down behind its wing, or after the delay at the latest.
    float flown = 0.0f;
    while (flown < kCloseAiDelay) {
        const UnitHierarchyKeeper* keeper = NpcKeeper.Get();
        // The enemy starts at a height of 2700 and is stopped at 1500 + 300 = 1800, after diving
        // 900. If it never gets that low, or is gone before, the loop runs out after seven
        // seconds.
        if (keeper != nullptr && keeper->GetTransform().GetPosition().y <= kCombatPosition.y + kNpcRestAbove)
            break;
        co_await engine::NextFrame{};
        flown += engine::Time::DeltaTime();
    }
    // Once it has flown into view the enemy stops fighting back, so that the lesson cannot be lost.
    if (auto* keeper = dynamic_cast<AIPlaneHierarchyKeeper*>(NpcKeeper.Get()); keeper != nullptr && keeper->Control)
        keeper->Control->SetEnabled(false);
}

// Works in strict order: wait for a plane, end its autopilot, let a running manoeuvre finish, fade
// to black, move the plane, complete the state. Moving it earlier would show the jump or break
// into the manoeuvre.
engine::Routine TutorialController::ResetPlayerPos() {
    // After a crash `Keeper` is empty until the respawn, and `Space` can start this routine in
    // just that second.
    co_await engine::WaitUntil{[this] { return static_cast<bool>(Keeper); }};
    auto* keeper = dynamic_cast<PlayerPlaneHierarchyKeeper*>(Keeper.Get());
    if (keeper != nullptr && keeper->PlayerAutoPilot)
        keeper->PlayerAutoPilot->EndAutoPiloting();
    co_await engine::WaitUntil{[this] {
        const PlayerPlaneAction* plane = PlayerPlane();
        // Having no plane counts as finished, so a crash during the manoeuvre does not hold the
        // routine up here.
        return plane == nullptr || !plane->IsAerobatic();
    }};
    Messenger<bool>::Broadcast(kShowAutopilot, true, MessengerMode::DontRequireListener);
    // The plane is put back behind a second of black; a fade started meanwhile cancels this one.
    if (FadeControl::Exist()) {
        // The flag is shared between the routine and the callback, so it stays valid for whichever
        // of them lives longer.
        auto black = std::make_shared<bool>(false);
        FadeControl::Inst()->ToBlack([black] { *black = true; });
        co_await engine::WaitUntil{[black] { return *black; }};
    }
    // Fetched afresh because the waits above may have lasted through a crash and a respawn, which
    // put another plane in `Keeper`.
    if (auto* plane = dynamic_cast<PlayerPlaneHierarchyKeeper*>(Keeper.Get())) {
        if (plane->Root)
            PlaceAtCombatPosition(*plane->Root);
        // The root's rotation and this local one are separate; resetting the root alone would
        // leave the fighter banked as it last flew.
        if (plane->FighterRotate)
            plane->FighterRotate->SetLocalRotation(engine::Quaternion::Identity());
    }
    CompleteStateDelay(_curFtState, 0.0f);
}

void TutorialController::OnFrame() {
    TestInput(engine::Time::DeltaTime());
    // The history check makes the key work once: after the combat has begun, another press would
    // put the lesson back to its start.
    if (!EverEntered(State::e10_ResetPlayerPos) && engine::Input::Main().GetKeyDown("Space")) {
        // The developer's and the impatient player's way past the flying lessons, to the combat.
        EnterState(State::e10_ResetPlayerPos);
    }
    // Repeated frame by frame, because a single placement would let the plane fly on. The enemy is
    // handled afterwards, so its distance is measured from the held position.
    if (EverEntered(State::e11_RemoveControl) && Keeper && Keeper->Root)
        PlaceAtCombatPosition(*Keeper->Root);
    KeepEnemyInSight();
}

void TutorialController::KeepEnemyInSight() {
    if (!NpcKeeper || !NpcKeeper->Model || !Keeper || !Keeper->Root)
        return;
    engine::Transform& model = *NpcKeeper->Model;
    // Noted while the enemy is there to be seen; `OnAIDestroy` uses the last value to place the
    // blast.
    _enemySeenAt = model.GetPosition();
    const float distance = (model.GetPosition() - Keeper->Root->GetPosition()).Magnitude();
    // The scale grows with the distance, so the enemy looks as large as one 400 away. At its
    // starting point it is about 2261 from the held player and is drawn at 2261 / 400, about 5.65
    // times its size; nearer than 400 it keeps its own size.
    const float scale = std::max(1.0f, distance / kNpcLegibleDistance);
    model.SetLocalScale({scale, scale, scale});
}

// Adds up the time for which the asked input is held, and one frame without it starts the count
// again. The limit has to be passed, not just reached: with frames of half a second, a tilt ends
// at 2.5 seconds, since 2.0 is not above 2.0.
void TutorialController::TestInput(float deltaTime) {
    const engine::Vector2 output = ControlInputMgr::Instance().Output;
    const engine::Vector3 max = FlightAcceleration::maxAcceleration();
    float limit = 0.0f;
    bool holds = false;
    switch (_curFtState) {
    case State::c04_LeftTilt:
        holds = output.x < -kTiltDeadZone;
        limit = kTiltLimit;
        break;
    case State::c05_RightTilt:
        holds = output.x > kTiltDeadZone;
        limit = kTiltLimit;
        break;
    case State::d02_FlyToLeft:
        // With a `max.x` of 1 the stick has to be below 0.01 - 1 = -0.99, which is nearly full
        // left; the right side mirrors this.
        holds = output.x < kStickMargin - max.x;
        limit = kStickLimit;
        break;
    case State::d03_FlyToRight:
        holds = output.x > max.x - kStickMargin;
        limit = kStickLimit;
        break;
    case State::d04_FlyUpOrDown:
        // The absolute value lets either direction pass, up or down, although the hint on the page
        // shows up.
        holds = std::abs(output.y) > max.y - kStickMargin;
        limit = kStickLimit;
        break;
    default:
        // States without an input lesson leave the count as it is.
        return;
    }
    if (!holds) {
        _tiltSustain = 0.0f;
        return;
    }
    _tiltSustain += deltaTime;
    if (_tiltSustain > limit)
        CompleteState(_curFtState);
}

// With no local profile the answer is false, which sends the lesson down the tilting path.
bool TutorialController::ControlPadChosen() {
    const auto local = ProfileMgr::LocalUserProfile();
    return local && local->IsControlPad();
}

HUDPage* TutorialController::Hud() {
    // Looked up again as long as none is held, so a HUD that opens after the controller is still
    // found. The result can be null.
    if (!hudPage)
        hudPage = dynamic_cast<HUDPage*>(ZarnGUI::PageMgr::GetExistedPage(HUDPage::kPageName));
    return hudPage.Get();
}

void TutorialController::OnPlayerDestroy() {
    // Emptied at once, so that the frame code leaves the lost plane alone and `ResetPlayerPos`
    // waits for the new one.
    Keeper = nullptr;
    // Filed under `InvokerGroup`, which `ClearInvokerGroup` cancels: leaving within this second
    // creates no plane on the way out.
    Invoker::Inst()->InvokeDelay({this, &TutorialController::CreatePlayerPlane}, kRespawnDelay, InvokerGroup);
}

void TutorialController::OnAIDestroy() {
    _enemyDestroyed = true;
    // The kill is far ahead; a blast the size of the enemy as it is drawn marks where it was.
    if (_enemySeenAt)
        ExplosionManager::ParticleExplosion(kLessonExplosionPool, *_enemySeenAt);
    // Shortens whichever state is current. A kill during `e13_AutoLock` ends that state after one
    // second; `e14_ShowWeapon` then finds `_enemyDestroyed` set and also ends after one.
    CompleteStateDelay(_curFtState, kKillCompleteDelay);
}

void TutorialController::OnPlayerFireCannon(std::string /*cannonName*/) {
    if (_curFtState == State::e08_FireCannon)
        CompleteOnceAfter(_curFtState, kWeaponCompleteDelay);
}

void TutorialController::OnPlayerFireMissile(std::string /*missileName*/) {
    if (_curFtState == State::e07_FireMissile)
        CompleteOnceAfter(_curFtState, kWeaponCompleteDelay);
}

void TutorialController::OnStartAerobatic(AerobaticType type, bool /*isHorizontalLeft*/) {
    // The manoeuvre has to match the lesson: a right roll during `e02_LeftRoll` does not count.
    const bool taught = (type == AerobaticType::RollLeft && _curFtState == State::e02_LeftRoll) ||
                        (type == AerobaticType::RollRight && _curFtState == State::e03_RightRoll) ||
                        (type == AerobaticType::FlipFlop && _curFtState == State::e05_FlipFlop);
    if (taught)
        CompleteOnceAfter(_curFtState, kAerobaticCompleteDelay);
}

void TutorialController::OnRecalibate() {
    if (_curFtState == State::c02_Calibrate)
        CompleteStateDelay(_curFtState, kRecalibrateDelay);
}

void TutorialController::OnSelectControlMode() {
    if (_curFtState == State::b01_ChooseControl)
        CompleteState(_curFtState);
    // Follows the choice in whatever state the message comes: the pause button shows for tilting
    // and is hidden for the stick.
    SetHudObjectActive(ZarnGUI::HUDTutorialPage_View::kPauseBtnPath, !ControlPadChosen());
}

// The path is picked on confirming, from the profile as it is then, so a choice changed before
// that still counts.
void TutorialController::OnConfirmSelectControl() {
    if (_curFtState == State::b02_ConfirmChooseControl)
        CompleteState(_curFtState);
}

void TutorialController::OnSurrender() {
    OnTapReturnHangar();
}

void TutorialController::OnTapContinue() {
    CompleteState(_curFtState);
}

// Reached from the guide's last button and, through `OnSurrender`, from any point of the lesson.
// The final step is therefore completed only when the lesson really got that far; a surrender does
// not report it.
void TutorialController::OnTapReturnHangar() {
    if (_curFtState == State::e16_ComeBackToHangar)
        CompleteState(_curFtState);
    // The battle may be left while a page holds game time still, and the hangar must not start
    // with it stopped.
    TimeEx::ResumeTime();
    TutorialMgr::StopWork(true);
    if (GameRoomMgr::Exist())
        GameRoomMgr::Inst()->ClearGameMode();
    ClearInvokerGroup();
    DismissHUDTutorialPage();
    // Through the transition scene back to the hangar, as every battle returns.
    LevelManager::BackToLevel2();
}

void TutorialController::OnTapRestart() {
    TimeEx::ResumeTime();
    // Emptying the history undoes the locks: control is allowed again, the manoeuvres close until
    // they are taught anew, and `Space` can skip once more. The lesson begins at the control
    // choice, without the introduction.
    _allEnterState.clear();
    if (BGMController::Exist())
        BGMController::Inst()->PlayInGameMusic();
    EnterState(State::b01_ChooseControl);
}

void TutorialController::ClearInvokerGroup() {
    if (!Invoker::Exist())
        return;
    // Both groups go, so that no delayed call filed under either of them fires after the battle
    // has been left.
    Invoker::Inst()->CancelInvokeEventByGroupId(InvokerGroup);
    Invoker::Inst()->CancelInvokeEventByGroupId(InvokerGroupGUI);
}

} // namespace Zarn
