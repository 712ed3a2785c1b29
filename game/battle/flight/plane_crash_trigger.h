#pragma once

#include "engine/physics/scene_collider.h"
#include "engine/scene/component.h"

namespace Zarn {

/// A crash volume of the scenery: a plane that flies into it is destroyed as if it hit the
/// ground.
class PlaneCrashTrigger : public engine::Component, public engine::ContactListener {
public:
    void OnTriggerEnter(engine::SceneCollider& other) override;
};

} // namespace Zarn
