#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace Zarn {

class ParticleToUI;

/// Starts and stops a set of UI particle converters together, or, when it has none, a set of
/// plain particle systems.
class ParticleToUIGroup : public engine::Component {
public:
    /// Whether any of the plain systems plays (false without any).
    bool IsPlaying() const;
    void ActiveParticleSystemAutoPlay(bool active);
    void Play();
    void Stop();
    void StopSmoothly();

    std::vector<engine::Ref<ParticleToUI>> ptuArray;
    std::vector<engine::Ref<engine::ParticleSystem>> psArray;
    bool IgnoreRectContain = false;
};

} // namespace Zarn
