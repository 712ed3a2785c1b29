/*
 * Builds the vertices of simple screen shapes and hands them to the debug line queue. Each method
 * is independent and keeps no state: it lays out points in the order its primitive expects, then
 * makes one `AddScreen` call. Lines take the vertices in pairs, while a quad takes four corners.
 */
#include "game/core/device/gl_helper.h"

#include "engine/render/debug_lines.h"

#include <array>
#include <cmath>
#include <vector>

namespace Zarn {

namespace {

using engine::DebugLines;
using engine::Vector3;

constexpr float kDegToRad = 0.017453292f;
// The chords step a tenth of a degree, summed in floats as the disc has always been drawn.
constexpr float kCircleStep = 0.1f;
constexpr float kCircleEnd = 90.0f;

} // namespace

void GLHelper::DrawLine(Vector3 start, Vector3 end, std::shared_ptr<engine::Material> mat, engine::Color color) {
    const std::array vertices{start, end};
    DebugLines::AddScreen(DebugLines::Primitive::Lines, vertices, color, std::move(mat));
}

void GLHelper::DrawRect(const engine::Rect& rect, std::shared_ptr<engine::Material> mat, engine::Color color) {
    // The corners run around the outline, since a quad joins them in sequence; swapping two
    // neighbours would make its edges cross. With x 10, y 20, width 30 and height 40 they are
    // (10,20), (10,60), (40,60), (40,20).
    const std::array vertices{
        Vector3{rect.XMin(), rect.YMin(), 0},
        Vector3{rect.XMin(), rect.YMin() + rect.height, 0},
        Vector3{rect.XMax(), rect.YMax(), 0},
        Vector3{rect.XMin() + rect.width, rect.YMin(), 0},
    };
    DebugLines::AddScreen(DebugLines::Primitive::Quads, vertices, color, std::move(mat));
}

void GLHelper::DrawRectCross(const engine::Rect& rect, std::shared_ptr<engine::Material> mat, engine::Color color) {
    const engine::Vector2 mid = rect.Center();
    const std::array vertices{
        Vector3{rect.XMin(), mid.y, 0},
        Vector3{rect.XMax(), mid.y, 0},
        Vector3{mid.x, rect.YMin(), 0},
        Vector3{mid.x, rect.YMax(), 0},
    };
    DebugLines::AddScreen(DebugLines::Primitive::Lines, vertices, color, std::move(mat));
}

void GLHelper::DrawCross(Vector3 start1, Vector3 end1, Vector3 start2, Vector3 end2,
                         std::shared_ptr<engine::Material> mat, engine::Color color) {
    const std::array vertices{start1, end1, start2, end2};
    DebugLines::AddScreen(DebugLines::Primitive::Lines, vertices, color, std::move(mat));
}

void GLHelper::DrawSolidCircle(Vector3 center, float radius, std::shared_ptr<engine::Material> mat,
                               engine::Color color) {
    std::vector<Vector3> vertices;
    // Rounding in the running sum decides whether the last angle, close to 90, passes this test,
    // so another step or number type can change the vertex count.
    for (float a = 0.0f; a <= kCircleEnd; a += kCircleStep) {
        const float s = std::sin(a * kDegToRad) * radius;
        const float c = std::cos(a * kDegToRad) * radius;
        // Each angle adds two chords, one above and one below the centre. With radius 10 at 30
        // degrees they lie 5 above and 5 below, each reaching about 8.66 to either side.
        vertices.push_back({center.x + c, center.y + s, center.z});
        vertices.push_back({center.x - c, center.y + s, center.z});
        vertices.push_back({center.x - c, center.y - s, center.z});
        vertices.push_back({center.x + c, center.y - s, center.z});
    }
    DebugLines::AddScreen(DebugLines::Primitive::Lines, vertices, color, std::move(mat));
}

} // namespace Zarn
