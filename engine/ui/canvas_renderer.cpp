/*
 * Stores copies of a graphic's mesh and shared references to its material and texture, and asks
 * CanvasGroup for the inherited alpha at the time of the call.
 */
#include "engine/ui/canvas_renderer.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

void CanvasRenderer::SetMesh(const VertexHelper& mesh) {
    _vertices = mesh.Vertices();
    _indices = mesh.Indices();
}

// Empties only the mesh; material, texture and colour stay set.
void CanvasRenderer::Clear() {
    _vertices.clear();
    _indices.clear();
}

void CanvasRenderer::SetMaterial(std::shared_ptr<Material> material, std::shared_ptr<Texture> texture) {
    _material = std::move(material);
    _texture = std::move(texture);
}

float CanvasRenderer::GetInheritedAlpha() const {
    return CanvasGroup::InheritedAlpha(GetGameObject());
}

} // namespace engine
