#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace Zarn {

/// The hangar's three-dimensional stage: a dark hall with lit pillars, a round platform with a
/// glowing rim, and the player's current plane on it, seen by the hangar camera.
class HangarStage {
public:
    static constexpr const char* kPlaneBundle = "plane/playerprefab.ab";

    /// Builds the stage in the active scene and returns its root.
    static engine::GameObject& Build();
    /// Puts the model of a plane on the platform, in place of the one shown; false when the
    /// bundles have no model of that code.
    static bool ShowPlane(const std::string& planeCode);
};

} // namespace Zarn
