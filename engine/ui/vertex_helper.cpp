/*
 * Appends vertices and triangle indices to two parallel stores, and flattens them back into a
 * plain triangle list. Vertices go in before the triangles that name them, as indices are checked
 * against the current count.
 */
#include "engine/ui/vertex_helper.h"

#include "engine/base/errors.h"

namespace engine {

void VertexHelper::Clear() {
    _vertices.clear();
    _indices.clear();
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv) {
    _vertices.push_back({position, color, uv});
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    const int count = CurrentVertCount();
    // All three are checked before the insert, so a refused triangle leaves the indices unchanged.
    for (int index : {a, b, c}) {
        if (index < 0 || index >= count)
            throw IndexError("triangle index " + std::to_string(index) + " past the " + std::to_string(count) +
                             " vertices");
    }
    _indices.insert(_indices.end(),
                    {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(c)});
}

void VertexHelper::AddUIVertexQuad(std::span<const UIVertex> quad) {
    if (quad.size() != 4)
        throw ArgumentError("a quad has four vertices");
    // Taken before the insert, so the corners number from the mesh's old end: with 8 vertices
    // held, the triangles are (8,9,10) and (10,11,8).
    const int start = CurrentVertCount();
    _vertices.insert(_vertices.end(), quad.begin(), quad.end());
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(std::span<const UIVertex> vertices) {
    const int start = CurrentVertCount();
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    // Seven vertices give two triangles; the seventh is stored but no index names it.
    for (int i = 0; i + 2 < static_cast<int>(vertices.size()); i += 3)
        AddTriangle(start + i, start + i + 1, start + i + 2);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    // Shared corners are repeated, so a quad's 4 vertices become 6.
    stream.reserve(_indices.size());
    for (std::uint32_t index : _indices)
        stream.push_back(_vertices[index]);
}

} // namespace engine
