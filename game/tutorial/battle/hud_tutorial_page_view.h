#pragma once

#include "engine/math/vector.h"
#include "game/ui/pages/abstract_page.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
class Tween;
} // namespace engine

namespace ZarnGUI {

/// The first battle's hints over the HUD: a rocking tilt picture, a swiping hand, a finger on a
/// fire button, a moving stick handle and a title at the top, and the skip button. One hint runs
/// at a time: the lesson clears the page between its states. The hints move in real time, so
/// they keep moving while a page pauses the battle; their repeats wait in game time.
class HUDTutorialPage_View : public AbstractPage {
public:
    static constexpr const char* kPageName = "HUDTutorialPage_View";
    static constexpr int InvokerGroup = 3001;
    static constexpr int kJoystickRight = 0;
    static constexpr int kJoystickUp = 1;
    static constexpr int kJoystickLeft = 2;
    static constexpr float kSwipeStartDelay = 0.5f;

    static constexpr const char* kPauseBtnPath =
        "Canvas/UIParent/BaseParent/HUDPage/TopRight/PosAdapter/Container/PauseBtn";
    static constexpr const char* kMissileBtnPath =
        "Canvas/UIParent/BaseParent/HUDPage/Right/PosAdapter/Container/FireBtns/MissileBtn";
    static constexpr const char* kCannonBtnPath =
        "Canvas/UIParent/BaseParent/HUDPage/Right/PosAdapter/Container/FireBtns/CannonBtn";
    static constexpr const char* kJoystickPath =
        "Canvas/UIParent/BaseParent/HUDPage/Left/PosAdapter/Container/Joysticks/Joystick";

    /// Hint key to the path of its object under the page.
    static const std::map<std::string, std::string>& ItemsDic();
    /// A HUD object by its full path. The page roots hang straight in the scene here, so a path
    /// that begins at the canvas is also tried from the page root down.
    static engine::GameObject* FindHudObject(const std::string& path);

    void Clear();
    void WarnLeftTilt();
    void WarnRightTilt();
    void WarnSwipeLeft(float delay);
    void WarnSwipeRight(float delay);
    void WarnSwipeDown(float delay);
    void WarnFireMissile();
    void WarnFireCannon();
    void WarnHandleJoystick(int direction);
    void ShowTopTips(const std::string& text);
    void OnTapSkip();

    /// The hint tweens now running (for the lesson's tests and the skip page).
    std::size_t ActiveTweenCount() const;

protected:
    void OnCreate() override;
    void OnBringIn() override {}

private:
    engine::Transform* Item(const std::string& key) const;
    void Tilt(const std::string& key, float angle);
    void Swipe(const std::string& key, engine::Vector3 from, engine::Vector3 to, float delay);
    void PointAt(const char* buttonPath);
    void Track(std::shared_ptr<engine::Tween> tween);

    std::vector<std::shared_ptr<engine::Tween>> activeTweener;
};

} // namespace ZarnGUI
