/*
 * Turns a collider's form, pose and scale into a Bullet shape and object, and keeps the world told
 * of each change. Rebuild makes the Bullet shape from the form and the scale, and Place writes the
 * transform; a change of form or scale runs detach, Rebuild, Place, attach in that order, while a
 * plain move needs Place alone. Changes set the body's dirty flag, and its jumped flag where the
 * way there must not be swept. StepContacts in the world reads both flags and resets them.
 */
#include "engine/physics/collider.h"

#include "engine/base/errors.h"
#include "engine/physics/collider_body.h"
#include "engine/physics/height_field.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"

#include <btBulletCollisionCommon.h>
#include <fmt/format.h>

namespace engine {

namespace {

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

float MaxAbs(Vector3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

// Three indices make a triangle, so 6 indices give 2. The strides tell Bullet how to step through
// the arrays in place, which needs Vector3 to start with x and hold btScalar-sized floats.
std::unique_ptr<btStridingMeshInterface> Triangles(const std::vector<Vector3>& vertices,
                                                   const std::vector<int>& indices) {
    // The arrays are borrowed: the height field lives as long as the shape holds it.
    auto array = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(indices.size() / 3), const_cast<int*>(indices.data()), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(vertices.size()), const_cast<btScalar*>(&vertices.data()->x),
        static_cast<int>(sizeof(Vector3)));
    return array;
}

} // namespace

// Defined here because the unique_ptr members need the complete Bullet types to delete them.
Collider::Body::Body() = default;
Collider::Body::~Body() = default;

ColliderShape ColliderShape::Box(Vector3 size, Vector3 center) {
    ColliderShape shape;
    shape.kind = Kind::Box;
    shape.size = size;
    shape.center = center;
    return shape;
}

ColliderShape ColliderShape::Capsule(float radius, float height, int direction, Vector3 center) {
    ColliderShape shape;
    shape.kind = Kind::Capsule;
    shape.radius = radius;
    shape.height = height;
    shape.direction = std::clamp(direction, 0, 2);
    shape.center = center;
    return shape;
}

ColliderShape ColliderShape::Terrain(std::shared_ptr<const HeightField> heightField) {
    ColliderShape shape;
    shape.kind = Kind::Terrain;
    shape.heightField = std::move(heightField);
    return shape;
}

// The object gets its shape and transform before Attach, since the world works out its bounds from
// both on adding it.
Collider::Collider(PhysicsWorld& world, ColliderShape shape)
    : _world(world), _shape(std::move(shape)), _body(std::make_unique<Body>()) {
    _body->object = std::make_unique<btCollisionObject>();
    _body->object->setUserPointer(this);
    Rebuild();
    Place(false);
    _world.Attach(*this);
}

Collider::~Collider() {
    _world.Forget(*this);
}

void Collider::SetShape(ColliderShape shape) {
    _shape = std::move(shape);
    _world.Detach(*this);
    Rebuild();
    Place(false);
    _world.Attach(*this);
}

// Only a new scale needs a new shape, because the scale is baked into the shape's dimensions. A
// move leaves an earlier jump flag standing, so a teleport followed by a move in the same step is
// still not swept.
void Collider::SetPose(Vector3 position, Quaternion rotation, Vector3 scale) {
    // A collider at rest keeps its contacts without a new narrow phase: a sea box against the
    // ground's height field is costly to test, and would be tested every frame.
    if (position == _position && rotation == _rotation && scale == _scale) {
        return;
    }
    const bool rescaled = scale != _scale;
    _position = position;
    _rotation = rotation;
    _scale = scale;
    if (rescaled) {
        _world.Detach(*this);
        Rebuild();
        Place(true);
        _world.Attach(*this);
        return;
    }
    Place(true);
}

// The flag is set after SetPose because a move by itself asks for a sweep.
void Collider::Teleport(Vector3 position, Quaternion rotation, Vector3 scale) {
    SetPose(position, rotation, scale);
    _body->jumped = true;
}

bool Collider::NeedsContactStep() const {
    return _body->dirty;
}

void Collider::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) {
        throw ArgumentError(fmt::format("Layer {} is not between 0 and {}", layer, Layers::kCount - 1));
    }
    // Scene colliders hand over their layer every frame; only a change needs new contacts.
    if (layer == _layer) {
        return;
    }
    _layer = layer;
    _body->dirty = true;
}

