#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
struct Touch;
} // namespace engine

namespace Zarn {

/// The on-screen stick of the battle HUD: a knob inside a round base. A finger that lands in the
/// square around the stick takes it and keeps it until lifted; the knob follows the finger from
/// the stick's centre (not from where the finger landed), and each axis reaches full deflection
/// at `Radius` UI units, so a diagonal pull gives full deflection on both.
class TouchJoyStick : public engine::Component {
public:
    static constexpr int InvalidFingerIdx = -100;

    /// The HUD camera; the camera manager's when left unset.
    engine::Ref<engine::Camera> UICamera;
    float FixPositionScale = 0.2f;
    /// The knob.
    engine::Ref<engine::Transform> Front;
    /// The stick output after filtering, radians.
    engine::Vector2 Output;
    float Radius = 170.0f;
    float SpriteRadius = 150.0f;

    /// The touch area in screen pixels; swipes that begin here are the stick's.
    engine::Rect RestrictRect() const { return _restrictRect; }
    bool IsWorking() const { return _isWorking; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    int _fingerId = InvalidFingerIdx;
    bool _isWorking = false;
    engine::Vector2 _screenStartPosition;
    engine::Rect _restrictRect;

    void UpdateRect();
    void InputTouch();
    void SetInitMove(const engine::Touch& touch);
    void MoveStick(engine::Vector2 position);
    void FilterOutput(engine::Vector2 o);
    void ResetStick();
};

} // namespace Zarn
