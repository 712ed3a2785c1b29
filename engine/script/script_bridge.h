#pragma once

// The machinery between a Lua state and the engine's values, shared by the script files of this
// folder and used nowhere else. Lua's own header stays in the .cpp files, so its state is only
// named here.

#include "engine/script/script_state.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

namespace engine {

struct TypeInfo;

/// The Lua state a `ScriptState` owns; functions handed out keep it alive through this.
struct ScriptCore {
    lua_State* lua = nullptr;
    ~ScriptCore();
};

struct ScriptFunction::Ref {
    std::shared_ptr<ScriptCore> core;
    int ref = 0;
    Ref(std::shared_ptr<ScriptCore> owner, int reference) : core(std::move(owner)), ref(reference) {}
    ~Ref();
};

namespace script {

inline constexpr const char* kObjectMeta = "cw.object";
inline constexpr const char* kValueMeta = "cw.value"; // vectors and quaternions
inline constexpr const char* kTypeMeta = "cw.type";
inline constexpr const char* kCoreKey = "cw.core";

/// Raises a Lua error with the message; does not return to its caller.
int RaiseError(lua_State* lua, const std::string& message);

/// Errors of C++ become Lua errors at the boundary; with the C++ build of Lua, raising one unwinds
/// the C++ frames between here and the protected call.
template <typename Body>
int Guard(lua_State* lua, Body&& body) {
    std::string message;
    try {
        return body();
    } catch (const std::exception& error) {
        message = error.what();
    }
    return RaiseError(lua, message);
}

/// The core of the state `lua` belongs to; empty while the state is closing.
std::shared_ptr<ScriptCore> CoreOf(lua_State* lua);

} // namespace script

/// A Lua function handed to C++ as a value, such as a listener passed where C++ takes a delegate.
/// It holds the function but not its state: once the state is closed the function reads as dead,
/// and calling it does nothing. Its identity is the Lua function's, so the same function passed
/// twice gives equal delegates.
class LuaFunction final : public FunctionValue {
public:
    LuaFunction(const std::shared_ptr<ScriptCore>& core, lua_State* lua, int index);
    ~LuaFunction() override;
    LuaFunction(const LuaFunction&) = delete;
    LuaFunction& operator=(const LuaFunction&) = delete;

    Value Call(std::span<const Value> args) const override;
    // Once the state is gone its functions' addresses may be reused, so a dead one is only itself.
    const void* Identity() const override { return _core.expired() ? this : _identity; }
    bool IsAlive() const override { return !_core.expired(); }

    /// Pushes the function itself when `lua` is its own live state.
    bool PushInto(lua_State* lua) const;

private:
    std::weak_ptr<ScriptCore> _core;
    const void* _identity;
    int _ref = 0;
};

/// Moves values between Lua's stack and C++ (script_values.cpp), and opens the metatables and the
/// `host` table through which scripts reach reflected objects and types (script_objects.cpp).
class ScriptBridge {
public:
    // Lists, dictionaries and Lua tables may hold themselves; deeper than this is taken for a cycle.
    static constexpr int kMaxDepth = 64;

    static void Open(lua_State* lua);

    static void Push(lua_State* lua, const Value& value, int depth = 0);
    static Value Read(lua_State* lua, int index, int depth = 0);
    static std::vector<Value> ReadRange(lua_State* lua, int first);

    static ScriptFunction Hold(lua_State* lua, int index);
    static Value CallHeld(const ScriptFunction::Ref& ref, std::span<const Value> args);
    static Value CallRef(lua_State* lua, int ref, std::span<const Value> args);
    /// Calls the function below `argCount` arguments and leaves the stack at `top`.
    static Value CallTop(lua_State* lua, int argCount, int top);

    /// The body of the closures made over C++ function values.
    static int CallFunctionValue(lua_State* lua);

private:
    static void PushFunction(lua_State* lua, const Value& value);
    static void PushUserdata(lua_State* lua, const Value& value, const char* meta);
    template <typename Dict>
    static void PushDict(lua_State* lua, const Dict& dict, int depth);
    static void PushKey(lua_State* lua, const std::string& key);
    static void PushKey(lua_State* lua, std::uint8_t key);
    static int OrderedPairs(lua_State* lua);
    static int OrderedNext(lua_State* lua);
    static Value ReadTable(lua_State* lua, int index, int depth);
    template <typename Dict>
    static Value ReadDict(lua_State* lua, int index, int depth, bool ordered);
    static Value ReadFunction(lua_State* lua, int index);
};

} // namespace engine
