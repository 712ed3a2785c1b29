#pragma once

#include "engine/math/vector.h"

namespace engine {

/// An axis-aligned rectangle of the plane: its lower corner and its size. Screen rectangles
/// count from the bottom-left, y up.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    friend bool operator==(const Rect&, const Rect&) = default;

    static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax);

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Position() const { return {x, y}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Min() const { return {XMin(), YMin()}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }

    /// Inside, the lower edges included and the upper edges not.
    bool Contains(Vector2 point) const;
    /// Whether the two share any area (touching edges do not count).
    bool Overlaps(const Rect& other) const;
};

} // namespace engine
