/*
 * Copies the external mesh into the UI vertex stream, tinting its vertices with the graphic's
 * colour.
 */
#include "game/ui/widgets/small/ui_mesh.h"

#include "engine/math/color32.h"
#include "engine/ui/vertex_helper.h"

namespace Zarn {

void UIMesh::OnPopulateMesh(engine::VertexHelper& vh) {
    // Returns before Clear, so without a mesh `vh` is left untouched.
    if (!ExternalMesh)
        return;
    vh.Clear();
    const engine::Color32 color = engine::Color32::FromColor(GetColor());
    const std::vector<engine::Vector3>& positions = ExternalMesh->Vertices();
    const std::vector<engine::Vector2>& uvs = ExternalMesh->Uvs();
    // Vertices beyond the end of the UV list get a default coordinate.
    for (std::size_t i = 0; i < positions.size(); ++i)
        vh.AddVert(positions[i], color, i < uvs.size() ? uvs[i] : engine::Vector2{});
    const std::vector<std::uint32_t>& indices = ExternalMesh->Indices(0);
    // An incomplete last triangle is dropped: 7 indices give 2 triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        vh.AddTriangle(static_cast<int>(indices[i]), static_cast<int>(indices[i + 1]),
                       static_cast<int>(indices[i + 2]));
}

} // namespace Zarn
