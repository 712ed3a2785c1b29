#pragma once

#include "engine/math/rect.h"
#include "engine/render/renderer.h"

#include <cstdint>

namespace engine {

class Texture;

/// How a sprite fills its size: stretched whole, or in nine pieces whose corners keep their size
/// and whose edges and middle stretch (a frame or an arrow of any length from one picture).
enum class SpriteDrawMode : std::uint8_t { Simple, Sliced };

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
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// Sliced: the unstretched margins (left, bottom, right, top) in the sprite's pixels, drawn
    /// `pixelsPerUnit` pixels a world unit. Margins wider than the size shrink to fit it.
    Vector4 border{0, 0, 0, 0};
    float pixelsPerUnit = 100.0f;

    BoundingSphere WorldBounds() const override;
    const Mesh* Geometry(const Camera& camera, Matrix4x4& objectToWorld) override;
    void AddDrawValues(ShaderValues& values) const override;

private:
    void BuildSliced(float u0, float u1, float v0, float v1);

    std::unique_ptr<Mesh> _quad;
};

} // namespace engine
