#pragma once

#include "engine/math/vector.h"
#include "engine/text/text_layout.h"

#include <array>

namespace engine {
class Graphic;
class ParticleSystem;
class RectTransform;
struct Particle;
} // namespace engine

namespace Zarn {

/// What the UI particle graphics share: one particle turned into one textured, coloured, turned
/// quad in the graphic's rectangle space, and the test whether a graphic is on its canvas.
class UIParticleMesh {
public:
    /// Texture rectangle (left, bottom, right, top).
    struct UV {
        float left = 0, bottom = 0, right = 1, top = 1;
        friend bool operator==(const UV&, const UV&) = default;
    };

    /// The particle's place in the rectangle's space, x and y: as it is in local simulation
    /// space, else from the world; divided by the canvas scale under shape scaling.
    static engine::Vector2 Position(const engine::ParticleSystem& system, const engine::Particle& particle,
                                    const engine::RectTransform& rect, float canvasScale);
    /// The particle's sheet frame's rectangle, or `image` without a sheet.
    static UV FrameUV(const engine::ParticleSystem& system, const engine::Particle& particle, UV image);
    /// Corners 0 to 3 (bottom left, top left, top right, bottom right before turning) of a quad
    /// of `size` at `p`, turned by −`rotationDegrees`.
    static void Fill(std::array<engine::UIVertex, 4>& quad, engine::Vector2 p, float rotationDegrees, float size,
                     engine::Color32 color, UV uv);
    /// Whether the world centre of the graphic's rectangle lies inside its canvas' rectangle.
    static bool CentreOnCanvas(const engine::Graphic& graphic);
};

} // namespace Zarn
