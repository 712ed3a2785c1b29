/*
 * Fits a sphere around points in two passes, as the radius needs the finished centre.
 */
#include "engine/render/bounding_sphere.h"

#include <algorithm>

namespace engine {

BoundingSphere BoundingSphere::Around(std::span<const Vector3> points) {
    if (points.empty())
        return {};
    Vector3 lo = points.front(), hi = points.front();
    for (const Vector3& p : points) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    const Vector3 centre = (lo + hi) * 0.5f;
    // Points at x = 0, 1 and 4 give centre 2 and radius 2.
    float radius = 0.0f;
    for (const Vector3& p : points)
        radius = std::max(radius, Vector3::Distance(p, centre));
    return {centre, radius};
}

} // namespace engine
