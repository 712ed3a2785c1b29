/*
 * Runs the battle HUD: it turns damage, birth and mode messages into text, effects and bound
 * property values, and slides the control groups with tweens. Listeners for damage, player birth
 * and showing the HUD live as long as the object, while those for the control mode live from
 * bring-in to dismiss. OnCreate stores the game mode that the tutorial and multi-life tests read,
 * so it has to run before OnBringIn. Leaving the page, or switching the control mode while it is
 * up, lets go of held speed buttons so that the plane does not go on obeying them. The page also
 * tells the input system where a named control sits on the screen.
 */
#include "game/battle/hud/hud_page.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/value.h"
#include "engine/input/gestures/gesture.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/battle/ai/etc_param_cfg_data.h"
#include "game/battle/camera/shake_type.h"
#include "game/battle/effects/bullet_hole_control.h"
#include "game/battle/effects/missile_damage_effect.h"
#include "game/battle/field/battle_events_collector.h"
#include "game/battle/flight/aerobatic_type.h"
#include "game/battle/flight/fight_operate_controller.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/flight/speed_control.h"
#include "game/battle/flight/touch_joy_stick.h"
#include "game/battle/hud/fight_objectives.h"
#include "game/battle/hud/hud_battle_state.h"
#include "game/battle/hud/kill_info_mgr.h"
#include "game/battle/hud/layout/custom_key_position_binding.h"
#include "game/battle/hud/out_energy_animation.h"
#include "game/battle/hud/text_manager.h"
#include "game/battle/hud/tween_hud_panel_part.h"
#include "game/battle/hud/tween_plane_destroy_icon.h"
#include "game/battle/input/ext_gestures.h"
#include "game/battle/input/present_swipe_gesture.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/net/damage_data.h"
#include "game/battle/net/damage_source.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/base/messenger.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_ex.h"
#include "game/data/local/local_settings.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/characters/battle/plane_char_property.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Zarn {

namespace {

// The one direct child that OnCreate leaves out when it rescales the page.
constexpr const char* kTipMsgMgrName = "TipMsgMgr";
// Paths are relative to the page's root and must follow its hierarchy; HideElementsInTutorial only
// logs a warning for one it cannot find.
constexpr std::array<std::string_view, 4> kTutorialHidden{"Right/PosAdapter/Container/FireBtns/CannonBtn",
                                                          "Right/PosAdapter/Container/FireBtns/MissileBtn", "Top",
                                                          "TopRight/PosAdapter/Container/PauseBtn"};

/// The key map's names for the HUD's controls, and where they sit in the page.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kKeyControls{{
    {"Cannon", "Right/PosAdapter/Container/FireBtns/CannonBtn"},
    {"Missile", "Right/PosAdapter/Container/FireBtns/MissileBtn"},
    {"SpeedUp", "Right/PosAdapter/Container/RightSpeedBtns/SpeedUp"},
    {"SpeedDown", "Right/PosAdapter/Container/RightSpeedBtns/SpeedDown"},
    {"PadSpeedUp", "Left/PosAdapter/Container/LeftSpeedBtns/ControlPadSpeedUp"},
    {"PadSpeedDown", "Left/PosAdapter/Container/LeftSpeedBtns/ControlPadSpeedDown"},
    {"Pause", "TopRight/PosAdapter/Container/PauseBtn"},
    {"JoyStick", "Left/PosAdapter/Container/Joysticks/Joystick"},
}};

// Returns null for a path that does not exist, so a caller has to test the result before using it.
engine::GameObject* Child(const engine::Transform& root, std::string_view path) {
    engine::Transform* found = root.Find(path);
    return found != nullptr ? &found->GetGameObject() : nullptr;
}

} // namespace

// -- Life -----------------------------------------------------------------------------------------

