/*
 * Stateless geometry helpers for particle graphics. A caller takes Position and FrameUV for a
 * particle and hands both to Fill, which overwrites a four-vertex quad that the caller owns and
 * may reuse. CentreOnCanvas stands apart and lets a graphic skip rebuilds while it is off its
 * canvas.
 */
#include "game/ui/widgets/particles/ui_particle_mesh.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/core/scene/rect_transform_extend.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

engine::Vector2 UIParticleMesh::Position(const engine::ParticleSystem& system, const engine::Particle& particle,
                                         const engine::RectTransform& rect, float canvasScale) {
    engine::Vector2 p{particle.position.x, particle.position.y};
    // Particles not simulated locally are brought into the rectangle's space first, or they would
    // ignore its place, turn and scale.
    if (system.main.simulationSpace != engine::SimulationSpace::Local) {
        const engine::Vector3 local = rect.GetTransform().InverseTransformPoint(particle.position);
        p = {local.x, local.y};
    }
    // The zero check avoids a division by zero; at scale 2, x = 100 becomes 50.
    if (system.main.scalingMode == engine::ScalingMode::Shape && canvasScale != 0.0f)
        p = {p.x / canvasScale, p.y / canvasScale};
    return p;
}

UIParticleMesh::UV UIParticleMesh::FrameUV(const engine::ParticleSystem& system, const engine::Particle& particle,
                                           UV image) {
    const engine::ParticleTextureSheet& sheet = system.textureSheet;
    if (!sheet.enabled)
        return image;
    // Tile counts below 1 count as 1, which keeps the divisions and the modulo below valid.
    const int across = std::max(1, sheet.tilesX);
    const float w = 1.0f / static_cast<float>(across);
    const float h = 1.0f / static_cast<float>(std::max(1, sheet.tilesY));
    const int frame = system.SheetFrame(particle);
    UV uv;
    // Frames run left to right, with row 0 at v = 0. In a 4 by 2 sheet, frame 5 is column 1, row
    // 1: left 0.25, bottom 0.5, right 0.5, top 1.
    uv.left = static_cast<float>(frame % across) * w;
    uv.bottom = static_cast<float>(frame / across) * h;
    uv.right = uv.left + w;
    uv.top = uv.bottom + h;
    return uv;
}

void UIParticleMesh::Fill(std::array<engine::UIVertex, 4>& quad, engine::Vector2 p, float rotationDegrees, float size,
                          engine::Color32 color, UV uv) {
    const float a = rotationDegrees * -0.017453292f;
    const float h = size * 0.5f;
    const engine::Vector2 texture[4] = {
        {uv.left, uv.bottom}, {uv.left, uv.top}, {uv.right, uv.top}, {uv.right, uv.bottom}};
    engine::Vector2 corner[4];
    // Unturned particles skip the sine and cosine calls.
    if (a == 0.0f) {
        corner[0] = {p.x - h, p.y - h};
        corner[1] = {p.x - h, p.y + h};
        corner[2] = {p.x + h, p.y + h};
        corner[3] = {p.x + h, p.y - h};
    } else {
        // Half-size axes of the turned quad. With size 2 and 90 degrees, right is about (0, -1)
        // and up about (1, 0), so corner 0 lands at p + (-1, 1): a clockwise turn.
        const engine::Vector2 right{h * std::cos(a), h * std::sin(a)};
        const engine::Vector2 up{h * std::cos(a + 1.5707964f), h * std::sin(a + 1.5707964f)};
        corner[0] = p - right - up;
        corner[1] = p - right + up;
        corner[2] = p + right + up;
        corner[3] = p + right - up;
    }
    for (int i = 0; i < 4; ++i)
        quad[static_cast<std::size_t>(i)] = {{corner[i].x, corner[i].y, 0}, color, texture[i]};
}

bool UIParticleMesh::CentreOnCanvas(const engine::Graphic& graphic) {
    engine::Canvas* canvas = graphic.GetCanvas();
    if (canvas == nullptr)
        return false;
    // Only the centre counts, so a graphic that still overlaps the canvas with its edge can fail
    // the test.
    const engine::Vector3 centre = RectTransformExtend::GetWidgetWorldPoint(graphic.GetRectTransform());
    return engine::RectTransformUtility::RectangleContainsScreenPoint(canvas->GetRectTransform(), {centre.x, centre.y},
                                                                      nullptr);
}

} // namespace Zarn
