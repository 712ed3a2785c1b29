/*
 * Puts the per-component calls on top of the owning object and the runtime. Name and transform
 * come from the object, while routines, timed calls and the enabling of an attached component are
 * handed to the runtime together with the component itself. GetTransform and SetName throw when
 * the component is detached or destroyed, whereas GetName, SetEnabled and IsActiveAndEnabled also
 * work on a detached one.
 */
#include "engine/scene/component.h"

#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/runtime.h"

namespace engine {

// Owner, clone function, routines, hook mask and lifecycle flags keep their defaults, so a copy
// has to be attached before it can take part in frames.
Component::Component(const Component& other) : Object(other), _enabled(other._enabled) {}

Component::~Component() = default;

void Component::ThrowDetached() const {
    throw NullReferenceError("The component " + TypeName() + " has been destroyed or is not attached.");
}

Transform& Component::GetTransform() const {
    return GetGameObject().GetTransform();
}

const std::string& Component::GetName() const {
    return _gameObject != nullptr ? _gameObject->GetName() : Object::GetName();
}

void Component::SetName(std::string name) {
    GetGameObject().SetName(std::move(name));
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    // With no object, or once destroyed, the flag is just stored and the runtime is not involved.
    if (_gameObject == nullptr || !IsLive(this)) {
        _enabled = enabled;
        return;
    }
    Runtime::Get().SetEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && IsLive(this) && _gameObject != nullptr && _gameObject->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Runtime::Get().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    if (auto record = routine.Record())
        Runtime::Get().StopRoutine(*this, record);
}

void Component::StopAllRoutines() {
    if (auto* runtime = Runtime::TryGet())
        runtime->StopRoutines(*this);
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
    Runtime::Get().AddTimedCall(*this, std::move(name), delay, 0.0f, false, std::move(call));
}

void Component::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> call) {
    Runtime::Get().AddTimedCall(*this, std::move(name), delay, rate, true, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    Runtime::Get().CancelTimedCalls(*this, name, false);
}

void Component::CancelInvoke() {
    // The flag, not the empty name, asks for all calls: CancelInvoke("") sends the same name with
    // false.
    Runtime::Get().CancelTimedCalls(*this, {}, true);
}

bool Component::IsInvoking(std::string_view name) const {
    return Runtime::Get().HasTimedCall(*this, name, false);
}

bool Component::IsInvoking() const {
    return Runtime::Get().HasTimedCall(*this, {}, true);
}

} // namespace engine
