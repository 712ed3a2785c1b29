/*
 * Runs Lua code for C++: it opens a state, loads and calls chunks, reads and writes globals, and
 * adds a module loader to `require`. `ScriptState` and each non-empty `ScriptFunction` share one
 * `ScriptCore`, which closes the Lua state when the last of them lets go. Values cross over
 * through `ScriptBridge`, and a failing chunk or call comes back as a `ScriptError`. The methods
 * work on one shared Lua stack, so each notes or balances its height.
 */
#include "engine/script/script_state.h"

#include "engine/script/script_bridge.h"

#include <lua.hpp>

#include <optional>

namespace engine {

using namespace script;

// An empty function gives a null value. Otherwise `LuaFunction` takes a registry reference of its
// own, so popping the function afterwards does not release it. It is passed as its base
// `FunctionValue`, the type `ScriptBridge::Push` tests for.
Value ScriptFunction::AsValue() const {
    if (!_ref)
        return Value();
    lua_State* lua = _ref->core->lua;
    lua_rawgeti(lua, LUA_REGISTRYINDEX, _ref->ref);
    Value value(std::shared_ptr<FunctionValue>(std::make_shared<LuaFunction>(_ref->core, lua, -1)));
    lua_pop(lua, 1);
    return value;
}

Value ScriptFunction::Call(std::span<const Value> args) const {
    if (!_ref)
        throw NullReferenceError("The script function is empty.");
    return ScriptBridge::CallHeld(*_ref, args);
}

// Each hold of a function has its own registry slot, so slot numbers cannot be compared: one
// function held twice may sit in slots 5 and 6. Both functions are fetched and compared raw,
// without `__eq`. Two empty ones are equal, and functions of different states never are.
bool ScriptFunction::operator==(const ScriptFunction& other) const {
    if (!_ref || !other._ref)
        return !_ref && !other._ref;
    if (_ref->core != other._ref->core)
        return false;
    lua_State* lua = _ref->core->lua;
    lua_rawgeti(lua, LUA_REGISTRYINDEX, _ref->ref);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, other._ref->ref);
    const bool same = lua_rawequal(lua, -1, -2) != 0;
    lua_pop(lua, 2);
    return same;
}

ScriptState::ScriptState() : _core(std::make_shared<ScriptCore>()) {
    lua_State* lua = luaL_newstate();
    if (lua == nullptr)
        throw ScriptError("Cannot create a Lua state.");
    _core->lua = lua;
    luaL_openlibs(lua);
    // The state knows its owner weakly, so that functions it hands out can keep it alive.
    auto* core = static_cast<std::weak_ptr<ScriptCore>*>(lua_newuserdatauv(lua, sizeof(std::weak_ptr<ScriptCore>), 0));
    new (core) std::weak_ptr<ScriptCore>(_core);
    lua_newtable(lua);
    lua_pushcfunction(lua, [](lua_State* l) {
        static_cast<std::weak_ptr<ScriptCore>*>(lua_touserdata(l, 1))->~weak_ptr();
        return 0;
    });
    // `__gc` must be in the table before `lua_setmetatable`, since Lua marks an object for
    // finalizing at that moment.
    lua_setfield(lua, -2, "__gc");
    lua_setmetatable(lua, -2);
    lua_setfield(lua, LUA_REGISTRYINDEX, kCoreKey);
    ScriptBridge::Open(lua);
}

// Gives up one share of the core; the state stays open while a `ScriptFunction` still holds
// another.
ScriptState::~ScriptState() = default;

Value ScriptState::Run(std::string_view code, std::string_view chunkName) {
    lua_State* lua = _core->lua;
    const int top = lua_gettop(lua);
    const std::string name(chunkName);
    if (luaL_loadbuffer(lua, code.data(), code.size(), name.c_str()) != LUA_OK) {
        std::string message = lua_tostring(lua, -1);
        lua_settop(lua, top);
        throw ScriptError(message);
    }
    // The loaded chunk is on top of the stack and takes no arguments.
    return ScriptBridge::CallTop(lua, 0, top);
}

namespace {

// The message handler of a protected call: the error's text followed by the stack trace.
int TracebackHandler(lua_State* lua) {
    const char* message = lua_tostring(lua, 1);
    luaL_traceback(lua, lua, message != nullptr ? message : "unknown Lua error", 1);
    return 1;
}

} // namespace