void HUDPage::OnObjectCreated() {
    AbstractPage::OnObjectCreated();
    _appCfgData = CfgDataCollection::GetAppCfgData();
    _etcParamCfgData = CfgDataCollection::GetEtcParamCfgData();
    // These listeners stay on while the page is dismissed. ToggleHUD depends on that: a page that
    // is hidden must still hear the message that shows it again.
    Messenger<BroadcastDamageData>::AddListener(CloudMsgBridge_Offline::kUnitDecreaseHP,
                                                {this, &HUDPage::UnitDecreaseHP});
    Messenger<UnitManager*>::AddListener(UnitActionBase::kPlayerInit, {this, &HUDPage::PlayerInit});
    Messenger<bool>::AddListener(UnitActionBase::kToggleHUD, {this, &HUDPage::ToggleHUD});
    ExtGestures::OnPresentSwipeEvt.Add({this, &HUDPage::OnPresentSwipeEvt});
    InstallControlResolver();
}

void HUDPage::OnObjectDestroyed() {
    Messenger<BroadcastDamageData>::RemoveListener(CloudMsgBridge_Offline::kUnitDecreaseHP,
                                                   {this, &HUDPage::UnitDecreaseHP});
    Messenger<UnitManager*>::RemoveListener(UnitActionBase::kPlayerInit, {this, &HUDPage::PlayerInit});
    Messenger<bool>::RemoveListener(UnitActionBase::kToggleHUD, {this, &HUDPage::ToggleHUD});
    ExtGestures::OnPresentSwipeEvt.Remove({this, &HUDPage::OnPresentSwipeEvt});
    // This listener is added in OnCreate, not in OnObjectCreated, so the flag tells whether there
    // is one to remove.
    if (_listeningPlaneChars)
        Messenger<PlaneCharProperty*>::RemoveListener("MSG_RefreshPlaneChars", {this, &HUDPage::RefreshPlaneChars});
    // The input system outlives the page, so its resolver is taken away here; otherwise it would
    // go on asking for a page that is gone.
    engine::Input::Main().SetControlResolver(nullptr);
    AbstractPage::OnObjectDestroyed();
}

void HUDPage::OnCreate() {
    // Must come first: IsInTutorial and IsMultiLife below both read this field.
    gameMode = BattleContext::GameMode();
    _privateIsInTutorialProperty.SetValue(IsInTutorial());
    _privateIsLifeIconVisibleProperty.SetValue(IsMultiLife());
    _privateIsOnlineModeProperty.SetValue(BattleContext::IsOnlineGame());
    _graphicRaycaster = GetGameObject().GetComponentInParent<engine::GraphicRaycaster>();
    // The flag keeps a second OnCreate from adding the same listener twice, which would leave one
    // behind after the single removal in OnObjectDestroyed.
    if (!_listeningPlaneChars) {
        Messenger<PlaneCharProperty*>::AddListener("MSG_RefreshPlaneChars", {this, &HUDPage::RefreshPlaneChars});
        _listeningPlaneChars = true;
    }
    // Only direct children are scaled; what lies deeper follows its parent, so scaling it as well
    // would apply the factor twice.
    for (std::size_t i = 0; i < GetTransform().ChildCount(); ++i) {
        engine::Transform& child = GetTransform().GetChild(i);
        if (child.GetGameObject().GetName() != kTipMsgMgrName)
            child.SetLocalScale({kChildScale, kChildScale, kChildScale});
    }
}

