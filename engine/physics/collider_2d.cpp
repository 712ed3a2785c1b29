/*
 * Answers which flat colliders hold a point by walking the world's list and testing each candidate
 * in its own space. Colliders enter the list when constructed and leave it when destroyed, so the
 * list holds plain pointers and keeps the order of creation. Pose, layer and form are read at
 * query time, so changing them needs no call to the world.
 */
#include "engine/physics/collider_2d.h"

namespace engine {

Collider2D::Collider2D(PhysicsWorld2D& world, Kind kind) : kind(kind), _world(world) {
    _world.Add(this);
}

Collider2D::~Collider2D() {
    _world.Remove(this);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    // A scale of zero has no inverse, and the divisions below would fail.
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return false;
    }
    // Into the collider's own space: undo the position, the turn, then the scale.
    constexpr float kRadians = 0.017453292f;
    const float c = std::cos(-angle * kRadians);
    const float s = std::sin(-angle * kRadians);
    const Vector2 d = point - position;
    // With position (10, 0), angle 90 and scale 2, the point (10, 4) gives d = (0, 4), turned back
    // to (4, 0) and then scaled to (2, 0).
    const Vector2 local = Vector2{(d.x * c - d.y * s) / scale.x, (d.x * s + d.y * c) / scale.y} - offset;
    switch (kind) {
    case Kind::Box:
        return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f;
    case Kind::Circle:
        return local.SqrMagnitude() <= radius * radius;
    case Kind::Polygon: {
        // Even-odd crossings of a ray toward +x.
        bool inside = false;
        // Starting j at the last corner closes the outline; with no corners the loop never runs.
        // Edges whose ends lie on the same side in y are passed over first, so the division never
        // meets b.y == a.y.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vector2 a = points[i];
            const Vector2 b = points[j];
            if ((a.y > local.y) != (b.y > local.y) && local.x < (b.x - a.x) * (local.y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
        return inside;
    }
    }
    return false;
}

PhysicsWorld2D& PhysicsWorld2D::Main() {
    static PhysicsWorld2D world;
    return world;
}

Collider2D* PhysicsWorld2D::OverlapPoint(Vector2 point, int layerMask) const {
    for (Collider2D* collider : _colliders) {
        if (collider->enabled && (layerMask & (1 << collider->layer)) != 0 && collider->OverlapPoint(point)) {
            return collider;
        }
    }
    return nullptr;
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(Vector2 point, int layerMask) const {
    std::vector<Collider2D*> found;
    for (Collider2D* collider : _colliders) {
        if (collider->enabled && (layerMask & (1 << collider->layer)) != 0 && collider->OverlapPoint(point)) {
            found.push_back(collider);
        }
    }
    return found;
}

} // namespace engine
