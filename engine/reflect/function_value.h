#pragma once

#include "engine/base/delegate.h"
#include "engine/base/value.h"

#include <memory>
#include <span>

namespace engine {

/// A callable that crosses as a value: what a script hands over where C++ takes a `Delegate`,
/// and what a C++ delegate becomes when a script receives one. It is compared by identity (the
/// script function it stands for, not the wrapper), and it reads as dead once whatever runs it
/// is gone; calling it then does nothing and gives none.
class FunctionValue {
public:
    virtual ~FunctionValue() = default;
    virtual Value Call(std::span<const Value> args) const = 0;
    virtual const void* Identity() const { return this; }
    virtual bool IsAlive() const { return true; }
};

/// A C++ delegate seen as a function value.
template <typename R, typename... Args>
class DelegateFunction final : public FunctionValue {
public:
    explicit DelegateFunction(Delegate<R(Args...)> delegate) : _delegate(std::move(delegate)) {}
    Value Call(std::span<const Value> args) const override;
    const void* Identity() const override { return _delegate.Target() ? _delegate.Target() : this; }
    bool IsAlive() const override { return _delegate.IsTargetAlive(); }
    const Delegate<R(Args...)>& Get() const { return _delegate; }

private:
    Delegate<R(Args...)> _delegate;
};

/// A function value as the callable of a delegate of one signature: arguments go out as values,
/// the result comes back converted to `R`.
template <typename R, typename... Args>
class FunctionCallable final : public DelegateCallable<R, Args...> {
public:
    explicit FunctionCallable(std::shared_ptr<const FunctionValue> function) : _function(std::move(function)) {}
    R Invoke(Args... args) override;
    const void* Identity() const override { return _function->Identity(); }
    bool IsAlive() const override { return _function->IsAlive(); }
    const std::shared_ptr<const FunctionValue>& Function() const { return _function; }

private:
    std::shared_ptr<const FunctionValue> _function;
};

} // namespace engine
