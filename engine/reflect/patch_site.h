#pragma once

#include "engine/base/value.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace engine {

/// What runs in place of a patched method: it gets the object (for an instance method or constructor)
/// followed by the arguments, and returns the method's result.
using PatchHandler = std::function<Value(std::span<const Value> args)>;

/// The patch point of one method, emitted by the reflection generator. The method's entry keeps five
/// bytes of no-ops; installing a patch writes a jump from there to `thunk`, a function of the method's
/// own signature that calls `handler`, and removing it puts the no-ops back. A constructor's thunk runs
/// the constructor's body first and the handler after it.
struct PatchSite {
    const char* symbol = nullptr;
    void* entry = nullptr;
    void* thunk = nullptr;
    /// False when a parameter or the result has no `Value` form: such a method cannot be patched.
    bool supported = false;
    bool isConstructor = false;
    /// Calls the method's own body, skipping an installed patch: the object first, then the arguments.
    Value (*callOriginal)(std::span<const Value> args) = nullptr;

    PatchHandler handler;
    std::array<std::uint8_t, 5> saved{};
    bool installed = false;

    /// Installs or replaces the patch; throws `InvalidOperationError` when the method cannot be patched.
    void Install(PatchHandler patch);
    /// Puts the method's own entry back; nothing happens when it is not patched.
    void Remove();
    /// Where the method's body starts, past the patchable entry.
    void* Body() const { return static_cast<std::uint8_t*>(entry) + saved.size(); }
    /// Called by thunks: the patch in place of the method's body.
    Value Run(std::span<const Value> args) const;
    /// Called by constructor thunks once the constructor's body has run.
    void RunAfterConstructor(std::span<const Value> args) const;
};

} // namespace engine
