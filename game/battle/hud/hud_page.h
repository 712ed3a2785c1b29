#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "game/battle/effects/bullet_hole_control.h"
#include "game/battle/effects/missile_damage_effect.h"
#include "game/battle/flight/touch_joy_stick.h"
#include "game/battle/hud/hud_plane_char_item.h"
#include "game/battle/hud/out_energy_animation.h"
#include "game/battle/hud/tween_hud_panel_part.h"
#include "game/battle/hud/tween_plane_destroy_icon.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
class GraphicRaycaster;
class Transform;
} // namespace engine

namespace ZarnGUI {
class HudPlaneCharBubble;
}

namespace Zarn {

class AppCfgData;
class EtcParamCfgData;
class OutEnergyAnimation;
class PlaneCharProperty;
class PlayerPlaneAction;
class PresentSwipeGesture;
class SpeedControl;
class TouchJoyStick;
class TweenHUDPanelPart;
class TweenPlaneDestroyIcon;
class UnitManager;
struct BroadcastDamageData;
enum class GameMode : std::int32_t;

/// The head-up display of a battle, the one base page over the flying plane. It shows the flight
/// readouts and weapon states, the clock and the mode's status panel, and carries the plane's
/// controls: the stick or the tilt's speed buttons, boost and brake, cannon and missile, pause,
/// and swipes anywhere else for the manoeuvres. It turns touches into calls on the player's plane
/// and answers hits on it with a shake of the camera.
class HUDPage : public ZarnGUI::AbstractPage {
public:
    static constexpr const char* kPageName = "HUDPage";
    static constexpr float kControlSlideSeconds = 0.5f;
    static constexpr float kControlsOffScreen = 600.0f;
    static constexpr float kChildScale = 1.1f;
    static constexpr float kTutorialHideDelay = 0.02f;
    static constexpr std::int32_t kTutorialHeight = 1500;
    static constexpr float kEnoughEnergyProgress = 0.01f;
    static constexpr float CannonAudioPitch = 1.6f;

    // The controls that slide out and in, and the pieces the code reaches.
    engine::Ref<engine::Transform> Joysticks;
    engine::Ref<engine::Transform> LeftSpeedBtns;
    engine::Ref<engine::Transform> RightSpeedBtns;
    engine::Ref<engine::Transform> FireBtns;
    engine::Ref<Zarn::TouchJoyStick> TouchJoyStick;
    engine::Ref<Zarn::OutEnergyAnimation> OutEnergyAnimation;
    std::vector<engine::Ref<TweenHUDPanelPart>> PanelParts;
    std::vector<engine::Ref<TweenPlaneDestroyIcon>> TweenPlaneDestroyIcons;
    /// The screen's answer to hits on the player: bullet holes for shells, a flash for missiles.
    engine::Ref<BulletHoleControl> CannonDamageEffect;
    engine::Ref<Zarn::MissileDamageEffect> MissileDamageEffect;

    // Status and clock, fed by the battlefield message notifier.
    void UpdateTime(float seconds);
    /// Puts the battle's time on a clock that shows none yet.
    void ShowFirstClock();
    void InitFightStatus(int index, const std::string& icon, const std::string& text);
    void InitRoundStatus(const std::string& icon, int round, const std::string& roundScore,
                         const std::string& totalScore);
    void UpdateRoundStatus(int round, const std::string& roundScore, const std::string& totalScore);
    void UpdateFightStatus(const std::string& text);
    void UpdateFightStatus(int index, const std::string& text);
    void UpdateFightStatus(const std::string& text1, const std::string& text2);

    // The tutorial takes the controls away and gives the weapons back.
    void ControlBtnOutScreen();
    void ControlBtnInScreen();
    void FireControlBtnInScreen(std::function<void()> onIn);
    static void TransTween(engine::Transform& transform, engine::Vector3 target, float duration,
                           std::function<void()> onComplete);
    void BringIn();
    void BringOut();
    bool IsMultiLife() const;
    static bool IsHorizontalLeft(float x, float y);
    static float NormalizeAngle360(float degrees);

