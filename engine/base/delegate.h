#pragma once

#include "engine/base/errors.h"
#include "engine/scene/object.h"

#include <concepts>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// A callable with an identity of its own, for listeners that are neither a method nor a plain
/// function: lambdas, and the scripting layer's functions. Two delegates over callables compare
/// equal when their identities are equal, so a script that subscribes a function can later remove
/// the same function even through a fresh wrapper.
template <typename R, typename... Args>
class DelegateCallable {
public:
    virtual ~DelegateCallable() = default;
    virtual R Invoke(Args... args) = 0;
    /// What equality compares. The default is the wrapper itself.
    virtual const void* Identity() const { return this; }
    /// False once whatever the callable stands for is gone; the delegate then does nothing.
    virtual bool IsAlive() const { return true; }
};

template <typename Signature>
class Delegate;

/// One type for every listener and callback of the game: a plain function, a method on a target,
/// a lambda, or a script function. It compares by target and method (lambdas by identity), and it
/// is weak on a scene-object target: once that target is destroyed the delegate reads as empty
/// and calling it does nothing. Calling a delegate that was never set throws `NullReferenceError`.
template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    using Callable = DelegateCallable<R, Args...>;

    Delegate() = default;
    Delegate(std::nullptr_t) {}

    Delegate(R (*function)(Args...)) {
        if (function == nullptr)
            return;
        _kind = Kind::Function;
        StoreMethod(function);
        _thunk = &CallFunction;
    }

    /// A method on a target. A target that is a scene object or component is held weakly.
    template <typename T, typename M>
        requires std::is_member_function_pointer_v<M>
    Delegate(T* target, M method) {
        if (target == nullptr)
            return;
        StoreMethod(method);
        _target = const_cast<void*>(static_cast<const void*>(target));
        if constexpr (std::is_base_of_v<Object, T>) {
            _kind = Kind::ObjectMethod;
            _targetId = target->Id();
            _thunk = &CallObjectMethod<T, M>;
        } else {
            _kind = Kind::PlainMethod;
            _thunk = &CallPlainMethod<T, M>;
        }
    }

    /// A lambda or other function object; copies of this delegate compare equal, another delegate
    /// made from the same lambda expression does not.
    template <typename F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_pointer_v<std::decay_t<F>> &&
                 !std::is_same_v<std::decay_t<F>, std::nullptr_t> && std::is_invocable_v<F&, Args...>)
    Delegate(F&& function) : Delegate(std::make_shared<Lambda<std::decay_t<F>>>(std::forward<F>(function))) {}

    /// A callable with an identity of its own (the scripting layer's functions).
    Delegate(std::shared_ptr<Callable> callable) {
        if (!callable)
            return;
        _kind = Kind::Callable;
        _callable = std::move(callable);
        _thunk = &CallCallable;
    }

    Delegate(const Delegate& other) { CopyFrom(other); }
    Delegate& operator=(const Delegate& other) {
        if (this != &other)
            CopyFrom(other);
        return *this;
    }
    Delegate(Delegate&&) noexcept = default;
    Delegate& operator=(Delegate&&) noexcept = default;

    /// Runs the callback. A destroyed target makes this a no-op that returns a default value.
    R operator()(Args... args) const {
        if (_kind == Kind::None)
            throw NullReferenceError("Called an empty delegate.");
        return _thunk(*this, std::forward<Args>(args)...);
    }

    /// Set, and its target (if any) still alive.
    explicit operator bool() const { return _kind != Kind::None && IsTargetAlive(); }
    bool IsSet() const { return _kind != Kind::None; }
    bool IsTargetAlive() const {
        switch (_kind) {
        case Kind::ObjectMethod:
            return ObjectTable::Resolve(_targetId) != nullptr;
        case Kind::Callable:
            return _callable->IsAlive();
        default:
            return true;
        }
    }
    /// The target's address (method delegates), the callable's identity, or null.
    const void* Target() const { return _kind == Kind::Callable ? _callable->Identity() : _target; }
    const std::shared_ptr<Callable>& GetCallable() const { return _callable; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a._kind != b._kind)
            return false;
        switch (a._kind) {
        case Kind::None:
            return true;
        case Kind::Callable:
            return a._callable->Identity() == b._callable->Identity();
        case Kind::ObjectMethod:
            return a._targetId == b._targetId && std::memcmp(a._method, b._method, sizeof a._method) == 0;
        default:
            return a._target == b._target && std::memcmp(a._method, b._method, sizeof a._method) == 0;
        }
    }
    friend bool operator==(const Delegate& a, std::nullptr_t) { return !a.IsSet(); }

private:
    enum class Kind : unsigned char { None, Function, PlainMethod, ObjectMethod, Callable };
    using Thunk = R (*)(const Delegate&, Args...);

    template <typename F>
    class Lambda final : public Callable {
    public:
        explicit Lambda(F function) : _function(std::move(function)) {}
        R Invoke(Args... args) override { return _function(std::forward<Args>(args)...); }

    private:
        F _function;
    };

    template <typename M>
    void StoreMethod(M method) {
        static_assert(sizeof(M) <= sizeof _method, "method pointer does not fit");
        std::memcpy(_method, &method, sizeof(M));
    }
    template <typename M>
    M LoadMethod() const {
        M method;
        std::memcpy(&method, _method, sizeof(M));
        return method;
    }

    void CopyFrom(const Delegate& other) {
        _kind = other._kind;
        _thunk = other._thunk;
        _target = other._target;
        // A clone of a hierarchy points its delegates at the clones of their targets.
        _targetId = ObjectTable::Remap(other._targetId);
        if (_kind == Kind::ObjectMethod && _targetId != other._targetId)
            _target = nullptr;
        std::memcpy(_method, other._method, sizeof _method);
        _callable = other._callable;
    }

    static R Default() {
        if constexpr (!std::is_void_v<R>)
            return R{};
    }
    static R CallFunction(const Delegate& self, Args... args) {
        return self.LoadMethod<R (*)(Args...)>()(std::forward<Args>(args)...);
    }
    template <typename T, typename M>
    static R CallPlainMethod(const Delegate& self, Args... args) {
        return (static_cast<T*>(self._target)->*self.LoadMethod<M>())(std::forward<Args>(args)...);
    }
    template <typename T, typename M>
    static R CallObjectMethod(const Delegate& self, Args... args) {
        Object* object = ObjectTable::Resolve(self._targetId);
        if (object == nullptr)
            return Default();
        return (static_cast<T*>(object)->*self.LoadMethod<M>())(std::forward<Args>(args)...);
    }
    static R CallCallable(const Delegate& self, Args... args) {
        if (!self._callable->IsAlive())
            return Default();
        return self._callable->Invoke(std::forward<Args>(args)...);
    }

    Kind _kind = Kind::None;
    Thunk _thunk = nullptr;
    void* _target = nullptr;
    ObjectId _targetId;
    alignas(void*) unsigned char _method[2 * sizeof(void*)] = {};
    std::shared_ptr<Callable> _callable;
};

} // namespace engine
