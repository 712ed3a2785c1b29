// The HUD page's controls: the speed, weapon and pause buttons and the swipe manoeuvres.
#include "engine/base/ordered_dict.h"
#include "engine/input/gestures/gesture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "game/battle/ai/etc_param_cfg_data.h"
#include "game/battle/flight/aerobatic_type.h"
#include "game/battle/flight/fight_operate_controller.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/flight/speed_control.h"
#include "game/battle/flight/touch_joy_stick.h"
#include "game/battle/hud/hud_battle_state.h"
#include "game/battle/hud/hud_page.h"
#include "game/battle/hud/out_energy_animation.h"
#include "game/battle/input/present_swipe_gesture.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/modes/game_mode.h"
#include "game/core/time/time_ex.h"
#include "game/data/local/local_settings.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/tutorial/battle/tutorial_controller.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tip_msg_mgr.h"

namespace Zarn {

namespace {

// Turns button taps and swipes into calls on the player's plane, its SpeedControl and
// FightOperateController. The speed and weapon handlers pass a gate first: a press needs the entry
// animation to have played and a living plane, while a release needs only the animation and a
// plane, so a held control can still be let go after the plane dies. Swipes take a longer route of
// their own: refusals by battle state, then by starting point, then the choice of a manoeuvre, its
// price and its launch. Both routes reach the plane through the cached lookup in Plane().
SpeedControl* SpeedOf(PlayerPlaneAction& plane) {
    return plane.GetGameObject().GetComponent<SpeedControl>();
}

void SelectPage(engine::GameObject& page) {
    if (engine::EventSystem* events = engine::EventSystem::Current())
        events->SetSelectedGameObject(&page);
}

/// A manoeuvre a swipe starts: its kind, its energy cost and the plane's reduction of that cost.
struct Manoeuvre {
    AerobaticType type;
    // The table's cost before any reduction; NeededEnergy turns it into what the plane must have.
    std::int32_t cost;
    // A fraction of the cost, so 0.2 takes a fifth off.
    float reduction;
};

} // namespace

// Looks the plane up again as long as the cached reference is empty, so a plane that appears after
// the page is found on a later call. Until then the result is null and callers have to check it.
PlayerPlaneAction* HUDPage::Plane() {
    if (!_planeAction)
        _planeAction = HudBattleState::PlayerPlane();
    return _planeAction.Get();
}

// The gate for releases. A true result also means Plane() is not null, which is why the handlers
// dereference it without another test.
bool HUDPage::PlayedAndPlane() {
    return HudBattleState::EnterAnimWasPlayedOnce() && Plane() != nullptr;
}

bool HUDPage::Ready() {
    // The order matters: PlayedAndPlane() rules out a null plane before IsAlive() is called on it.
    return PlayedAndPlane() && Plane()->IsAlive();
}

void HUDPage::SpeedUpPress() {
    // The comparison is strict and on the bar's 0 to 1 scale: a plane at 0.005 gets no boost, one
    // at 0.02 does.
    if (Ready() && Plane()->GetEnergyProgress() > kEnoughEnergyProgress) {
        if (SpeedControl* speed = SpeedOf(*Plane()))
            speed->SpeedUpAction(true);
    }
}

void HUDPage::SpeedUpRelease() {
    // Neither life nor energy is tested here. With the stricter gate of the press, a plane that
    // died or ran dry under the finger would never be told that the button was let go.
    if (PlayedAndPlane()) {
        if (SpeedControl* speed = SpeedOf(*Plane()))
            speed->SpeedUpAction(false);
    }
}

void HUDPage::SpeedDownPress() {
    // Braking has no energy threshold, unlike the boost.
    if (Ready()) {
        if (SpeedControl* speed = SpeedOf(*Plane()))
            speed->SpeedDownAction(true);
    }
}

void HUDPage::SpeedDownRelease() {
    if (PlayedAndPlane()) {
        if (SpeedControl* speed = SpeedOf(*Plane()))
            speed->SpeedDownAction(false);
    }
}

// One tap switches the boost on and the next switches it off. The current state comes from
// InSpeedUp(), which RefreshDisplay copies from the SpeedControl, so a boost that ended by other
// means is seen as off here.
void HUDPage::ClickSpeedUp() {
    if (!Ready())
        return;
    SpeedControl* speed = SpeedOf(*Plane());
    if (speed == nullptr)
        return;
    // The brake goes first, so that boost and brake are not both requested. This happens even if
    // the energy then proves too low for the boost.
    speed->SpeedDownAction(false);
    if (InSpeedUp())
        speed->SpeedUpAction(false);
    else if (Plane()->GetEnergyProgress() > kEnoughEnergyProgress)
        speed->SpeedUpAction(true);
    // The display refresh does not read the brake's state back from a living plane, so this flag
    // has to be kept in step by hand wherever a tap changes the brake.
    _privateInSpeedDownProperty.SetValue(false);
}

void HUDPage::ClickSpeedDown() {
    if (!Ready())
        return;
    SpeedControl* speed = SpeedOf(*Plane());
    if (speed == nullptr)
        return;
    speed->SpeedUpAction(false);
    // The call needs the opposite of the old flag, and the flag flips only afterwards. Starting
    // from false, the plane is told true and then true is stored; swapping the two lines would
    // send the reverse.
    speed->SpeedDownAction(!_privateInSpeedDownProperty.Value);
    _privateInSpeedDownProperty.SetValue(!_privateInSpeedDownProperty.Value);
}

void HUDPage::CannonPress() {
    if (!Ready())
        return;
    SelectPage(GetGameObject());
    // The progress is the value shown on the heat bar. At 1.0 the press does not reach the plane
    // and only the reload clip plays.
    if (Plane()->GetCannonProgress() < 1.0f)
        Plane()->CannonPress(true);
    else
        HudBattleState::PlayUIClip("Cannon_reload");
}

void HUDPage::CannonRelease() {
    // Sent whether or not the matching press was accepted.
    if (PlayedAndPlane())
        Plane()->CannonPress(false);
}

void HUDPage::ClickMissileFire() {
    if (!Ready())
        return;
    SelectPage(GetGameObject());
    if (Plane()->IsMissileReady())
        Plane()->MissileFire();
    else
        HudBattleState::PlayUIClip("Missile_reload");
}

// Opens the pause page in an ordinary battle. In the tutorial it leads to calibration instead,
// either through the running lesson or as a page of its own.
void HUDPage::ClickPause() {
    if (HudBattleState::IsFinished())
        return;
    if (!IsInTutorial()) {
        ZarnGUI::PageMgr::ShowPopPage("PopPage_PausePage");
        return;
    }
    // The lesson's calibration step opens the calibration itself a few seconds in; the button
    // brings it at once rather than doing nothing meanwhile.
    if (TutorialController::CurFTState() == FightTutorialState::c02_Calibrate) {
        if (TutorialController::Exist())
            TutorialController::Inst()->CalibrateNow();
        // Returns even if there is no controller to ask, so the calibration page is not opened on
        // top of the lesson's own step.
        return;
    }
    ZarnGUI::PageMgr::ShowPopPage("PopPage_CalibratePage");
}

void HUDPage::ClickFightStatus() {
    if (BattleContext::IsVersusMode()) {
        ZarnGUI::PageMgr::ShowPopPage("PopPage_ScorePage");
        return;
    }
    // Outside versus modes there is no score page to open, and the tap merely clears the
    // selection.
    if (engine::EventSystem* events = engine::EventSystem::Current())
        events->SetSelectedGameObject(nullptr);
}

float HUDPage::NeededEnergy(float cost, float allReduction, float moveReduction) {
    // The two reductions are added, not applied one after the other: a cost of 50 with 0.1 and 0.2
    // gives 50 * 0.7 = 35.
    return cost * (1.0f - allReduction - moveReduction);
}

bool HUDPage::SwipeStartsOn(const PresentSwipeGesture& gesture, const std::function<bool(engine::Vector2)>& taken) {
    return taken(gesture.InitPosition()) || taken(gesture.startPosition);
}

bool HUDPage::SwipeOverControl(engine::Vector2 position) {
    // Without a raycaster no point counts as covered, and swipes are then held back only by the
    // stick's area.
    if (!_graphicRaycaster)
        return false;
    engine::PointerEventData eventData;
    eventData.position = position;
    eventData.pressPosition = position;
    std::vector<engine::RaycastResult> hits;
    _graphicRaycaster->Raycast(eventData, hits);
    // Whatever graphic the page's raycaster hits counts as a control, whichever one it is.
    return !hits.empty();
}

void HUDPage::OnPresentSwipeEvt(PresentSwipeGesture& gesture) {
    PlayerPlaneAction* plane = Plane();
    // The null test stands before the calls on the plane, and the short-circuit protects them.
    if (HudBattleState::IsGameOver() || TimeEx::IsPaused() || HudBattleState::EnterAnimPlaying() || plane == nullptr ||
        !plane->IsAlive() || plane->IsAerobatic() || plane->IsAutoPiloting())
        return;
    if (SwipeStartsOn(gesture, [this](engine::Vector2 point) { return SwipeOverControl(point); }))
        return;
    // The stick's area is tested apart from the raycast, and only while the pad is shown. In the
    // other control mode the same part of the screen is free for swipes.
    if (ShowControlPad() && TouchJoyStick) {
        const engine::Rect stick = TouchJoyStick->RestrictRect();
        if (SwipeStartsOn(gesture, [&stick](engine::Vector2 point) { return stick.Contains(point); }))
            return;
    }

    const std::shared_ptr<LocalSettings> settings = ProfileMgr::LocalSettings();
    const PlaneProperty& property = plane->PlaneProperty;
    const bool inTutorial = IsInTutorial();
    std::optional<Manoeuvre> move;
    // Diagonals count as sideways, so only a straight up or down swipe leads to a climb or a flip.
    switch (gesture.Direction()) {
    case engine::SwipeDirection::Right:
    case engine::SwipeDirection::UpperRightDiagonal:
    case engine::SwipeDirection::LowerRightDiagonal:
        move =
            Manoeuvre{AerobaticType::RollRight, _appCfgData->HoriRollConsumption(), property.RollStuntEnergySubScale};
        break;
    case engine::SwipeDirection::Left:
    case engine::SwipeDirection::UpperLeftDiagonal:
    case engine::SwipeDirection::LowerLeftDiagonal:
        move = Manoeuvre{AerobaticType::RollLeft, _appCfgData->HoriRollConsumption(), property.RollStuntEnergySubScale};
        break;
    case engine::SwipeDirection::Up:
        // The player's ban on this manoeuvre is ignored in the tutorial, where the lesson may ask
        // for it. Missing settings ban nothing.
        if (settings && settings->BanCobra() && !inTutorial)
            return;
        move =
            Manoeuvre{AerobaticType::Climbout, _appCfgData->ClimboutConsumption(), property.PitchStuntEnergySubScale};
        break;
    case engine::SwipeDirection::Down:
        if (settings && settings->BanBackflip() && !inTutorial)
            return;
        move = Manoeuvre{AerobaticType::FlipFlop, _appCfgData->FlipFlopConsumption(),
                         property.BackflipStuntEnergySubScale};
        break;
    // Other directions end here, so `move` holds a value from this point on.
    default:
        return;
    }
    // Tested before the energy, so a manoeuvre the lesson has not opened yet is dropped silently
    // instead of raising the energy warning.
    if (!FightOperateController::IsAerobaticOpenInTutorial(move->type))
        return;
    const float need = NeededEnergy(static_cast<float>(move->cost), property.AllStuntEnergySubScale, move->reduction);
    if (!plane->CanDoSpecialMove(need)) {
        WarnEnergyNotEnough();
        return;
    }
    FightOperateController& operate = FightOperateController::Instance();
    switch (move->type) {
    case AerobaticType::RollRight:
        operate.HoriRollRight();
        break;
    case AerobaticType::RollLeft:
        operate.HoriRollLeft();
        break;
    case AerobaticType::Climbout:
        // True only for a leftward lean of the swipe; a lean to the right or none at all passes
        // false.
        operate.Climbout(gesture.SubHorizDirection() == engine::SwipeDirection::Left);
        break;
    // Only FlipFlop is left for this branch, since the switch above sets no other kind.
    default:
        operate.BackRoll(true);
        break;
    }
}

void HUDPage::WarnEnergyNotEnough() {
    // While the animation runs, further refused swipes add no second message or sound. If the page
    // has no such animation, each refused swipe warns again.
    if (OutEnergyAnimation && OutEnergyAnimation->IsPlaying())
        return;
    engine::ValueDict options;
    options.Set("sustain", 2.0f);
    options.Set("fadeout", 2.0f);
    ZarnGUI::TipMsgMgr::PopTxtMsg(LanguageManager::GetValue("OutOfEnergy"), &options);
    HudBattleState::PlayUIClip("SpecialMoveBlock");
    if (OutEnergyAnimation)
        OutEnergyAnimation->Play();
}

} // namespace Zarn