void HUDPage::OnBringIn() {
    // The panel parts slide in only while the flag is unset; a later bring-in finds them in place
    // and skips the slide.
    if (!alreadyEnterPage) {
        BringIn();
        alreadyEnterPage = true;
    }
    // The steering pad and both groups of speed buttons go at once through their properties; the
    // elements listed in kTutorialHidden follow after kTutorialHideDelay.
    if (IsInTutorial()) {
        _privateShowControlPadProperty.SetValue(false);
        _privateShowLeftSpeedBtnProperty.SetValue(false);
        _privateShowRightSpeedBtnProperty.SetValue(false);
        Invoke("HideElementsInTutorial", kTutorialHideDelay, [this] { HideElementsInTutorial(); });
    }
    // The page can be brought in again without a dismiss in between, and dismissed again without
    // a bring-in: the listeners are held at most once.
    if (!_listening) {
        _privateShowControlPadProperty.OnChange.Add({this, &HUDPage::OnShowControlPadChanged});
        Messenger<>::AddListener("SelectControlMode", {this, &HUDPage::RefreshBtnPos});
        Messenger<bool>::AddListener("MSG_SwitchOperationMode", {this, &HUDPage::OnSwitchOperationMode});
        StartPlaneCharTimer();
        _listening = true;
    }
    // A bubble left open over the battle is not closed by the flying fingers.
    if (ZarnGUI::BubbleManager::Exist())
        ZarnGUI::BubbleManager::Inst()->DisableCheckEveryFrame = true;
    // Outside the guard above, so a repeated bring-in also lays the buttons out again.
    RefreshBtnPos();
    ShowFirstClock();
}

void HUDPage::OnDismiss(bool destroyed) {
    // A finger may still be on a button when the page goes, and its release might then reach
    // nobody. Speed and cannon are therefore let go here, while the page still knows what is held.
    ReleaseSpeedButtons();
    if (_cannonAudioSource && _cannonAudioSource->IsPlaying()) {
        _cannonAudioSource->Stop();
        _cannonAudioSource->loop = false;
    }
    // Sent whether or not the cannon is firing; the plane can be missing, for example before the
    // player's first birth.
    if (PlayerPlaneAction* plane = Plane())
        plane->CannonPress(false);
    // Mirrors the guard in OnBringIn: a dismiss without a bring-in before it has nothing to remove
    // and skips the block.
    if (_listening) {
        _privateShowControlPadProperty.OnChange.Remove({this, &HUDPage::OnShowControlPadChanged});
        Messenger<>::RemoveListener("SelectControlMode", {this, &HUDPage::RefreshBtnPos});
        Messenger<bool>::RemoveListener("MSG_SwitchOperationMode", {this, &HUDPage::OnSwitchOperationMode});
        StopPlaneCharTimer();
        _listening = false;
    }
    if (ZarnGUI::BubbleManager::Exist()) {
        ZarnGUI::BubbleManager::Inst()->DisableCheckEveryFrame = false;
        // A page torn down with its scene takes its bubble along.
        if (!destroyed)
            ZarnGUI::BubbleManager::Inst()->HideCurrentBubble();
    }
    AbstractPage::OnDismiss(destroyed);
}

void HUDPage::InstallControlResolver() {
    // The lambda holds a Ref and not a bare this, so a question that comes after the page is gone
    // gets no position instead of reaching a dead object.
    engine::Ref<HUDPage> self = this;
    engine::Input::Main().SetControlResolver([self](std::string_view control) -> std::optional<engine::Vector2> {
        if (!self)
            return std::nullopt;
        return self->ControlScreenPosition(control);
    });
}

std::optional<engine::Vector2> HUDPage::ControlScreenPosition(std::string_view control) const {
    // With the tilt chosen the speed keys hold the left-hand buttons.
    if (!ShowControlPad() && (control == "SpeedUp" || control == "SpeedDown"))
        control = control == "SpeedUp" ? "PadSpeedUp" : "PadSpeedDown";
    // The name looked up may have been swapped above: SpeedUp with the pad hidden becomes
    // PadSpeedUp and finds the button under Left. An unknown name runs through the table and
    // yields no position.
    for (const auto& [name, path] : kKeyControls) {
        if (name != control)
            continue;
        const engine::GameObject* object = Child(GetTransform(), path);
        const auto* rect = object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
        // A hidden control has no position, so a key bound to it cannot press a button the player
        // does not see. The page's own state is tested too, as the whole HUD may be inactive.
        if (rect == nullptr || !object->IsActiveInHierarchy() || !GetGameObject().IsActiveInHierarchy())
            return std::nullopt;
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the control's centre:
        // (100, 50) and (180, 130) give (140, 90).
        const std::array<engine::Vector3, 4> corners = rect->GetWorldCorners();
        return engine::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
    }
    return std::nullopt;
}

