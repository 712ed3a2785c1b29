#pragma once

#include "engine/text/text_layout.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Builds a graphic's mesh: vertices (local position, colour, texture point) and triangles.
/// Graphics fill it when rebuilt, and mesh effects then read and rewrite it, either vertex by
/// vertex or as a flat triangle list (three vertices per triangle, six per quad).
class VertexHelper {
public:
    int CurrentVertCount() const { return static_cast<int>(_vertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(_indices.size()); }
    void Clear();

    void AddVert(Vector3 position, Color32 color, Vector2 uv);
    void AddVert(const UIVertex& vertex) { _vertices.push_back(vertex); }
    void AddTriangle(int a, int b, int c);
    /// Four corners in order round the quad; adds them and the two triangles (0,1,2) (2,3,0).
    void AddUIVertexQuad(std::span<const UIVertex> quad);
    /// A flat triangle list: every three vertices form a triangle.
    void AddUIVertexTriangleStream(std::span<const UIVertex> vertices);
    /// The mesh as a flat triangle list, written into `stream` (replacing what it held).
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    UIVertex PopulateUIVertex(int index) const { return _vertices.at(static_cast<std::size_t>(index)); }
    void SetUIVertex(const UIVertex& vertex, int index) { _vertices.at(static_cast<std::size_t>(index)) = vertex; }

    const std::vector<UIVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

private:
    std::vector<UIVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace engine