std::vector<std::string> ScriptState::RunToTexts(std::string_view code, std::string_view chunkName) {
    lua_State* lua = _core->lua;
    const int top = lua_gettop(lua);
    lua_pushcfunction(lua, TracebackHandler);
    const std::string name(chunkName);
    if (luaL_loadbuffer(lua, code.data(), code.size(), name.c_str()) != LUA_OK ||
        lua_pcall(lua, 0, LUA_MULTRET, top + 1) != LUA_OK) {
        std::string message = lua_tostring(lua, -1) != nullptr ? lua_tostring(lua, -1) : "unknown Lua error";
        lua_settop(lua, top);
        throw ScriptError(message);
    }
    std::vector<std::string> texts;
    // With `top` at 0 the handler is at 1 and the chunk at 2, and the results take the chunk's
    // place: `return 1, "a"` leaves them at 2 and 3. `luaL_tolstring` pushes its text, so it is
    // popped to keep `lua_gettop` at the last result.
    for (int index = top + 2; index <= lua_gettop(lua); ++index) {
        std::size_t length = 0;
        const char* text = luaL_tolstring(lua, index, &length);
        texts.emplace_back(text, length);
        lua_pop(lua, 1);
    }
    lua_settop(lua, top);
    return texts;
}

Value ScriptState::Call(std::string_view function, std::span<const Value> args) {
    ScriptFunction found = Function(function);
    if (!found)
        throw ScriptError("No script function is named " + std::string(function) + ".");
    return found.Call(args);
}

ScriptFunction ScriptState::Function(std::string_view name) const {
    lua_State* lua = _core->lua;
    lua_getglobal(lua, std::string(name).c_str());
    ScriptFunction function;
    // A missing global and one of another type both give an empty function, even a table that can
    // be called.
    if (lua_isfunction(lua, -1))
        function = ScriptBridge::Hold(lua, -1);
    lua_pop(lua, 1);
    return function;
}

Value ScriptState::Global(std::string_view name) const {
    lua_State* lua = _core->lua;
    lua_getglobal(lua, std::string(name).c_str());
    std::string failure;
    Value value;
    // The error is caught so that the global is popped on either path before anything is thrown.
    try {
        value = ScriptBridge::Read(lua, -1);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    lua_pop(lua, 1);
    if (!failure.empty())
        throw ScriptError(failure);
    return value;
}

void ScriptState::SetGlobal(std::string_view name, const Value& value) {
    ScriptBridge::Push(_core->lua, value);
    lua_setglobal(_core->lua, std::string(name).c_str());
}

void ScriptState::CollectGarbage() {
    lua_gc(_core->lua, LUA_GCCOLLECT);
}

namespace {

// A searcher of `package.searchers`: the loader is the closure's userdata upvalue.
int SearchWithLoader(lua_State* lua) {
    auto* loader = static_cast<ScriptState::ModuleLoader*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const std::string name = luaL_checkstring(lua, 1);
    std::optional<std::string> text;
    try {
        text = (*loader)(name);
    } catch (const std::exception& error) {
        return luaL_error(lua, "%s", error.what());
    }
    if (!text) {
        lua_pushfstring(lua, "\n\tno module '%s' from the game's loader", name.c_str());
        return 1;
    }
    if (luaL_loadbuffer(lua, text->data(), text->size(), name.c_str()) != LUA_OK)
        return luaL_error(lua, "error loading module '%s':\n\t%s", name.c_str(), lua_tostring(lua, -1));
    // The second result is the extra value `require` hands to the module's chunk after its name.
    lua_pushstring(lua, name.c_str());
    return 2;
}

} // namespace

void ScriptState::AddLoader(ModuleLoader loader) {
    lua_State* lua = _core->lua;
    lua_getglobal(lua, "package");
    lua_getfield(lua, -1, "searchers");
    // Shift the searchers after the preload one up by one, and put the game's in second place.
    const auto count = static_cast<lua_Integer>(lua_rawlen(lua, -1));
    // Runs downwards so that no searcher is overwritten: with 4 of them, 4 moves to 5, 3 to 4 and
    // 2 to 3. A loader added later thus comes before an earlier one.
    for (lua_Integer i = count; i >= 2; --i) {
        lua_rawgeti(lua, -1, i);
        lua_rawseti(lua, -2, i + 1);
    }
    // The closure owns the loader as its upvalue, so it lives as long as the searcher can be
    // reached.
    auto* held = static_cast<ModuleLoader*>(lua_newuserdatauv(lua, sizeof(ModuleLoader), 0));
    new (held) ModuleLoader(std::move(loader));
    lua_newtable(lua);
    lua_pushcfunction(lua, [](lua_State* l) {
        static_cast<ModuleLoader*>(lua_touserdata(l, 1))->~ModuleLoader();
        return 0;
    });
    lua_setfield(lua, -2, "__gc");
    lua_setmetatable(lua, -2);
    lua_pushcclosure(lua, &SearchWithLoader, 1);
    lua_rawseti(lua, -2, 2);
    lua_pop(lua, 2);
}

} // namespace engine
