/*
 * Builds, tests and grows a box stored as centre and half-size, going through its corners where
 * that is simpler.
 */
#include "engine/math/bounds.h"

namespace engine {

// Corners at 2 and 6 on an axis give centre 4 and extent 2.
Bounds Bounds::FromMinMax(Vector3 min, Vector3 max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
}

bool Bounds::Contains(Vector3 p) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
}

void Bounds::Encapsulate(Vector3 point) {
    *this = FromMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

} // namespace engine
