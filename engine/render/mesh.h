#pragma once

#include "engine/math/vector.h"
#include "engine/render/bounding_sphere.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

enum class MeshTopology : std::uint8_t { Triangles, Lines };

/// Vertices (positions, normals, uvs, colours) and triangle or line indices, sent to the device
/// the next time the mesh is drawn after a change, so that trails and lines can rewrite theirs
/// every frame. Sub-meshes are ranges of the index list.
class Mesh {
public:
    Mesh() = default;
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    void SetVertices(std::vector<Vector3> positions);
    void SetNormals(std::vector<Vector3> normals);
    void SetUvs(std::vector<Vector2> uvs);
    void SetColors(std::vector<Color> colors);
    /// Sets the indices of one sub-mesh; sub-meshes below it that are unset stay empty.
    void SetIndices(std::vector<std::uint32_t> indices, int subMesh = 0,
                    MeshTopology topology = MeshTopology::Triangles);
    /// Normals from the triangles, one per face corner's vertex (flat where vertices are not shared).
    void RecalculateNormals();
    void Clear();

    const std::vector<Vector3>& Vertices() const { return _positions; }
    const std::vector<Vector3>& Normals() const { return _normals; }
    const std::vector<Vector2>& Uvs() const { return _uvs; }
    /// The indices of one sub-mesh; empty for one that was never set.
    const std::vector<std::uint32_t>& Indices(int subMesh = 0) const;
    int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    /// A sphere around every vertex, in the mesh's own space.
    const BoundingSphere& Bounds() const { return _bounds; }

    /// Binds the mesh's vertex arrays (uploading changes first) and draws one sub-mesh, once or
    /// `instances` times with per-instance matrices from the instance buffer that is bound.
    void Draw(int subMesh, int instances = 0) const;
    /// The vertex array, for the instanced draw to attach its matrices to.
    std::uint32_t VertexArray() const;

private:
    struct SubMesh {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        MeshTopology topology = MeshTopology::Triangles;
    };
    void Upload() const;
    void RecalculateBounds();

    std::vector<Vector3> _positions;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uvs;
    std::vector<Color> _colors;
    std::vector<std::vector<std::uint32_t>> _indices;
    BoundingSphere _bounds;

    mutable std::vector<SubMesh> _subMeshes;
    mutable std::uint32_t _vao = 0;
    mutable std::uint32_t _vbo = 0;
    mutable std::uint32_t _ibo = 0;
    mutable bool _dirty = true;
};

} // namespace engine