void HUDPage::RefreshBtnPos() {
    if (CustomKeyPositionBinding* binding = GetGameObject().GetComponent<CustomKeyPositionBinding>()) {
        // Set before Setup runs so that the layout is built with it; the tutorial uses the default
        // layout and not the player's own.
        binding->UseDefaultLayout = IsInTutorial();
        binding->Setup();
    }
}

void HUDPage::OnSwitchOperationMode(bool isControlPad) {
    SetIsControlPad(isControlPad);
}

// The pad goes with the right-hand speed buttons, and its absence with the left-hand ones. In the
// tutorial the right-hand group is not touched and stays hidden as OnBringIn left it.
void HUDPage::SetIsControlPad(bool value) {
    _privateShowControlPadProperty.SetValue(value);
    if (!IsInTutorial())
        _privateShowRightSpeedBtnProperty.SetValue(value);
    _privateShowLeftSpeedBtnProperty.SetValue(!value);
}

// The new value does not matter: in both directions the speed buttons change sides, and the one
// under the finger may vanish before it is released.
void HUDPage::OnShowControlPadChanged(bool) {
    ReleaseSpeedButtons();
}

// Tells SpeedControl to stop only for a direction that is marked as held, so the marks must be
// read before they are cleared. They are cleared even when no living plane is found, so that no
// held state carries over to the next one.
void HUDPage::ReleaseSpeedButtons() {
    if (PlayerPlaneAction* plane = Plane(); plane != nullptr && plane->IsAlive()) {
        if (auto* speed = plane->GetGameObject().GetComponent<SpeedControl>()) {
            if (InSpeedUp())
                speed->SpeedUpAction(false);
            if (_privateInSpeedDownProperty.Value)
                speed->SpeedDownAction(false);
        }
    }
    _privateInSpeedUpProperty.SetValue(false);
    _privateInSpeedDownProperty.SetValue(false);
}

void HUDPage::HideElementsInTutorial() {
    // A missing element is logged and skipped, and the rest of the list is still hidden.
    for (std::string_view path : kTutorialHidden) {
        if (engine::GameObject* child = Child(GetTransform(), path))
            child->SetActive(false);
        else
            engine::Log::Warning("没有找到 => " + std::string(path));
    }
}

bool HUDPage::IsInTutorial() const {
    return gameMode == GameMode::Tutorial;
}

// Decides both whether the life icons are visible and whether PlayerInit plays them; a new mode
// with several lives has to be added here.
bool HUDPage::IsMultiLife() const {
    switch (gameMode) {
    case GameMode::PVP_1v1:
    case GameMode::PVP_2v2:
    case GameMode::PVP_4v4:
    case GameMode::Territory:
    case GameMode::Map_Duel:
        return true;
    default:
        return false;
    }
}

float HUDPage::NormalizeAngle360(float degrees) {
    // fmod keeps the sign of its input, hence the correction below: 725 gives 5 directly, while
    // -90 stays -90 and becomes 270.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f)
        a += 360.0f;
    return a;
}

// The factor turns radians into degrees. The point (-1, -1) has the angle -135, normalized to 225,
// and counts as left; (1, 1) has 45 and does not. Both limits are excluded, and (0, 0) gives 0,
// which is not left.
bool HUDPage::IsHorizontalLeft(float x, float y) {
    const float angle = NormalizeAngle360(std::atan2(y, x) * 57.29578f);
    return angle > 90.0f && angle < 270.0f;
}

// -- Messages ---------------------------------------------------------------------------------------

void HUDPage::ToggleHUD(bool show) {
    // In the tutorial a request to hide is not carried out: it falls through to the test below,
    // which brings up the page if it is not shown.
    if (!show && !IsInTutorial()) {
        ZarnGUI::PageMgr::Hide(kPageName, true, false);
        return;
    }
    // Skipped for a page already on screen, so repeated messages do not show it again.
    if (!Shown)
        ZarnGUI::PageMgr::ShowBasePage(kPageName);
}

