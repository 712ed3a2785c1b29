#pragma once

#include <string_view>

namespace engine {
class Transform;
}

namespace Zarn {

/// Shows or hides scene objects found by path, as the tutorial and the HUD do with controls.
class EngineUtils {
public:
    /// With a parent, the object at `path` below it (active or not); without, the first active
    /// object in the loaded scenes with that name or path. Logs an error when there is none.
    static void SetSceneObjectActive(std::string_view path, bool value, engine::Transform* parent = nullptr);
};

} // namespace Zarn
