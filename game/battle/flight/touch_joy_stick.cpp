/*
 * Turns the finger that holds the stick into flight output on each unpaused frame. The touch
 * square is refreshed before the touches are read, because both the grab test and the knob's
 * offset are measured from it. A finger id ties the stick to one touch, and a reset clears the id,
 * the output and the knob together.
 */
#include "game/battle/flight/touch_joy_stick.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/battle/camera/camera_manager.h"
#include "game/battle/flight/flight_acceleration.h"
#include "game/core/scene/screen_helper.h"
#include "game/core/time/time_ex.h"

namespace Zarn {

using engine::Mathf;
using engine::Vector2;

namespace {

float ScreenToUIScale() {
    return ScreenHelper::Exist() ? ScreenHelper::Inst()->ScreenToUIScale() : 1.0f;
}

} // namespace

void TouchJoyStick::OnFirstFrame() {
    // A provisional area, the left 40% of the screen, which stays in force while UpdateRect finds
    // no camera and returns early.
    _restrictRect = {0.0f, 0.0f, 0.4f * static_cast<float>(engine::Screen::width),
                     static_cast<float>(engine::Screen::height)};
    UpdateRect();
}

void TouchJoyStick::OnFrame() {
    if (TimeEx::IsPaused())
        return;
    UpdateRect();
    InputTouch();
}

void TouchJoyStick::OnDisabled() {
    // No further frames arrive while disabled, so a lifted finger would go unseen and the output
    // would stay deflected.
    ResetStick();
}

void TouchJoyStick::UpdateRect() {
    if (!UICamera && CameraManager::Exist())
        UICamera = CameraManager::Inst()->UICamera;
    // Without a camera of its own the stick takes its canvas's: none for an overlay canvas, whose
    // world positions are pixels already.
    const engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    if (!UICamera && canvas != nullptr && canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay)
        UICamera = canvas->worldCamera;
    // Only an overlay canvas may go on with a null camera. In the other cases the previous square
    // is kept.
    if (!UICamera && (canvas == nullptr || canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay)) {
        engine::Log::Error("UICamera 相机为 null, 请检查逻辑是否有问题!!!");
        return;
    }
    const engine::Vector2 centre =
        engine::RectTransformUtility::WorldToScreenPoint(UICamera.Get(), GetTransform().GetPosition());
    // Both sides come from the screen width, so the area stays square: 0.2 of 1920 pixels gives
    // 384, or 192 to each side of the centre.
    const float side = FixPositionScale * static_cast<float>(engine::Screen::width);
    _restrictRect = {centre.x - side / 2.0f, centre.y - side / 2.0f, side, side};
}

void TouchJoyStick::InputTouch() {
    const engine::Input& input = engine::Input::Main();
    if (input.TouchCount() == 0) {
        ResetStick();
        return;
    }
    // Stays null on the frame of the grab, which is fine because SetInitMove has already moved the
    // stick.
    const engine::Touch* holder = nullptr;
    for (const engine::Touch& touch : input.Touches()) {
        if (!_isWorking) {
            if (touch.phase != engine::TouchPhase::Began)
                continue;
            // Only the first finger to land this frame may take the stick.
            if (!_restrictRect.Contains(touch.position))
                break;
            _fingerId = touch.fingerId;
            SetInitMove(touch);
            continue;
        }
        if (touch.fingerId == _fingerId) {
            holder = &touch;
            break;
        }
    }
    if (holder == nullptr)
        return;
    switch (holder->phase) {
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
        MoveStick(holder->position);
        break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:
        ResetStick();
        break;
    case engine::TouchPhase::Began:
        break;
    }
}

void TouchJoyStick::SetInitMove(const engine::Touch& touch) {
    _screenStartPosition = touch.position;
    _isWorking = true;
    MoveStick(touch.position);
}

void TouchJoyStick::MoveStick(Vector2 position) {
    const Vector2 m = (position - _restrictRect.Center()) * ScreenToUIScale();
    if (Front) {
        // The knob is held to a circle while the output is clamped per axis. With the default
        // radii an offset of (170, 170) gives full output on both axes, but the knob stops at
        // about (106, 106).
        Front->SetLocalPosition(engine::Vector3::ClampMagnitude({m.x, m.y, 0.0f}, SpriteRadius));
    }
    const auto axis = [this](float value) {
        return Mathf::Clamp(Mathf::Clamp(value, -Radius, Radius) / Radius, -1.0f, 1.0f);
    };
    FilterOutput({axis(m.x), axis(m.y)});
}

void TouchJoyStick::FilterOutput(Vector2 o) {
    const engine::Vector3 full = FlightAcceleration::maxAcceleration();
    // Scales the -1 to 1 axes to the flight limits and flips the vertical one, so pulling up gives
    // a negative y when the limit is positive.
    Output = {o.x * full.x, -(o.y * full.y)};
}

void TouchJoyStick::ResetStick() {
    _isWorking = false;
    Output = Vector2::Zero();
    _fingerId = InvalidFingerIdx;
    if (Front)
        Front->SetLocalPosition(engine::Vector3::Zero());
}

} // namespace Zarn