void HUDPage::UnitDecreaseHP(BroadcastDamageData data) {
    const std::uint8_t player = BattleContext::PlayerHashCode();
    // A multiplier of exactly 1 is an ordinary hit. At 1.5 the text is the translated word for
    // damage, the amount sign and the number.
    if (data.AttackHashCode == player && data.CritMultiplier > 1.0f && TextManager::Exist()) {
        TextManager::Inst()->ShowX2damange(LanguageManager::GetValue("Damage") + std::string(NumberText::kAmountSign) +
                                           NumberText::Decimal(data.CritMultiplier));
        BattleEventsCollector::Inst().CritHit();
    }
    // The player's plane is down: the centre of the screen says so and how, whatever the mode does
    // next. The plane is the battlefield's player unit, once the battle has registered one.
    const UnitManager* me = BattleContext::CurrentPlayer();
    // The registered player unit's hash decides when there is one; before that the hash from the
    // battle context stands in.
    if (data.Deadly != 0 && (me != nullptr ? data.HashCode == me->HashCode : data.HashCode == player) &&
        TextManager::Exist())
        TextManager::Inst()->ShowGameInfo(KillInfoMgr::PlayerDownMessage(data.DamageSource));
    // Everything above also concerns hits on other units; the screen effects below are only for
    // damage the player takes.
    if (data.HashCode != player)
        return;
    // A source other than cannon or missile causes neither a screen effect nor a shake.
    switch (static_cast<DamageSource>(data.DamageSource)) {
    case DamageSource::Cannon:
        if (CannonDamageEffect)
            CannonDamageEffect->ShowBulletHole();
        // The broadcast is allowed to find no listener, so a battle with nothing to shake the
        // camera still handles the hit.
        Messenger<ShakeType>::Broadcast("ShakeCameraBegin", ShakeType::ShootByCannon,
                                        MessengerMode::DontRequireListener);
        break;
    case DamageSource::Missile:
        if (MissileDamageEffect)
            MissileDamageEffect->Enable();
        Messenger<ShakeType>::Broadcast("ShakeCameraBegin", ShakeType::ShootByMissile,
                                        MessengerMode::DontRequireListener);
        break;
    default:
        break;
    }
}

void HUDPage::PlayerInit(UnitManager* unit) {
    // Action is tested because the life count is read through it below.
    if (!IsMultiLife() || unit == nullptr || !unit->Action)
        return;
    // Each icon gets the same life count; empty entries in the list are skipped.
    for (const engine::Ref<TweenPlaneDestroyIcon>& icon : TweenPlaneDestroyIcons) {
        if (icon)
            icon->Play(unit->Action->LifeCount);
    }
}

// -- Status and slides --------------------------------------------------------------------------

void HUDPage::InitFightStatus(int index, const std::string& icon, const std::string& text) {
    _privateShowFightStatusProperty.SetValue(true);
    // What the count counts, in words over it, for a pilot who does not know the picture yet.
    const std::string captionKey = FightObjectives::CaptionKey(icon);
    // A picture without a caption key gets an empty caption, which also clears the words left by
    // an earlier counter in the same slot.
    const std::string caption = captionKey.empty() ? std::string() : LanguageManager::GetValue(captionKey);
    // Slot 0 is the first counter, and every other index lands in the second.
    if (index == 0) {
        _privateDisplayFightStatus1Property.SetValue(true);
        _privateFightStatusIcon1Property.SetValue(icon);
        _privateFightCaption1Property.SetValue(caption);
        _privateFightStatus1Property.SetValue(text);
    } else {
        _privateDisplayFightStatus2Property.SetValue(true);
        _privateFightStatusIcon2Property.SetValue(icon);
        _privateFightCaption2Property.SetValue(caption);
        _privateFightStatus2Property.SetValue(text);
    }
    // Counters and round display share the same area of state and exclude each other: this turns
    // the rounds off, and InitRoundStatus turns both counters off.
    _privateDisplayRoundStatusProperty.SetValue(false);
}

