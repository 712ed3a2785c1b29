/*
 * Places a mesh by its object's transform; without a mesh, the bounds are a point and Geometry
 * returns null.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh.h"
#include "engine/scene/transform.h"

namespace engine {

BoundingSphere MeshRenderer::WorldBounds() const {
    return mesh ? TransformBounds(mesh->Bounds()) : BoundingSphere{GetTransform().GetPosition(), 0.0f};
}

const Mesh* MeshRenderer::Geometry(const Camera&, Matrix4x4& objectToWorld) {
    objectToWorld = LocalToWorld();
    return mesh.get();
}

} // namespace engine
