#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

namespace Zarn {

/// A missile's smoke trail: a pooled particle trail that rides behind the missile while it
/// flies, and once the missile is gone drifts on along its last course while the smoke already
/// made fades, then goes back to its pool.
class MissileChunk : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> ParticleSystem;

    void Init(engine::Transform& parent);
    void DelayDestroy(float speed);
    bool IsDrifting() const { return _drifting; }

protected:
    void OnObjectCreated() override;
    void OnDisabled() override;

private:
    float _speed = 600.0f;
    bool _drifting = false;

    engine::Routine PlayNextFrame();
    engine::Routine Drift();
};

} // namespace Zarn