void HUDPage::InitRoundStatus(const std::string& icon, int round, const std::string& roundScore,
                              const std::string& totalScore) {
    _privateShowFightStatusProperty.SetValue(true);
    _privateDisplayFightStatus1Property.SetValue(false);
    _privateDisplayFightStatus2Property.SetValue(false);
    _privateDisplayRoundStatusProperty.SetValue(true);
    _privateRoundIconProperty.SetValue(icon);
    // The first values take the same way as later updates, so both are worded alike.
    UpdateRoundStatus(round, roundScore, totalScore);
}

void HUDPage::UpdateRoundStatus(int round, const std::string& roundScore, const std::string& totalScore) {
    // The round number and the total are put into translated texts, while the round score is shown
    // just as the caller wrote it.
    _privateRoundInfoProperty.SetValue(LanguageManager::GetValue("Round", round));
    _privateRoundScoreProperty.SetValue(roundScore);
    _privateTotalScoreProperty.SetValue(LanguageManager::GetValue("TotalScore", totalScore));
}

// Writes the first counter only. Like the other updates it changes text and not visibility, so
// InitFightStatus has to have shown the slot before.
void HUDPage::UpdateFightStatus(const std::string& text) {
    _privateFightStatus1Property.SetValue(text);
}

void HUDPage::UpdateFightStatus(int index, const std::string& text) {
    (index != 0 ? _privateFightStatus2Property : _privateFightStatus1Property).SetValue(text);
}

void HUDPage::UpdateFightStatus(const std::string& text1, const std::string& text2) {
    _privateFightStatus1Property.SetValue(text1);
    _privateFightStatus2Property.SetValue(text2);
}

void HUDPage::TransTween(engine::Transform& transform, engine::Vector3 target, float duration,
                         std::function<void()> onComplete) {
    // The target is a local position, not an offset, so starting the same slide twice still ends
    // in the same place.
    auto tween = engine::Tweens::LocalMove(transform, target, duration);
    if (onComplete)
        tween->OnComplete(std::move(onComplete));
}

void HUDPage::ControlBtnOutScreen() {
    // The groups leave towards the side they sit on: joysticks and left speed buttons to negative
    // x, right speed buttons and fire buttons to positive x.
    const engine::Vector3 left{-kControlsOffScreen, 0.0f, 0.0f};
    const engine::Vector3 right{kControlsOffScreen, 0.0f, 0.0f};
    for (const auto& [group, target] : {std::pair{Joysticks, left}, std::pair{LeftSpeedBtns, left},
                                        std::pair{RightSpeedBtns, right}, std::pair{FireBtns, right}}) {
        if (group)
            TransTween(*group, target, kControlSlideSeconds, nullptr);
    }
}

// Zero is each group's resting place within its parent, so no earlier position has to be
// remembered.
void HUDPage::ControlBtnInScreen() {
    for (const engine::Ref<engine::Transform>& group : {Joysticks, LeftSpeedBtns, RightSpeedBtns, FireBtns}) {
        if (group)
            TransTween(*group, engine::Vector3::Zero(), kControlSlideSeconds, nullptr);
    }
}

// Moves the fire buttons alone. The callback hangs on the tween, so it is called only if the group
// is set and its slide completes.
void HUDPage::FireControlBtnInScreen(std::function<void()> onIn) {
    if (FireBtns)
        TransTween(*FireBtns, engine::Vector3::Zero(), kControlSlideSeconds, std::move(onIn));
}

void HUDPage::BringIn() {
    for (const engine::Ref<TweenHUDPanelPart>& part : PanelParts) {
        if (part)
            part->BringIn();
    }
}

// Counterpart of BringIn over the same parts; it leaves alreadyEnterPage as it is, so a later
// OnBringIn does not slide the parts back by itself.
void HUDPage::BringOut() {
    for (const engine::Ref<TweenHUDPanelPart>& part : PanelParts) {
        if (part)
            part->BringOut();
    }
}

} // namespace Zarn
