/*
 * Turns the quads of a text layout into one triangle mesh and pairs it with a material that
 * samples the font's atlas. Fill replaces the mesh contents and records the atlas version its UVs
 * belong to, and IsStale compares that with the atlas's present version. GetMaterial builds the
 * material on first use and keeps it from then on.
 */
#include "engine/text/text_mesh.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

TextMesh::TextMesh(std::shared_ptr<Font> font) : _font(std::move(font)), _mesh(std::make_shared<Mesh>()) {}

TextMesh::~TextMesh() = default;

void TextMesh::Fill(std::span<const UIVertex> vertices, float unitsPerPixel, std::uint32_t atlasVersion) {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    _quads = static_cast<int>(vertices.size() / 4);
    positions.reserve(vertices.size());
    uvs.reserve(vertices.size());
    colors.reserve(vertices.size());
    indices.reserve(static_cast<std::size_t>(_quads) * 6);
    for (const UIVertex& v : vertices) {
        positions.push_back(v.position * unitsPerPixel);
        uvs.push_back(v.uv0);
        colors.push_back(v.color.ToColor());
    }
    for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(_quads); ++q) {
        const std::uint32_t b = q * 4;
        // Both triangles share the diagonal from top left to bottom right: the second quad, b = 4,
        // gives 4, 5, 6 and 6, 7, 4.
        indices.insert(indices.end(), {b, b + 1, b + 2, b + 2, b + 3, b});
    }
    _mesh->Clear();
    _mesh->SetVertices(std::move(positions));
    _mesh->SetUvs(std::move(uvs));
    _mesh->SetColors(std::move(colors));
    _mesh->SetIndices(std::move(indices));
    _atlasVersion = atlasVersion;
}

bool TextMesh::IsStale() const {
    return _font && _font->Atlas().Version() != _atlasVersion;
}

const std::shared_ptr<Material>& TextMesh::GetMaterial() {
    if (!_material) {
        _material = std::make_shared<Material>(Shader::Find("Unlit"));
        _material->name = "text";
        _material->MakeTransparent();
        _material->cull = CullMode::Off;
        _material->SetMainColor(Color::White());
    }
    // Set on every call, not just at creation, so that a changed atlas texture reaches the
    // material.
    if (_font)
        _material->SetMainTexture(_font->Atlas().Texture());
    return _material;
}

} // namespace engine
