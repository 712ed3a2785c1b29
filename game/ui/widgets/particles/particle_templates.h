#pragma once

#include "engine/math/vector.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Zarn {

/// Particle effect templates by name, from the bundle of UI templates, for the loaders that put
/// effects under UI elements.
class ParticleTemplates {
public:
    static constexpr const char* kBundle = "ui/prefabs";

    /// A new instance of the named template under the parent, named by the name; null (the
    /// asset manager logs the error) when the bundle is not open or lacks it.
    static engine::GameObject* Instantiate(const std::string& name, engine::Transform* parent);
    /// Where a loaded effect goes among its siblings, and optionally its local position and scale.
    static void Place(engine::GameObject& instance, int siblingIndex, bool resetPos, engine::Vector3 position,
                      bool resetScale, engine::Vector3 scale);
};

} // namespace Zarn