    // Control handlers, bound in the template.
    void SpeedUpPress();
    void SpeedUpRelease();
    void SpeedDownPress();
    void SpeedDownRelease();
    void ClickSpeedUp();
    void ClickSpeedDown();
    void CannonPress();
    void CannonRelease();
    void ClickMissileFire();
    void ClickPause();
    void ClickFightStatus();

    /// The control-pad flag: the pad and the right-hand speed buttons, or the left-hand ones.
    void SetIsControlPad(bool value);
    bool IsInTutorial() const;
    /// Where a named control of the key map is on screen, for keys that hold a finger on it.
    std::optional<engine::Vector2> ControlScreenPosition(std::string_view control) const;

    /// The speed readout for a raw speed: the displayed value in steps of 10.
    static std::int32_t DisplaySpeed(float rawSpeed, float displayScale);
    /// The altitude readout for a model height: rounded down to a multiple of 10.
    static std::int32_t DisplayHeight(float height);
    /// The needed energy of a manoeuvre after the plane's reductions.
    static float NeededEnergy(float cost, float allReduction, float moveReduction);
    /// Whether a swipe began where `taken` says swipes do not start (a control, the stick's
    /// area). A finger that stays down makes one segment after another, each starting where the
    /// last ended, so the point it landed on counts as well as the segment's own start.
    static bool SwipeStartsOn(const PresentSwipeGesture& gesture, const std::function<bool(engine::Vector2)>& taken);

    // The strip of the plane's active characters, filled by "MSG_RefreshPlaneChars".
    Collection<HudPlaneCharItem>& PlaneCharList() { return _privatePlaneCharList; }
    void RefreshPlaneChars(PlaneCharProperty* property);
    /// Every second while the page is up: the masks, the active flags and the open bubble.
    void RefershPlaneCharLeftTime();
    void OnTapPlaneChar(std::shared_ptr<ItemContext> item);
    /// The bubble this page opened last, if it is still there.
    engine::Ref<ZarnGUI::HudPlaneCharBubble> hudPlaneCharBubble;

    // Read by the template.
    float CannonHeatBarVal() const { return _privateCannonHeatBarValProperty.Value; }
    float HPProgress() const { return _privateHPProgressProperty.Value; }
    float EnergyProgress() const { return _privateEnergyProgressProperty.Value; }
    std::int32_t Speed() const { return _privateSpeedProperty.Value; }
    std::int32_t Height() const { return _privateHeightProperty.Value; }
    bool InSpeedUp() const { return _privateInSpeedUpProperty.Value; }
    bool ShowControlPad() const { return _privateShowControlPadProperty.Value; }
    std::string LabelTopMiddle() const { return _privateLabelTopMiddleProperty.Value; }
    std::string FightStatus1() const { return _privateFightStatus1Property.Value; }
    std::string CannonLeftAmount() const { return _privateCannonLeftAmountProperty.Value; }
    std::string MissileLeftAmount() const { return _privateMissileLeftAmountProperty.Value; }
    bool IsMissileReady() const { return _privateIsMissileReadyProperty.Value; }

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnFrame() override;

private:
    bool Ready();
    bool PlayedAndPlane();
    PlayerPlaneAction* Plane();
    void ReleaseSpeedButtons();
    void RefreshBtnPos();
    void OnSwitchOperationMode(bool isControlPad);
    void OnShowControlPadChanged(bool);
    void HideElementsInTutorial();
    void ToggleHUD(bool show);
    void UnitDecreaseHP(BroadcastDamageData data);
    void PlayerInit(UnitManager* unit);
    void OnPresentSwipeEvt(PresentSwipeGesture& gesture);
    bool SwipeOverControl(engine::Vector2 position);
    void WarnEnergyNotEnough();
    void RefreshDisplay();
    void RefreshNetwork();
    /// Online, the room learns the player's speed and energy from its agent.
    void ReportSpeedAndEnergy(PlayerPlaneAction& plane, const SpeedControl* speedControl);
    /// The network icon runs through its bars, a second each.
    engine::Routine PlayWifiAnimation();
    void PlayCannonFireSound();
    void SetClockColour(engine::Color colour);
    void InstallControlResolver();
    void StartPlaneCharTimer();
    void StopPlaneCharTimer();
    bool BubbleShown() const;
    bool BubbleShownFor(const std::string& fullTypeId) const;

