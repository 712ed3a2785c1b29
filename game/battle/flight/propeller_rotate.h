#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace Zarn {

/// A propeller that idles slowly for `lowSpeedTime` seconds, then spins up hard for
/// `highSpeedTime` seconds, and so on, turning about its own forward axis. It turns only while
/// its model is on screen, so one off screen keeps its speed and time until it is seen again.
class PropellerRotate : public engine::Component {
public:
    engine::Ref<engine::Transform> myTransform;
    float rotateSpeed = 60.0f;
    float lowSpeedTime = 6.0f;
    float highSpeedTime = 8.0f;
    float rotateTime = 0.0f;
    bool isLowSpeedRotate = true;

    /// One step of `deltaTime` seconds.
    void Turn(float deltaTime);

protected:
    void OnObjectCreated() override;
    void OnFrame() override;
};

} // namespace Zarn
