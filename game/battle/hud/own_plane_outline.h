#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

#include <vector>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace Zarn {

/// The player's plane as the HUD sees it: the corners of its shape, taken once from its meshes,
/// and where they stand on the screen now. What the HUD draws near the plane (the reticle, the
/// target frames) keeps clear of these points.
class OwnPlaneOutline {
public:
    /// The points on the screen, in pixels, of the player's plane as the camera sees it now; none
    /// while there is no plane. The plane's shape is taken again when the plane is another.
    const std::vector<engine::Vector2>& OnScreen(engine::Camera& camera);

private:
    void Gather(engine::Transform& root);

    struct MeshOutline {
        engine::Ref<engine::Transform> transform;
        std::vector<engine::Vector3> points;
    };
    engine::Ref<engine::Transform> _root;
    std::vector<MeshOutline> _meshes;
    std::vector<engine::Vector2> _projected;
};

} // namespace Zarn
