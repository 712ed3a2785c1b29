#include "engine/render/sprite_renderer.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

#include <utility>

namespace engine {

namespace {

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

SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Renderer(other), sprite(other.sprite), color(other.color), size(other.size), flipX(other.flipX),
      flipY(other.flipY), uvRect(other.uvRect), _quad(std::make_unique<Mesh>()) {}

SpriteRenderer::~SpriteRenderer() = default;

BoundingSphere SpriteRenderer::WorldBounds() const {
    return TransformBounds({{0, 0, 0}, 0.5f * size.Magnitude()});
}

const Mesh* SpriteRenderer::Geometry(const Camera&, Matrix4x4& objectToWorld) {
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    float u0 = uvRect.XMin(), u1 = uvRect.XMax(), v0 = uvRect.YMin(), v1 = uvRect.YMax();
    if (flipX)
        std::swap(u0, u1);
    if (flipY)
        std::swap(v0, v1);
    _quad->SetVertices({{-hx, -hy, 0}, {-hx, hy, 0}, {hx, hy, 0}, {hx, -hy, 0}});
    _quad->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    _quad->SetUvs({{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
    _quad->SetColors({color, color, color, color});
    _quad->SetIndices({0, 1, 2, 0, 2, 3});
    objectToWorld = LocalToWorld();
    return _quad.get();
}

void SpriteRenderer::AddDrawValues(ShaderValues& values) const {
    values.SetTexture("_MainTex", sprite ? sprite : std::static_pointer_cast<Texture>(Texture2D::White()));
}

} // namespace engine