void Collider::SetTrigger(bool trigger) {
    _trigger = trigger;
    _body->dirty = true;
}

// Colliders switched on count as jumped, so they meet only what they touch where they are now.
void Collider::SetEnabled(bool enabled) {
    if (enabled == _enabled) {
        return;
    }
    _enabled = enabled;
    _body->dirty = true;
    _body->jumped = true;
    if (enabled) {
        _world.Attach(*this);
    } else {
        _world.Detach(*this);
    }
}

// Callers detach the object first, as its shape is replaced here. Sizes take the scale without its
// sign, since a mirrored sphere, box or capsule has the same form; Place keeps the sign for the
// centre.
void Collider::Rebuild() {
    Body& body = *_body;
    body.triangles.reset();
    const Vector3 scale{std::abs(_scale.x), std::abs(_scale.y), std::abs(_scale.z)};
    switch (_shape.kind) {
    case ColliderShape::Kind::Sphere:
        body.shape = std::make_unique<btSphereShape>(_shape.radius * MaxAbs(scale));
        break;
    case ColliderShape::Kind::Box:
        // Bullet wants half extents: a size of (2, 4, 6) at scale 1 becomes (1, 2, 3).
        body.shape = std::make_unique<btBoxShape>(ToBullet(Vector3::Scale(_shape.size, scale) * 0.5f));
        break;
    case ColliderShape::Kind::Capsule: {
        // Radius scales with the two cross axes, height with the capsule's own.
        const float axes[3] = {scale.x, scale.y, scale.z};
        const float along = axes[_shape.direction];
        const float across = std::max(axes[(_shape.direction + 1) % 3], axes[(_shape.direction + 2) % 3]);
        const float radius = _shape.radius * across;
        // Bullet's height leaves out the caps. With radius 0.5, height 2, axis y and scale (1, 2,
        // 3), the radius is 1.5 and the cylinder 4 - 3 = 1. A capsule shorter than its two caps
        // becomes a sphere.
        const float cylinder = std::max(0.0f, _shape.height * along - 2.0f * radius);
        if (_shape.direction == 0) {
            body.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
        } else if (_shape.direction == 2) {
            body.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        } else {
            body.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
        }
        break;
    }
    case ColliderShape::Kind::Terrain: {
        if (!_shape.heightField) {
            body.shape = std::make_unique<btEmptyShape>();
            break;
        }
        body.triangles = Triangles(_shape.heightField->Vertices(), _shape.heightField->Indices());
        // The mesh shape only points at the triangles, so the body has to hold them too.
        body.shape = std::make_unique<btBvhTriangleMeshShape>(body.triangles.get(), true);
        break;
    }
    }
    body.object->setCollisionShape(body.shape.get());
}

void Collider::Place(bool sweep) {
    Body& body = *_body;
    if (!sweep) {
        body.jumped = true;
    }
    body.dirty = true;
    // A terrain's surface is already in world space.
    btTransform transform = btTransform::getIdentity();
    if (_shape.kind != ColliderShape::Kind::Terrain) {
        const btQuaternion rotation(_rotation.x, _rotation.y, _rotation.z, _rotation.w);
        // The centre is scaled, then turned: (1, 0, 0) at scale (-2, 1, 1) without a turn lies at
        // (-2, 0, 0) from the position.
        const Vector3 offset = _rotation * Vector3::Scale(_shape.center, _scale);
        transform = btTransform(rotation, ToBullet(_position + offset));
    }
    body.object->setWorldTransform(transform);
    _world.Moved(*this);
}

} // namespace engine
