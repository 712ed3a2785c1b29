/*
 * Rectangle construction from corners, and half-open point and overlap tests on the derived edges.
 */
#include "engine/math/rect.h"

namespace engine {

Rect Rect::MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    // Corners are not reordered: xMin 3 with xMax 1 gives width −2, which contains no point.
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

bool Rect::Contains(Vector2 point) const {
    return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
}

bool Rect::Overlaps(const Rect& other) const {
    return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() && other.YMin() < YMax();
}

} // namespace engine
