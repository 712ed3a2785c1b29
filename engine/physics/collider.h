#pragma once

#include "engine/math/vector.h"
#include "engine/physics/collider_shape.h"

#include <memory>

namespace engine {

class PhysicsWorld;

/// A shape at a pose on a layer, that ray casts, sweeps, overlaps and triggers find. Nothing
/// moves it but its owner: the game flies its planes itself and asks only where things meet.
/// A collider belongs to one world while it lives; the world must outlive it.
class Collider {
public:
    Collider(PhysicsWorld& world, ColliderShape shape);
    ~Collider();
    Collider(const Collider&) = delete;
    Collider& operator=(const Collider&) = delete;

    PhysicsWorld& World() const { return _world; }
    const ColliderShape& Shape() const { return _shape; }
    void SetShape(ColliderShape shape);

    /// Moves the collider; triggers see the way it went since the last contact step.
    void SetPose(Vector3 position, Quaternion rotation, Vector3 scale = Vector3::One());
    /// Puts the collider somewhere without sweeping the way there (spawns, pools).
    void Teleport(Vector3 position, Quaternion rotation, Vector3 scale = Vector3::One());
    Vector3 Position() const { return _position; }
    Quaternion Rotation() const { return _rotation; }
    Vector3 Scale() const { return _scale; }

    int Layer() const { return _layer; }
    /// Throws ArgumentError outside 0..31.
    void SetLayer(int layer);
    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Also report contacts with colliders that are not triggers.
    bool reportContacts = false;
    /// Whatever the owner needs to find itself again (a component).
    void* userData = nullptr;

    /// True when something changed since the last contact step, so that the next one tests it
    /// again; a collider at rest keeps its contacts as they were.
    bool NeedsContactStep() const;

    /// The world's view of this collider.
    struct Body;
    Body& GetBody() const { return *_body; }

private:
    PhysicsWorld& _world;
    ColliderShape _shape;
    Vector3 _position;
    Quaternion _rotation;
    Vector3 _scale = Vector3::One();
    int _layer = 0;
    bool _trigger = false;
    bool _enabled = true;
    std::unique_ptr<Body> _body;

    void Rebuild();
    void Place(bool sweep);
};

} // namespace engine
