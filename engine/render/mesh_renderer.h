#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Draws a mesh, one material per sub-mesh, where its object's transform puts it.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    BoundingSphere WorldBounds() const override;
    const Mesh* Geometry(const Camera& camera, Matrix4x4& objectToWorld) override;
};

} // namespace engine
