#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <vector>

namespace engine {

class PhysicsWorld2D;

/// A flat shape on the x-y plane at a pose, for point queries: which map region or hit area
/// lies under a tap. UI rectangles are hit-tested by the UI toolkit itself; these are the
/// colliders that scenes and images carry.
class Collider2D {
public:
    enum class Kind : std::uint8_t { Box, Circle, Polygon };

    /// Registers with the world, which must outlive it.
    Collider2D(PhysicsWorld2D& world, Kind kind);
    ~Collider2D();
    Collider2D(const Collider2D&) = delete;
    Collider2D& operator=(const Collider2D&) = delete;

    Kind kind;
    Vector2 offset;
    Vector2 size{1.0f, 1.0f};
    float radius = 0.5f;
    /// Corners in order, in the collider's own space.
    std::vector<Vector2> points;
    Vector2 position;
    /// Turn about z, degrees counter-clockwise.
    float angle = 0.0f;
    Vector2 scale{1.0f, 1.0f};
    int layer = 0;
    bool enabled = true;
    void* userData = nullptr;

    /// Whether the world point lies inside (edges included).
    bool OverlapPoint(Vector2 point) const;

private:
    PhysicsWorld2D& _world;
};

/// The flat colliders of a scene.
class PhysicsWorld2D {
public:
    static PhysicsWorld2D& Main();

    /// The first enabled collider on the mask's layers that holds the point, or nullptr.
    Collider2D* OverlapPoint(Vector2 point, int layerMask = -1) const;
    /// Every one, in the order they were made.
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = -1) const;

    void Add(Collider2D* collider) { _colliders.push_back(collider); }
    void Remove(Collider2D* collider) { std::erase(_colliders, collider); }

private:
    std::vector<Collider2D*> _colliders;
};

} // namespace engine
