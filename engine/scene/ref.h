#pragma once

#include "engine/base/errors.h"
#include "engine/scene/object.h"

#include <concepts>
#include <typeinfo>

namespace engine {

/// Throws the error for going through an empty reference to a `T`.
[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A generation-checked handle to a scene object or component. It never owns: once the object is
/// destroyed it reads as empty, and going through it then throws `NullReferenceError`, which the
/// frame loop logs. Copying it while a clone runs points it at the clone of what it named.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _id(object != nullptr ? object->Id() : ObjectId{}) {}
    Ref(T& object) : _id(object.Id()) {}
    template <typename U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _id(ObjectTable::Remap(other.Id())) {}
    Ref(const Ref& other) : _id(ObjectTable::Remap(other._id)) {}
    Ref& operator=(const Ref& other) {
        _id = ObjectTable::Remap(other._id);
        return *this;
    }

    /// The object, or null once it is destroyed.
    T* Get() const { return static_cast<T*>(ObjectTable::Resolve(_id)); }
    /// The object; throws `NullReferenceError` when it is gone.
    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    ObjectId Id() const { return _id; }
    void Reset() { _id = {}; }

    /// Two references are equal when they name the same object; all empty ones are equal.
    friend bool operator==(const Ref& a, const Ref& b) {
        const bool aLive = static_cast<bool>(a), bLive = static_cast<bool>(b);
        return aLive == bLive && (!aLive || a._id == b._id);
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    T& Checked() const {
        T* object = Get();
        if (object == nullptr)
            ThrowEmptyRef(typeid(T));
        return *object;
    }

    ObjectId _id;
};

template <typename T>
void Object::Destroy(const Ref<T>& object, float delay) {
    Destroy(object.Get(), delay);
}

template <typename T>
void Object::DestroyImmediate(const Ref<T>& object) {
    DestroyImmediate(object.Get());
}

} // namespace engine
