#pragma once

namespace engine {
class GameObject;
}

namespace Zarn {

/// The hangar's three-dimensional stage: a dark hall with lit pillars, a round platform with a
/// glowing rim, the camera rig that looks at it, and the carousel that puts the planes on it.
class HangarStage {
public:
    /// Builds the stage in the active scene and returns its root.
    static engine::GameObject& Build();
};

} // namespace Zarn
