#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace Zarn {

/// The nozzle petals of a plane's engines: they open by `tailpipeAngle` degrees while the plane
/// speeds up and close again at the normal speed, one smoothing step for every speed message.
/// Braking does not move them. Each petal is optional.
class TailpipeControl : public engine::Component {
public:
    engine::Ref<engine::Transform> l1;
    engine::Ref<engine::Transform> l2;
    engine::Ref<engine::Transform> l3;
    engine::Ref<engine::Transform> r1;
    engine::Ref<engine::Transform> r2;
    engine::Ref<engine::Transform> r3;
    float tailpipeAngle = 15.0f;
    float velocity = 0.0f;
    float tempAngle = 0.0f;
    float tempTailpipeAngle = 0.0f;

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;

private:
    void Step();
    void OnUpSpeed();
    void OnAdjustSpeed();
};

} // namespace Zarn
