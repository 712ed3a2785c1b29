#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

namespace Zarn {

/// A fire that burns on a target (a stricken plane, a wreck) and ends by itself once the target
/// is gone.
class PlaneFireFollowControl : public engine::Component {
public:
    void Play(std::string pool, engine::Transform& followTarget);
    void End();

    engine::Ref<engine::Transform> target;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    std::string poolName;
    bool isEnable = false;

protected:
    void OnObjectCreated() override;
    void OnFrame() override;

private:
    void Follow();
};

} // namespace Zarn
