#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector.h"

#include <memory>

namespace engine {
class Material;
}

namespace Zarn {

/// Lines, rectangles, crosses and a filled disc over the screen, in pixels with (0, 0) at the
/// bottom-left corner: the screen ruler's guides. Each call queues its shape on the renderer's
/// debug lines, drawn over the frame once the cameras and the interface have drawn. `mat` draws
/// the shape, tinting `color`; a missing material throws ArgumentError.
class GLHelper {
public:
    static void DrawLine(engine::Vector3 start, engine::Vector3 end, std::shared_ptr<engine::Material> mat,
                         engine::Color color);
    /// A filled rectangle; `rect` is x, y, width, height in pixels.
    static void DrawRect(const engine::Rect& rect, std::shared_ptr<engine::Material> mat, engine::Color color);
    /// The rectangle's two centre lines.
    static void DrawRectCross(const engine::Rect& rect, std::shared_ptr<engine::Material> mat, engine::Color color);
    static void DrawCross(engine::Vector3 start1, engine::Vector3 end1, engine::Vector3 start2, engine::Vector3 end2,
                          std::shared_ptr<engine::Material> mat, engine::Color color);
    /// A disc filled with horizontal chords, two per tenth of a degree up to 90, mirrored about
    /// the centre line: 3,604 vertices whatever the radius.
    static void DrawSolidCircle(engine::Vector3 center, float radius, std::shared_ptr<engine::Material> mat,
                                engine::Color color);
};

} // namespace Zarn
