/*
 * Keeps vertices and indices in memory and mirrors them into OpenGL buffers on demand. The setters
 * replace an array and raise _dirty; Draw and VertexArray see the flag and run Upload, which
 * interleaves the vertex arrays, joins the index lists and lowers it again. Uploading and drawing
 * need a current GL context, while filling the arrays does not. Positions must be set before
 * indices, because SetIndices checks each index against them.
 */
#include "engine/render/mesh.h"

#include "engine/base/errors.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {

namespace {

// Interleaved vertex: position 3, normal 3, uv 2, colour 4 floats.
constexpr int kFloatsPerVertex = 12;

} // namespace

Mesh::~Mesh() {
    // The names stay zero until the first Upload, so a mesh that was never drawn is destroyed
    // without any GL call.
    if (_vao)
        glDeleteVertexArrays(1, &_vao);
    if (_vbo)
        glDeleteBuffers(1, &_vbo);
    if (_ibo)
        glDeleteBuffers(1, &_ibo);
}

void Mesh::SetVertices(std::vector<Vector3> positions) {
    _positions = std::move(positions);
    RecalculateBounds();
    _dirty = true;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    _normals = std::move(normals);
    _dirty = true;
}

void Mesh::SetUvs(std::vector<Vector2> uvs) {
    _uvs = std::move(uvs);
    _dirty = true;
}

void Mesh::SetColors(std::vector<Color> colors) {
    _colors = std::move(colors);
    _dirty = true;
}

const std::vector<std::uint32_t>& Mesh::Indices(int subMesh) const {
    // Static, so that the returned reference stays valid for a sub-mesh that does not exist.
    static const std::vector<std::uint32_t> kNone;
    if (subMesh < 0 || subMesh >= static_cast<int>(_indices.size()))
        return kNone;
    return _indices[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetIndices(std::vector<std::uint32_t> indices, int subMesh, MeshTopology topology) {
    if (subMesh < 0)
        throw IndexError("sub-mesh index below zero");
    // Checked before anything is stored, so a throw leaves the mesh unchanged.
    for (std::uint32_t i : indices)
        if (i >= _positions.size())
            throw IndexError("mesh index beyond the vertices; set the vertices first");
    // Both lists grow together, since the other methods index them with the same number. Setting
    // sub-mesh 2 on an empty mesh makes three entries; 0 and 1 have no indices and Draw skips
    // them.
    if (static_cast<int>(_indices.size()) <= subMesh) {
        _indices.resize(subMesh + 1);
        _subMeshes.resize(subMesh + 1);
    }
    _indices[subMesh] = std::move(indices);
    _subMeshes[subMesh].topology = topology;
    _dirty = true;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(_positions.size());
    for (std::size_t s = 0; s < _indices.size(); ++s) {
        if (_subMeshes[s].topology != MeshTopology::Triangles)
            continue;
        const auto& idx = _indices[s];
        // Stops before an incomplete last triangle: five indices give one triangle. The cross
        // product is not normalised here, so its length, twice the triangle's area, makes larger
        // faces weigh more at shared vertices.
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            const Vector3& a = _positions[idx[i]];
            const Vector3 n = Vector3::Cross(_positions[idx[i + 1]] - a, _positions[idx[i + 2]] - a);
            for (int k = 0; k < 3; ++k)
                normals[idx[i + k]] += n;
        }
    }
    // Divided by hand: tiny triangles still give a direction, where Normalized would give zero.
    for (auto& n : normals) {
        // A vertex that no triangle uses keeps a zero normal.
        const float length = n.Magnitude();
        if (length > 0.0f)
            n = n / length;
    }
    SetNormals(std::move(normals));
}

// The GL objects are kept and refilled by the next Upload.
void Mesh::Clear() {
    _positions.clear();
    _normals.clear();
    _uvs.clear();
    _colors.clear();
    _indices.clear();
    _subMeshes.clear();
    _bounds = {};
    _dirty = true;
}

void Mesh::RecalculateBounds() {
    _bounds = BoundingSphere::Around(_positions);
}

// Const because drawing a const mesh may trigger it; the GL names, sub-mesh ranges and dirty flag
// it writes are mutable.
void Mesh::Upload() const {
    if (!_vao) {
        glGenVertexArrays(1, &_vao);
        glGenBuffers(1, &_vbo);
        glGenBuffers(1, &_ibo);
        // The vertex array must be bound first: it records the attribute layout and the element
        // buffer bound while it is current.
        glBindVertexArray(_vao);
        glBindBuffer(GL_ARRAY_BUFFER, _vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
        const GLsizei stride = kFloatsPerVertex * sizeof(float);
        const int sizes[4] = {3, 3, 2, 4};
        std::uintptr_t offset = 0;
        // The four attributes start at bytes 0, 12, 24 and 32 of a 48-byte vertex; their order
        // must match the insert below.
        for (GLuint a = 0; a < 4; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
            offset += sizes[a] * sizeof(float);
        }
    }
    std::vector<float> data;
    data.reserve(_positions.size() * kFloatsPerVertex);
    for (std::size_t i = 0; i < _positions.size(); ++i) {
        const Vector3 p = _positions[i];
        // Optional arrays may be missing or shorter than the positions; the gaps get an upward
        // normal, a zero uv and white.
        const Vector3 n = i < _normals.size() ? _normals[i] : Vector3{0, 1, 0};
        const Vector2 uv = i < _uvs.size() ? _uvs[i] : Vector2{};
        const Color c = i < _colors.size() ? _colors[i] : Color{1, 1, 1, 1};
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
    std::vector<std::uint32_t> indices;
    for (std::size_t s = 0; s < _indices.size(); ++s) {
        // Ranges count indices, not bytes: sub-meshes of 6 and 3 indices start at 0 and 6.
        _subMeshes[s].first = static_cast<std::uint32_t>(indices.size());
        _subMeshes[s].count = static_cast<std::uint32_t>(_indices[s].size());
        indices.insert(indices.end(), _indices[s].begin(), _indices[s].end());
    }
    // Binding the vertex array brings back its element buffer, but the GL_ARRAY_BUFFER binding is
    // not part of it and has to be set again.
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_DYNAMIC_DRAW);
    _dirty = false;
}

std::uint32_t Mesh::VertexArray() const {
    if (_dirty)
        Upload();
    return _vao;
}

void Mesh::Draw(int subMesh, int instances) const {
    if (_dirty)
        Upload();
    // Tested after the upload because count is filled in there; before it, newly set indices would
    // still show the old count.
    if (subMesh < 0 || subMesh >= static_cast<int>(_subMeshes.size()) || _subMeshes[subMesh].count == 0)
        return;
    const SubMesh& s = _subMeshes[subMesh];
    const GLenum mode = s.topology == MeshTopology::Lines ? GL_LINES : GL_TRIANGLES;
    // With an element buffer bound, GL reads this pointer as a byte offset: first 6 becomes 24.
    const void* offset = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(s.first) * sizeof(std::uint32_t));
    glBindVertexArray(_vao);
    if (instances > 0)
        glDrawElementsInstanced(mode, static_cast<GLsizei>(s.count), GL_UNSIGNED_INT, offset, instances);
    else
        glDrawElements(mode, static_cast<GLsizei>(s.count), GL_UNSIGNED_INT, offset);
}

} // namespace engine
