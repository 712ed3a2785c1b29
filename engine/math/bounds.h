#pragma once

#include "engine/math/vector.h"

namespace engine {

/// An axis-aligned box: its centre and its half-size on each axis.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    friend bool operator==(const Bounds&, const Bounds&) = default;

    /// A box from its centre and its full size.
    static Bounds FromCenterSize(Vector3 center, Vector3 size) { return {center, size * 0.5f}; }
    static Bounds FromMinMax(Vector3 min, Vector3 max);

    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }

    /// Inside or on a face.
    bool Contains(Vector3 point) const;
    /// Grows the box so that it holds the point, or the other box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// Grows the full size by `amount` on every axis.
    void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
};

} // namespace engine