    engine::Ref<PlayerPlaneAction> _planeAction;
    GameMode gameMode{};
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    bool alreadyEnterPage = false;
    engine::Color _normalEnergyBarColor = engine::Color::White();
    engine::Color _shortageEnergyBarColor{202.0f / 255.0f, 63.0f / 255.0f, 0.0f, 1.0f};
    std::int32_t _lastPing = 0;
    std::shared_ptr<AppCfgData> _appCfgData;
    std::shared_ptr<EtcParamCfgData> _etcParamCfgData;
    bool _isWifiAnimationPlaying = false;
    engine::Ref<engine::AudioSource> _cannonAudioSource;
    std::int32_t _lastFireCannonId = 0;
    bool _showed30SecLeft = false;
    bool _warnedGameEndIn = false;
    bool _listening = false;

    Collection<HudPlaneCharItem> _privatePlaneCharList;
    bool _listeningPlaneChars = false;

    FloatProperty _privateCannonHeatBarValProperty;
    ColorProperty _privateMissileIconColorProperty;
    FloatProperty _privateHPProgressProperty;
    FloatProperty _privateEnergyProgressProperty;
    ColorProperty _privateEnergyBarColorProperty;
    IntProperty _privateSpeedProperty;
    IntProperty _privateHeightProperty;
    Property<std::string> _privateFightStatus1Property{std::string()};
    Property<std::string> _privateFightStatus2Property{std::string()};
    Property<std::string> _privateFightStatusIcon1Property{std::string()};
    Property<std::string> _privateFightStatusIcon2Property{std::string()};
    Property<std::string> _privateFightCaption1Property{std::string()};
    Property<std::string> _privateFightCaption2Property{std::string()};
    BoolProperty _privateDisplayFightStatus1Property;
    BoolProperty _privateDisplayFightStatus2Property;
    BoolProperty _privateShowFightStatusProperty;
    BoolProperty _privateDisplayRoundStatusProperty;
    Property<std::string> _privateRoundInfoProperty{std::string()};
    Property<std::string> _privateRoundIconProperty{std::string()};
    Property<std::string> _privateRoundScoreProperty{std::string()};
    Property<std::string> _privateTotalScoreProperty{std::string()};
    Property<std::string> _privateMissileLeftAmountProperty{std::string()};
    Property<std::string> _privateCannonLeftAmountProperty{std::string()};
    BoolProperty _privateIsMissileReadyProperty;
    BoolProperty _privateIsInOvertimeProperty;
    Property<std::string> _privateLabelTopMiddleProperty{std::string()};
    ColorProperty _privateColorLabelTopMiddleProperty;
    BoolProperty _privateShowLabelTopMiddleBgProperty;
    BoolProperty _privateIsLifeIconVisibleProperty{true};
    BoolProperty _privateInSpeedUpProperty;
    BoolProperty _privateInSpeedDownProperty;
    BoolProperty _privateShowControlPadProperty;
    BoolProperty _privateShowLeftSpeedBtnProperty;
    BoolProperty _privateShowRightSpeedBtnProperty;
    BoolProperty _privateIsInTutorialProperty;
    IntProperty _privateNetworkStateProperty;
    Property<std::string> _privatePingProperty{std::string()};
    Property<std::string> _privateWifiIconProperty{std::string()};
    BoolProperty _privateIsOnlineModeProperty;
    BoolProperty _privateInWatchingProperty;
    // The two colours as flags, for the templates' colour bindings.
    BoolProperty _privateIsClockRedProperty;
    BoolProperty _privateIsEnergyShortageProperty;
};

} // namespace Zarn
