/*
 * Rebuilds a small mesh each time a sprite's geometry is asked for, so changes to size, tint,
 * flips or frame show without any call to announce them. Geometry settles the texture coordinates
 * first, then fills either a plain quad or, through BuildSliced, a grid of nine cells. The corners
 * stay in local space and the object's matrix places them, while AddDrawValues supplies the
 * texture.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

#include <utility>

namespace engine {

namespace {

// The static pointer is weak, so the renderers own the material between them: it goes when its
// last holder does, and the next call builds a new one.
std::shared_ptr<Material> DefaultSpriteMaterial() {
    static std::weak_ptr<Material> shared;
    auto material = shared.lock();
    if (!material) {
        material = std::make_shared<Material>(Shader::Find("Unlit"));
        material->MakeTransparent();
        material->cull = CullMode::Off;
        material->name = "Sprite";
        shared = material;
    }
    return material;
}

} // namespace

SpriteRenderer::SpriteRenderer() : _quad(std::make_unique<Mesh>()) {
    SetSharedMaterial(DefaultSpriteMaterial());
}

// The mesh is not shared with the source, since Geometry rewrites it in place and one sprite would
// overwrite the other's corners.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Renderer(other), sprite(other.sprite), color(other.color), size(other.size), flipX(other.flipX),
      flipY(other.flipY), uvRect(other.uvRect), drawMode(other.drawMode), border(other.border),
      pixelsPerUnit(other.pixelsPerUnit), _quad(std::make_unique<Mesh>()) {}

SpriteRenderer::~SpriteRenderer() = default;

// Half the diagonal reaches the corners at any rotation: a size of 3 by 4 gives a radius of 2.5.
BoundingSphere SpriteRenderer::WorldBounds() const {
    return TransformBounds({{0, 0, 0}, 0.5f * size.Magnitude()});
}

const Mesh* SpriteRenderer::Geometry(const Camera&, Matrix4x4& objectToWorld) {
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    float u0 = uvRect.XMin(), u1 = uvRect.XMax(), v0 = uvRect.YMin(), v1 = uvRect.YMax();
    // Swapping texture coordinates mirrors the picture while the corners, and so the triangle
    // winding, stay put.
    if (flipX)
        std::swap(u0, u1);
    if (flipY)
        std::swap(v0, v1);
    // BuildSliced reads the texture's size and divides by pixelsPerUnit, so without a sprite or a
    // positive scale the plain quad is drawn instead.
    if (drawMode == SpriteDrawMode::Sliced && sprite && pixelsPerUnit > 0.0f) {
        BuildSliced(u0, u1, v0, v1);
        objectToWorld = LocalToWorld();
        return _quad.get();
    }
    _quad->SetVertices({{-hx, -hy, 0}, {-hx, hy, 0}, {hx, hy, 0}, {hx, -hy, 0}});
    _quad->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    _quad->SetUvs({{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
    // The tint travels in the vertices because the default material is shared between sprites.
    _quad->SetColors({color, color, color, color});
    _quad->SetIndices({0, 1, 2, 0, 2, 3});
    objectToWorld = LocalToWorld();
    return _quad.get();
}

void SpriteRenderer::BuildSliced(float u0, float u1, float v0, float v1) {
    const float w = static_cast<float>(sprite->Width()), h = static_cast<float>(sprite->Height());
    // The margins in world units, shrunk together when the two of an axis exceed the size.
    float left = border.x / pixelsPerUnit, bottom = border.y / pixelsPerUnit;
    float right = border.z / pixelsPerUnit, top = border.w / pixelsPerUnit;
    // With a width of 1 and margins of 1 and 3, sx is 0.25: they become 0.25 and 0.75, and the
    // middle column has no width left.
    const float sx = left + right > size.x && left + right > 0.0f ? size.x / (left + right) : 1.0f;
    const float sy = bottom + top > size.y && bottom + top > 0.0f ? size.y / (bottom + top) : 1.0f;
    left *= sx;
    right *= sx;
    bottom *= sy;
    top *= sy;
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    const float xs[4] = {-hx, -hx + left, hx - right, hx};
    const float ys[4] = {-hy, -hy + bottom, hy - top, hy};
    const float du = (u1 - u0), dv = (v1 - v0);
    // These use the border before shrinking, so a squeezed margin still shows its whole strip of
    // the picture, only smaller.
    const float us[4] = {u0, u0 + du * border.x / w, u1 - du * border.z / w, u1};
    const float vs[4] = {v0, v0 + dv * border.y / h, v1 - dv * border.w / h, v1};
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            positions.push_back({xs[i], ys[j], 0});
            uvs.push_back({us[i], vs[j]});
        }
    }
    for (std::uint32_t j = 0; j < 3; ++j) {
        for (std::uint32_t i = 0; i < 3; ++i) {
            // The lower left corner of a cell in rows of four. The middle cell has a = 5 and gives
            // 5, 9, 10 and 5, 10, 6, wound like the plain quad.
            const std::uint32_t a = j * 4 + i;
            indices.insert(indices.end(), {a, a + 4, a + 5, a, a + 5, a + 1});
        }
    }
    _quad->SetVertices(std::move(positions));
    _quad->SetNormals(std::vector<Vector3>(16, Vector3{0, 0, -1}));
    _quad->SetUvs(std::move(uvs));
    _quad->SetColors(std::vector<Color>(16, color));
    _quad->SetIndices(std::move(indices));
}

// White leaves the tint unchanged, so a renderer without a sprite draws a flat coloured quad.
void SpriteRenderer::AddDrawValues(ShaderValues& values) const {
    values.SetTexture("_MainTex", sprite ? sprite : std::static_pointer_cast<Texture>(Texture2D::White()));
}

} // namespace engine
