#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/battle/flight/rudder_angle.h"

namespace Zarn {

/// One moving control surface of the player's plane model: an aileron, elevator, canard,
/// rudder or air brake, told apart by the part's name (`Recognition`). Stick deflection turns
/// the roll and pitch surfaces, the two sides of a roll surface in contrary senses, and the
/// brake opens the spoilers. It only moves the part; the flight does not feel it.
///
/// The limits come from the deflection table entry of the plane's template (`SetUp`); a part
/// of a plane without an entry keeps the limits it carries (25 and 90 degrees, a spoiler opening
/// of (60, 0, 0)).
class RudderAnimation : public engine::Component {
public:
    bool IsLeft = true;
    bool IsUp = true;
    Zarn::RudderType RudderType = Zarn::RudderType::None;

    /// Classifies the part by its object's name and keeps the result.
    void Recognition();
    /// Takes the limits of the plane's table entry.
    void SetUp(const RudderAngle& angle);
    /// One frame of movement toward the stick `output` (radians), full deflection at
    /// `maxAcceleration`, over `deltaTime` seconds.
    void Animate(engine::Vector2 output, engine::Vector2 maxAcceleration, float deltaTime);

    float AngleTail() const { return _angleTail; }
    float AngleWing() const { return _angleWing; }
    engine::Vector3 AngleSpoiler() const { return _angleSpoiler; }
    bool SpeedDown() const { return _speedDown; }

protected:
    void OnObjectCreated() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnObjectDestroyed() override;

private:
    void OnUpSpeed();
    void OnDownSpeed();
    void OnAdjustSpeed();

    engine::Vector3 _angleSpoiler;
    float _angleTail = 0.0f;
    float _angleWing = 0.0f;
    bool _speedDown = false;
    engine::Vector3 _velocitySpeedDown;
    float _velocityTrail = 0.0f;
    float _velocityWing = 0.0f;
    float _maxRotateAngleTail = 25.0f;
    float _maxRotateAngleWing = 90.0f;
    engine::Vector3 _speedDownAngle{60.0f, 0.0f, 0.0f};
    bool _speedEffect = false;
};

} // namespace Zarn
