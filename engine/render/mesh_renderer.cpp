#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh.h"

namespace engine {

BoundingSphere MeshRenderer::WorldBounds() const {
    return mesh ? TransformBounds(mesh->Bounds()) : BoundingSphere{};
}

const Mesh* MeshRenderer::Geometry(const Camera&, Mat4& objectToWorld) {
    objectToWorld = localToWorld;
    return mesh.get();
}

} // namespace engine
