#pragma once

#include "engine/math/vector.h"
#include "engine/particles/particle_modules.h"
#include "engine/scene/component.h"

#include <string>

namespace Zarn {

/// The look of the particle system on the same object, in the flat values an effect template
/// writes: how many particles, how long they live, how big and fast they start, the colours they
/// run through and how they blend. It sets the system up when it is created (and so again in
/// every copy a pool makes), and restarts it when the system plays on its own.
class ParticleLook : public engine::Component {
public:
    float rate = 10.0f;
    /// Particles at once when the system starts; 0 for none.
    int burst = 0;
    float duration = 5.0f;
    bool looping = true;
    float lifetimeMin = 1.0f;
    float lifetimeMax = 1.0f;
    float speedMin = 0.0f;
    float speedMax = 0.0f;
    float sizeMin = 1.0f;
    float sizeMax = 1.0f;
    /// The size at the end of a particle's life, as a factor of its start size.
    float sizeEnd = 1.0f;
    engine::Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    engine::EmitterShape shape = engine::EmitterShape::Cone;
    float radius = 0.5f;
    float angle = 10.0f;
    /// 0 emits from the shape's rim only (a cone's ring), 1 from all of it.
    float thickness = 1.0f;
    bool worldSpace = false;
    float gravity = 0.0f;
    float spin = 0.0f;
    bool additive = true;
    /// A picture of the effect bundle drawn on each particle; empty for a soft round puff.
    std::string texture;
    int maxParticles = 200;
    /// Local velocity over a particle's life along z; 0 leaves it off.
    float velocityZ = 0.0f;

    /// Writes the values into the system and its renderer.
    void Apply();

protected:
    void OnObjectCreated() override;
};

} // namespace Zarn
