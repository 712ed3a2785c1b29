#pragma once

#include "engine/base/value.h"
#include "engine/reflect/function_value.h"

#include <functional>
#include <span>
#include <utility>

namespace walks {

/// A C++ function of the walk API as a Lua function.
class WalkFunction final : public engine::FunctionValue {
public:
    using Body = std::function<engine::Value(std::span<const engine::Value>)>;
    explicit WalkFunction(Body body) : _body(std::move(body)) {}
    engine::Value Call(std::span<const engine::Value> args) const override { return _body(args); }

private:
    Body _body;
};

} // namespace walks
