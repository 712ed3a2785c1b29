#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"

#include <memory>

namespace engine {

class SceneCollider;

/// Components that want to know what their object's colliders touch inherit this as well;
/// the contact step calls it on every such component of both objects.
class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void OnTriggerEnter(SceneCollider& other) {}
    virtual void OnTriggerStay(SceneCollider& other) {}
    virtual void OnTriggerExit(SceneCollider& other) {}
    virtual void OnCollisionEnter(SceneCollider& other) {}
    virtual void OnCollisionExit(SceneCollider& other) {}
};

/// A collider on a scene object: it takes its object's place, scale and layer each frame, and
/// is found by queries while it and its object are active. The shape comes from the subclass.
class SceneCollider : public Component {
public:
    SceneCollider() = default;
    SceneCollider(const SceneCollider& other);

    /// The collider behind this component; exists from creation to destruction.
    Collider& Body() const { return *_body; }
    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);

    /// The component of a collider that a query returned, or nullptr.
    static SceneCollider* Of(const Collider* collider);

    /// Reports the frame's contacts to the listeners of both objects: once a frame, after the
    /// objects moved.
    static void StepContacts(PhysicsWorld& world = PhysicsWorld::Main());

protected:
    virtual ColliderShape MakeShape() const = 0;
    /// Subclasses call it when their size changes.
    void ShapeChanged();

    /// Reachable from the subclasses' fields, so that a template can write it ("_trigger").
    bool _trigger = false;

    void OnObjectCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    std::unique_ptr<Collider> _body;

    void Sync(bool sweep);
};

class BoxCollider : public SceneCollider {
public:
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);
    Vector3 Center() const { return _center; }

protected:
    ColliderShape MakeShape() const override { return ColliderShape::Box(_size, _center); }

private:
    Vector3 _size{1.0f, 1.0f, 1.0f};
    Vector3 _center;
};

class CapsuleCollider : public SceneCollider {
public:
    void SetShape(float radius, float height, int direction = 1);

protected:
    ColliderShape MakeShape() const override { return ColliderShape::Capsule(_radius, _height, _direction); }

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

class TerrainCollider : public SceneCollider {
public:
    void SetHeightField(std::shared_ptr<const HeightField> field);

protected:
    ColliderShape MakeShape() const override { return ColliderShape::Terrain(_field); }

private:
    std::shared_ptr<const HeightField> _field;
};

} // namespace engine
