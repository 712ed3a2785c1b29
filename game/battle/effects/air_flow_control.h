#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class ParticleSystem;
class Renderer;
} // namespace engine

namespace Zarn {

/// The stream of air that rushes past the player's plane: faster while boosting, slower while
/// braking, easing towards each speed a frame at a time. Hidden during the entry animation.
class AirFlowControl : public engine::Component {
public:
    engine::Vector3 localVelocity() const { return _localVelocity; }
    void SetLocalVelocity(engine::Vector3 velocity);

    engine::Ref<engine::Renderer> myRenderer;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Vector3 minVelocity{0.0f, 0.0f, -30.0f};
    engine::Vector3 maxVelocity{0.0f, 0.0f, -90.0f};
    engine::Vector3 normalVelocity{0.0f, 0.0f, -60.0f};

protected:
    void OnObjectCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnObjectDestroyed() override;

private:
    void Toward(engine::Vector3 target);
    void SpeedDown() { Toward(minVelocity); }
    void SpeedUp() { Toward(maxVelocity); }
    void SpeedNormal() { Toward(normalVelocity); }

    engine::Vector3 _localVelocity{0.0f, 0.0f, -60.0f};
    /// The renderer was switched off for the entry animation and comes back when it ends.
    bool _hiddenForEntry = false;
};

} // namespace Zarn
