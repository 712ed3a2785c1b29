#pragma once

#include "engine/math/vector.h"

#include <cstddef>
#include <memory>
#include <span>

namespace engine {

class Material;

/// Immediate-mode lines and flat quads drawn over the finished frame: the screen ruler's guides,
/// debug boxes round things in the world. Whatever is queued during a frame is drawn by the frame
/// renderer once the cameras and the interface have drawn, then forgotten; a frame that is not
/// drawn just forgets it, so nothing piles up while frames are skipped.
///
/// Screen shapes are in pixels with (0, 0) at the bottom-left corner and cover the whole screen.
/// World lines go through every enabled camera that draws to the screen, and only while
/// `showWorldLines` is on: there is no scene view, so they show in the game view on request.
/// Neither is depth tested. The colour is the vertex colour, which the material's shader
/// multiplies with its own tint (the built-in "Unlit" does).
class DebugLines {
public:
    enum class Primitive : unsigned char { Lines, Quads };

    /// Whether world lines are kept; screen shapes are drawn regardless.
    static inline bool showWorldLines = false;

    /// Queues a line list (two vertices a segment) or a quad list (four corners a quad, in order
    /// round it) in screen pixels. A missing material throws ArgumentError.
    static void AddScreen(Primitive primitive, std::span<const Vector3> vertices, const Color& color,
                          std::shared_ptr<Material> material);
    /// Queues a line list in world space; nothing while `showWorldLines` is off.
    static void AddWorld(std::span<const Vector3> vertices, const Color& color, std::shared_ptr<Material> material);

    /// Vertices queued for this frame, screen and world together.
    static std::size_t QueuedVertices();
    /// Draws the queue onto the screen and empties it; the frame renderer calls it.
    static void Render();
    /// Empties the queue without drawing.
    static void Clear();
};

} // namespace engine
