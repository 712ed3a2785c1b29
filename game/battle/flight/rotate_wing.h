#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace Zarn {

/// A swing wing: it sweeps back as the plane speeds up and spreads when it slows, turning about
/// its pivot's upright axis one smoothing step for every speed message of the frame. The angles
/// are those of the left wing; a right wing mirrors them.
class RotateWing : public engine::Component {
public:
    bool isLeft = true;
    float slowAngle = 0.0f;
    float normalAngle = -20.0f;
    float speedAngle = -35.0f;
    engine::Ref<engine::Transform> myTransform;
    float currentAngle = 0.0f;
    float velocity = 0.0f;

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;

private:
    void Step(float target, float smoothTime);
    void OnUpSpeed();
    void OnDownSpeed();
    void OnAdjustSpeed();
};

} // namespace Zarn
