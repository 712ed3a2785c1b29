#pragma once

#include "engine/math/rect.h"
#include "engine/render/renderer.h"

namespace engine {

class Texture;

/// A textured, tinted quad of `size` world units centred on its object, in its x-y plane
/// (facing along -z, towards a camera that looks along +z). Blended on the transparent queue
/// unless given a material of its own. A copy builds its own quad.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();
    SpriteRenderer(const SpriteRenderer& other);
    ~SpriteRenderer() override;

    std::shared_ptr<Texture> sprite;
    Color color{1, 1, 1, 1};
    Vector2 size{1, 1};
    bool flipX = false;
    bool flipY = false;
    /// The part of the texture shown (0 to 1, v up): one frame of a sprite sheet.
    Rect uvRect{0, 0, 1, 1};

    BoundingSphere WorldBounds() const override;
    const Mesh* Geometry(const Camera& camera, Matrix4x4& objectToWorld) override;
    void AddDrawValues(ShaderValues& values) const override;

private:
    std::unique_ptr<Mesh> _quad;
};

} // namespace engine
