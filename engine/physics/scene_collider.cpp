/*
 * Ties a collider in the physics world to a component on a scene object and turns raw contact
 * events into listener calls. The body is built disabled, placed and switched on when the
 * component is enabled, then moved after its object late in each frame. StepContacts belongs after
 * those moves and finds its way back from body to component through userData. Setters may run
 * before a body exists: they store the value, and creation picks it up.
 */
#include "engine/physics/scene_collider.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

// The body is not copied; the copy starts without one and gets its own when it is created or first
// enabled.
SceneCollider::SceneCollider(const SceneCollider& other) : Component(other), _trigger(other._trigger) {}

SceneCollider* SceneCollider::Of(const Collider* collider) {
    // The cast holds only while userData carries a SceneCollider pointer, as OnObjectCreated
    // stores it.
    return collider != nullptr ? static_cast<SceneCollider*>(collider->userData) : nullptr;
}

void SceneCollider::SetTrigger(bool trigger) {
    _trigger = trigger;
    if (_body) {
        _body->SetTrigger(trigger);
    }
}

void SceneCollider::ShapeChanged() {
    if (_body) {
        _body->SetShape(MakeShape());
    }
}

void SceneCollider::OnObjectCreated() {
    // MakeShape is pure virtual here, so the body cannot be built in the constructor.
    _body = std::make_unique<Collider>(PhysicsWorld::Main(), MakeShape());
    _body->userData = this;
    _body->SetTrigger(_trigger);
    _body->SetEnabled(false);
}

void SceneCollider::OnEnabled() {
    if (!_body) {
        OnObjectCreated();
    }
    // Placed before it is switched on, and without a sweep: a collider disabled at x = 0 and
    // enabled at x = 50 must not touch what lies between.
    Sync(false);
    _body->SetEnabled(true);
}

void SceneCollider::OnDisabled() {
    if (_body) {
        _body->SetEnabled(false);
    }
}

void SceneCollider::OnLateFrame() {
    Sync(true);
}

void SceneCollider::Sync(bool sweep) {
    const Transform& transform = GetTransform();
    _body->SetLayer(GetGameObject().GetLayer());
    if (sweep) {
        _body->SetPose(transform.GetPosition(), transform.GetRotation(), transform.GetLossyScale());
    } else {
        _body->Teleport(transform.GetPosition(), transform.GetRotation(), transform.GetLossyScale());
    }
}

void SceneCollider::StepContacts(PhysicsWorld& world) {
    const std::vector<ContactEvent> events = world.StepContacts();
    // Listeners may destroy objects; a destroyed collider's component is skipped.
    const auto tell = [](SceneCollider* self, SceneCollider* other, const ContactEvent& event) {
        if (!Object::IsLive(self) || !Object::IsLive(other)) {
            return;
        }
        // Contacts that last are told every frame: the list of listeners keeps its room.
        static std::vector<Component*> spare;
        // Moving the buffer out leaves a nested call an empty one instead of the list being walked
        // here.
        std::vector<Component*> components = std::move(spare);
        components.clear();
        const GameObject& object = self->GetGameObject();
        for (std::size_t i = 0; i < object.ComponentCount(); ++i)
            if (Component* component = &object.ComponentAt(i); Object::IsLive(component))
                components.push_back(component);
        for (Component* component : components) {
            // A cross-cast between unrelated bases; null for components that do not listen.
            auto* listener = dynamic_cast<ContactListener*>(component);
            if (listener == nullptr || !component->IsActiveAndEnabled()) {
                continue;
            }
            try {
                switch (event.kind) {
                case ContactEvent::Kind::Enter:
                    event.trigger ? listener->OnTriggerEnter(*other) : listener->OnCollisionEnter(*other);
                    break;
                case ContactEvent::Kind::Stay:
                    // Lasting solid contacts are dropped, as ContactListener has no call for them.
                    if (event.trigger) {
                        listener->OnTriggerStay(*other);
                    }
                    break;
                case ContactEvent::Kind::Exit:
                    event.trigger ? listener->OnTriggerExit(*other) : listener->OnCollisionExit(*other);
                    break;
                }
            } catch (...) {
                // One listener's exception is logged and the remaining ones are still told.
                Log::CurrentException("contact of " + self->GetName());
            }
        }
        spare = std::move(components);
    };
    for (const ContactEvent& event : events) {
        SceneCollider* a = Of(event.a);
        SceneCollider* b = Of(event.b);
        if (a != nullptr && b != nullptr) {
            // With two listeners on one object and one on the other, an Enter makes three calls.
            tell(a, b, event);
            tell(b, a, event);
        }
    }
}

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    ShapeChanged();
}

void CapsuleCollider::SetShape(float radius, float height, int direction) {
    _radius = radius;
    _height = height;
    _direction = direction;
    // Runs once, after all three fields are set, since MakeShape reads them together.
    ShapeChanged();
}

void TerrainCollider::SetHeightField(std::shared_ptr<const HeightField> field) {
    _field = std::move(field);
    ShapeChanged();
}

} // namespace engine
