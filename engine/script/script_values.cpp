/*
 * Converts values between C++ and the Lua stack and calls functions in both directions. `Push`
 * leaves one Lua value on the stack and `Read` copies one out without removing it; both recurse
 * through nested lists and dictionaries, counting the depth. Dictionaries carry their order
 * through Lua in a metatable that `PushDict` writes and that `OrderedNext` and `ReadTable` use.
 * Functions live in Lua's registry under a reference: `ScriptFunction::Ref` keeps the state open,
 * while `LuaFunction` watches it weakly. C++ functions go the other way as closures run by
 * `CallFunctionValue`.
 */
#include "engine/script/script_bridge.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"

#include <lua.hpp>

#include <algorithm>
#include <limits>
#include <optional>
#include <type_traits>
#include <variant>

namespace engine {

namespace {

// The metatable of a table made from a dictionary: its keys in order, and whether it was a byte one.
constexpr const char* kOrderField = "order";
// The inverse of the order table, so that the place of a key is found without a search.
constexpr const char* kPositionField = "position";
// A boolean here, true or false, is also what tells `ReadTable` that the table came from a
// dictionary.
constexpr const char* kBytesField = "bytes";

} // namespace

// Runs when the last `shared_ptr` to the core is gone. Closing calls the `__gc` of the userdata
// still left, and a `LuaFunction` destroyed on the way finds its weak pointer expired and leaves
// the registry alone.
ScriptCore::~ScriptCore() {
    lua_close(lua);
}

// The member `core` is released after this body, so the state is still open here, even when this
// is its last owner.
ScriptFunction::Ref::~Ref() {
    luaL_unref(core->lua, LUA_REGISTRYINDEX, ref);
}

namespace script {

// The message goes in as an argument and not as the format, so a percent sign in it is plain text.
// The `int` result lets a C function end with `return RaiseError(...)`.
int RaiseError(lua_State* lua, const std::string& message) {
    return luaL_error(lua, "%s", message.c_str());
}

// The registry still holds the userdata after the pop, so the pointer stays valid.
std::shared_ptr<ScriptCore> CoreOf(lua_State* lua) {
    lua_getfield(lua, LUA_REGISTRYINDEX, kCoreKey);
    auto* core = static_cast<std::weak_ptr<ScriptCore>*>(lua_touserdata(lua, -1));
    lua_pop(lua, 1);
    return core->lock();
}

} // namespace script

using namespace script;

// The registry reference keeps the function from being collected, so while the state is open no
// other function can take the address that serves as identity.
LuaFunction::LuaFunction(const std::shared_ptr<ScriptCore>& core, lua_State* lua, int index)
    : _core(core), _identity(lua_topointer(lua, index)) {
    lua_pushvalue(lua, index);
    _ref = luaL_ref(lua, LUA_REGISTRYINDEX);
}

LuaFunction::~LuaFunction() {
    if (auto core = _core.lock())
        luaL_unref(core->lua, LUA_REGISTRYINDEX, _ref);
}

Value LuaFunction::Call(std::span<const Value> args) const {
    // The local share keeps the state open until the call has returned, even if its other owners
    // let go meanwhile.
    auto core = _core.lock();
    if (!core)
        return Value();
    return ScriptBridge::CallRef(core->lua, _ref, args);
}

// A registry reference means something in its own state alone; false tells `PushFunction` to wrap
// the function in a closure.
bool LuaFunction::PushInto(lua_State* lua) const {
    auto core = _core.lock();
    if (!core || core->lua != lua)
        return false;
    lua_rawgeti(lua, LUA_REGISTRYINDEX, _ref);
    return true;
}

// Adds exactly one value to the stack. Depths 0 to 64 pass and 65 throws, which is how a list that
// holds itself ends. A throw can leave half-built tables on the stack, so `CallRef` resets it.
void ScriptBridge::Push(lua_State* lua, const Value& value, int depth) {
    if (depth > kMaxDepth)
        throw ArgumentError("The value is nested too deeply (or holds itself) to pass to Lua.");
    luaL_checkstack(lua, 4, "pushing a value");
    // The order of the branches matters: `bool` and `std::uint64_t` are integral too and must be
    // caught before the general integer case. An unsigned 9223372036854775808 is one more than the
    // largest Lua integer and goes as a real, while 9223372036854775807 stays an integer.
    std::visit(
        [&](const auto& v) {
            using S = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<S, std::monostate>)
                lua_pushnil(lua);
            else if constexpr (std::is_same_v<S, bool>)
                lua_pushboolean(lua, v);
            else if constexpr (std::is_same_v<S, std::uint64_t>) {
                // Beyond Lua's integers an unsigned value goes as a real.
                if (v > static_cast<std::uint64_t>(std::numeric_limits<lua_Integer>::max()))
                    lua_pushnumber(lua, static_cast<lua_Number>(v));
                else
                    lua_pushinteger(lua, static_cast<lua_Integer>(v));
            } else if constexpr (std::is_integral_v<S> && !std::is_same_v<S, char16_t>)
                lua_pushinteger(lua, static_cast<lua_Integer>(v));
            else if constexpr (std::is_floating_point_v<S>)
                lua_pushnumber(lua, static_cast<lua_Number>(v));
            else if constexpr (std::is_same_v<S, char16_t>) {
                // A character goes to Lua as text and so reads back as a text, not as a character.
                const std::string text = value.ToString();
                lua_pushlstring(lua, text.data(), text.size());
            } else if constexpr (std::is_same_v<S, EnumValue>)
                lua_pushinteger(lua, static_cast<lua_Integer>(v.value));
            else if constexpr (std::is_same_v<S, std::string>)
                lua_pushlstring(lua, v.data(), v.size());
            else if constexpr (std::is_same_v<S, std::shared_ptr<ValueList>>) {
                lua_createtable(lua, static_cast<int>(v->Count()), 0);
                lua_Integer index = 1;
                for (const Value& item : *v) {
                    Push(lua, item, depth + 1);
                    lua_rawseti(lua, -2, index++);
                }
            } else if constexpr (std::is_same_v<S, std::shared_ptr<ValueDict>> ||
                                 std::is_same_v<S, std::shared_ptr<ByteDict>>)
                PushDict(lua, *v, depth);
            else if constexpr (std::is_same_v<S, ObjectRef>) {
                if (v.Type() == typeid(FunctionValue))
                    PushFunction(lua, value);
                else
                    PushUserdata(lua, value, kObjectMeta);
            } else
                PushUserdata(lua, value, kValueMeta); // vectors and quaternions
        },
        value.Data());
}

// A function value: the Lua function itself when it came from this state, else a closure over it.
void ScriptBridge::PushFunction(lua_State* lua, const Value& value) {
    // A Lua function that comes home is pushed as itself, so the script can compare it with the
    // original. One from another state, or from a closed one, is wrapped like any C++ function.
    const auto* function = static_cast<const FunctionValue*>(value.Object()->pointer.get());
    if (const auto* own = dynamic_cast<const LuaFunction*>(function); own != nullptr && own->PushInto(lua))
        return;
    // The closure's upvalue is an object userdata, the kind `CallFunctionValue` and `ReadFunction`
    // expect to find there.
    PushUserdata(lua, value, kObjectMeta);
    lua_pushcclosure(lua, CallFunctionValue, 1);
}

// The metatable is set after the `Value` is constructed; the other way round, a collection could
// run the destructor on memory that holds no `Value` yet.
void ScriptBridge::PushUserdata(lua_State* lua, const Value& value, const char* meta) {
    new (lua_newuserdatauv(lua, sizeof(Value), 0)) Value(value);
    luaL_setmetatable(lua, meta);
}

// A dictionary becomes a table whose metatable remembers the order of its keys: `pairs` walks
// them in that order (then any keys the script added), and reading the table back keeps it.
template <typename Dict>
void ScriptBridge::PushDict(lua_State* lua, const Dict& dict, int depth) {
    lua_createtable(lua, 0, static_cast<int>(dict.Count()));
    const int table = lua_gettop(lua);
    lua_createtable(lua, 0, 4);                              // metatable
    lua_createtable(lua, static_cast<int>(dict.Count()), 0); // order: position -> key
    lua_createtable(lua, 0, static_cast<int>(dict.Count())); // position: key -> position
    // For the keys "b" and "a", in that order, the order table becomes {"b", "a"} and the position
    // table {b = 1, a = 2}. The key is pushed three times because each raw set takes its copy off
    // the stack.
    lua_Integer position = 1;
    for (const auto& entry : dict) {
        PushKey(lua, entry.key);
        Push(lua, entry.value, depth + 1);
        lua_rawset(lua, table);
        PushKey(lua, entry.key);
        // With the key on top, -1 is the key, -2 the position table and -3 the order table.
        lua_rawseti(lua, -3, position);
        PushKey(lua, entry.key);
        lua_pushinteger(lua, position++);
        lua_rawset(lua, -3);
    }
    // The position table is on top and is taken off by this call, so the metatable is at -3 here
    // and at -2 for the order table.
    lua_setfield(lua, -3, kPositionField);
    lua_setfield(lua, -2, kOrderField);
    lua_pushboolean(lua, std::is_same_v<Dict, ByteDict>);
    lua_setfield(lua, -2, kBytesField);
    lua_pushcfunction(lua, OrderedPairs);
    lua_setfield(lua, -2, "__pairs");
    lua_setmetatable(lua, table);
}

void ScriptBridge::PushKey(lua_State* lua, const std::string& key) {
    lua_pushlstring(lua, key.data(), key.size());
}
void ScriptBridge::PushKey(lua_State* lua, std::uint8_t key) {
    lua_pushinteger(lua, key);
}

// Gives `pairs` its three results: the iterator, the table and nil as the key to start from.
int ScriptBridge::OrderedPairs(lua_State* lua) {
    lua_pushcfunction(lua, OrderedNext);
    lua_pushvalue(lua, 1);
    lua_pushnil(lua);
    return 3;
}

// The next key after the one at index 2: first the remembered keys still present, in order, then
// the others in Lua's own order.
int ScriptBridge::OrderedNext(lua_State* lua) {
    // Cuts or fills the stack to the table and the key, so that the metatable and its two tables
    // land at the fixed indexes 3, 4 and 5.
    lua_settop(lua, 2);
    luaL_checktype(lua, 1, LUA_TTABLE);
    lua_getmetatable(lua, 1);
    lua_getfield(lua, 3, kOrderField);    // 4
    lua_getfield(lua, 3, kPositionField); // 5
    lua_Integer position = 0;
    // Tells in which of the two phases the walk is: a nil key or one with a position is in the
    // first, any other key in the second.
    bool remembered = lua_isnil(lua, 2);
    if (!remembered) {
        lua_pushvalue(lua, 2);
        if (lua_rawget(lua, 5) == LUA_TNUMBER) {
            position = lua_tointeger(lua, -1);
            remembered = true;
        }
        lua_pop(lua, 1);
    }
    if (remembered) {
        // Take the order {"b", "a"} after the script removed "b" and added "c". From nil, "b" has
        // no value and is skipped, and "a" is returned. From "a", at position 2, slot 3 is nil, so
        // the loop ends and the search below finds "c". A removed key that is set again gets its
        // old place back.
        for (lua_Integer i = position + 1; lua_rawgeti(lua, 4, i) != LUA_TNIL; ++i) {
            lua_pushvalue(lua, -1);
            if (lua_rawget(lua, 1) != LUA_TNIL)
                return 2;
            lua_pop(lua, 2);
        }
        lua_pop(lua, 1);
        lua_pushnil(lua); // the remembered keys are done: go on with the others from the start
    } else {
        lua_pushvalue(lua, 2);
    }
    // Walks the whole table but passes over keys with a position, since the first phase has
    // already dealt with them.
    while (lua_next(lua, 1) != 0) {
        lua_pushvalue(lua, -2);
        const bool known = lua_rawget(lua, 5) != LUA_TNIL;
        lua_pop(lua, 1);
        if (!known)
            return 2;
        lua_pop(lua, 1);
    }
    // No results: the caller sees a nil key, which ends the loop.
    return 0;
}

// Leaves the stack as it found it. Strings are copied with their length, so zero bytes inside them
// survive. Type userdata, threads and light userdata have no value form and throw.
Value ScriptBridge::Read(lua_State* lua, int index, int depth) {
    switch (lua_type(lua, index)) {
    case LUA_TNIL:
    case LUA_TNONE:
        return Value();
    case LUA_TBOOLEAN:
        return Value(lua_toboolean(lua, index) != 0);
    case LUA_TNUMBER:
        // Lua keeps integers and reals apart, so 3 is read as a 64-bit integer and 3.0 as a
        // double.
        if (lua_isinteger(lua, index))
            return Value(static_cast<std::int64_t>(lua_tointeger(lua, index)));
        return Value(static_cast<double>(lua_tonumber(lua, index)));
    case LUA_TSTRING: {
        std::size_t length = 0;
        const char* text = lua_tolstring(lua, index, &length);
        return Value(std::string(text, length));
    }
    case LUA_TUSERDATA:
        if (auto* object = static_cast<Value*>(luaL_testudata(lua, index, kObjectMeta)))
            return *object;
        if (auto* value = static_cast<Value*>(luaL_testudata(lua, index, kValueMeta)))
            return *value;
        break;
    case LUA_TTABLE:
        // Made absolute because `ReadTable` pushes onto the stack, which would shift an index
        // counted from the top.
        return ReadTable(lua, lua_absindex(lua, index), depth);
    case LUA_TFUNCTION:
        return ReadFunction(lua, lua_absindex(lua, index));
    default:
        break;
    }
    throw ArgumentError(std::string("A Lua ") + luaL_typename(lua, index) + " has no value form.");
}

// A table made from a dictionary reads back as one, in its order. Any other table is a list when
// its keys are 1..n (an empty table too), a dictionary when they are all texts (in key order),
// and a byte dictionary when they are all integers from 0 to 255.
Value ScriptBridge::ReadTable(lua_State* lua, int index, int depth) {
    if (depth > kMaxDepth)
        throw ArgumentError("The Lua table is nested too deeply (or holds itself) to read.");
    luaL_checkstack(lua, 6, "reading a table");
    // Empty means the table carries no mark of a dictionary; otherwise it tells a byte dictionary
    // from one with text keys.
    std::optional<bool> bytes;
    if (lua_getmetatable(lua, index)) {
        // A metatable the script set itself normally has no such boolean, and its table is then
        // judged by its keys.
        if (lua_getfield(lua, -1, kBytesField) == LUA_TBOOLEAN)
            bytes = lua_toboolean(lua, -1) != 0;
        lua_pop(lua, 2);
    }
    if (bytes)
        return *bytes ? ReadDict<ByteDict>(lua, index, depth, true) : ReadDict<ValueDict>(lua, index, depth, true);
    // One pass collects what is needed to choose the form. Keys 1, 2, 3 give a count and a highest
    // key of 3, so a list. Keys 1 and 3 give a count of 2 but a highest of 3, so a byte
    // dictionary. An empty table has 0 for both and is a list; a lone key 300 fits nothing and
    // throws.
    lua_Integer count = 0, highest = 0;
    bool texts = true, small = true, positive = true;
    lua_pushnil(lua);
    while (lua_next(lua, index) != 0) {
        ++count;
        const bool integer = lua_isinteger(lua, -2) != 0;
        const lua_Integer key = integer ? lua_tointeger(lua, -2) : 0;
        texts = texts && lua_type(lua, -2) == LUA_TSTRING;
        small = small && integer && key >= 0 && key <= 255;
        positive = positive && integer && key >= 1;
        highest = std::max(highest, key);
        lua_pop(lua, 1);
    }
    // Distinct keys from 1 up to their count are exactly 1..n.
    if (positive && highest == count) {
        auto list = std::make_shared<ValueList>();
        list->Items().reserve(static_cast<std::size_t>(count));
        // Fetched by number, since `lua_next` promises no order.
        for (lua_Integer i = 1; i <= count; ++i) {
            lua_rawgeti(lua, index, i);
            list->Add(Read(lua, -1, depth + 1));
            lua_pop(lua, 1);
        }
        return Value(std::move(list));
    }
    if (texts)
        return ReadDict<ValueDict>(lua, index, depth, false);
    if (small)
        return ReadDict<ByteDict>(lua, index, depth, false);
    throw ArgumentError("A Lua table mixing kinds of keys has no value form.");
}

// With `ordered` the metatable has fixed the kind of dictionary, but the script may have added
// keys since, so `add` checks each one: a text key put into a byte dictionary throws. Without it,
// `ReadTable` has already looked at the keys.
template <typename Dict>
Value ScriptBridge::ReadDict(lua_State* lua, int index, int depth, bool ordered) {
    auto dict = std::make_shared<Dict>();
    auto add = [&](int keyIndex, int valueIndex) {
        if constexpr (std::is_same_v<Dict, ByteDict>) {
            if (!lua_isinteger(lua, keyIndex) || lua_tointeger(lua, keyIndex) < 0 || lua_tointeger(lua, keyIndex) > 255)
                throw ArgumentError("A byte dictionary's keys are integers from 0 to 255.");
            dict->Set(static_cast<std::uint8_t>(lua_tointeger(lua, keyIndex)), Read(lua, valueIndex, depth + 1));
        } else {
            if (lua_type(lua, keyIndex) != LUA_TSTRING)
                throw ArgumentError("A dictionary's keys are texts.");
            std::size_t length = 0;
            const char* key = lua_tolstring(lua, keyIndex, &length);
            dict->Set(std::string(key, length), Read(lua, valueIndex, depth + 1));
        }
    };
    if (ordered) {
        // The order `pairs` gives: the dictionary's own, then keys the script added.
        lua_pushnil(lua);
        // Each round starts with the previous key on top, nil at first. The call replaces its own
        // function and arguments with the next key and value, so the stack then holds the old key,
        // the new key and the value.
        while (true) {
            lua_pushcfunction(lua, OrderedNext);
            lua_pushvalue(lua, index);
            // With the function and the table pushed above it, the previous key is at -3.
            lua_pushvalue(lua, -3);
            lua_call(lua, 2, 2);
            if (lua_isnil(lua, -2)) {
                lua_pop(lua, 3);
                break;
            }
            // Absolute indexes, because `Read` may push while it reads a nested table.
            add(lua_absindex(lua, -2), lua_absindex(lua, -1));
            lua_pop(lua, 1);
            // Takes out the old key from under the new one, which becomes the start of the next
            // round.
            lua_remove(lua, -2);
        }
        return Value(std::move(dict));
    }
    // Lua's own order means nothing, so the keys are taken in sorted order.
    std::vector<std::remove_cvref_t<decltype(Dict::Entry::key)>> keys;
    lua_pushnil(lua);
    // Keys are collected first and the values fetched afterwards, in sorted order; the pop leaves
    // the key that `lua_next` needs.
    while (lua_next(lua, index) != 0) {
        lua_pop(lua, 1);
        if constexpr (std::is_same_v<Dict, ByteDict>)
            keys.push_back(static_cast<std::uint8_t>(lua_tointeger(lua, -1)));
        else
            keys.push_back(lua_tostring(lua, -1) != nullptr ? std::string(lua_tostring(lua, -1)) : std::string());
    }
    std::sort(keys.begin(), keys.end());
    for (const auto& key : keys) {
        PushKey(lua, key);
        // `lua_rawget` replaces this copy with the value, leaving the key below it for `add`.
        lua_pushvalue(lua, -1);
        lua_rawget(lua, index);
        add(lua_absindex(lua, -2), lua_absindex(lua, -1));
        lua_pop(lua, 2);
    }
    return Value(std::move(dict));
}

// A closure made for a C++ function value gives that value back; any other function is held.
Value ScriptBridge::ReadFunction(lua_State* lua, int index) {
    // The C function is compared first, since only a closure over `CallFunctionValue` is known to
    // have an object userdata as its upvalue. A C++ function that passed through Lua so comes back
    // without a wrapper around it.
    if (lua_tocfunction(lua, index) == CallFunctionValue && lua_getupvalue(lua, index, 1) != nullptr) {
        Value held = *static_cast<Value*>(luaL_checkudata(lua, -1, kObjectMeta));
        lua_pop(lua, 1);
        return held;
    }
    // Empty when a finalizer reaches this while the state closes; a `LuaFunction` needs the core
    // to watch.
    auto core = CoreOf(lua);
    if (!core)
        throw InvalidOperationError("The script state is closing.");
    return Value(std::shared_ptr<FunctionValue>(std::make_shared<LuaFunction>(core, lua, index)));
}

// Takes the arguments from `first` to the top, or none when `first` lies beyond it. A nil that was
// passed counts as a null value, so `f(1, nil)` yields two arguments.
std::vector<Value> ScriptBridge::ReadRange(lua_State* lua, int first) {
    std::vector<Value> values;
    for (int i = first, top = lua_gettop(lua); i <= top; ++i)
        values.push_back(Read(lua, i));
    return values;
}

ScriptFunction ScriptBridge::Hold(lua_State* lua, int index) {
    ScriptFunction function;
    lua_pushvalue(lua, index);
    // The two arguments may be evaluated in either order: `CoreOf` leaves the stack as it was, so
    // the copy of the function is on top when `luaL_ref` takes it.
    function._ref = std::make_shared<ScriptFunction::Ref>(CoreOf(lua), luaL_ref(lua, LUA_REGISTRYINDEX));
    return function;
}

Value ScriptBridge::CallHeld(const ScriptFunction::Ref& ref, std::span<const Value> args) {
    return CallRef(ref.core->lua, ref.ref, args);
}

Value ScriptBridge::CallRef(lua_State* lua, int ref, std::span<const Value> args) {
    // Noted before the function is pushed, so that success and failure both bring the stack back
    // to this height.
    const int top = lua_gettop(lua);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, ref);
    try {
        for (const Value& arg : args)
            Push(lua, arg);
    } catch (...) {
        // Clears the function and the arguments pushed so far, including a half-built table.
        lua_settop(lua, top);
        throw;
    }
    return CallTop(lua, static_cast<int>(args.size()), top);
}

// Calls the function below `argCount` arguments and leaves the stack at `top`.
Value ScriptBridge::CallTop(lua_State* lua, int argCount, int top) {
    // Asking for one result makes Lua drop the others and fill in nil when there is none, so a
    // function that returns nothing gives null.
    if (lua_pcall(lua, argCount, 1, 0) != LUA_OK) {
        std::string message = lua_tostring(lua, -1) != nullptr ? lua_tostring(lua, -1) : "unknown Lua error";
        lua_settop(lua, top);
        throw ScriptError(message);
    }
    Value result;
    std::string failure;
    // A result without a value form throws in `Read`; the error waits until the stack is reset and
    // then leaves as a `ScriptError`, like a failure of the script itself.
    try {
        result = Read(lua, -1);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    lua_settop(lua, top);
    if (!failure.empty())
        throw ScriptError(failure);
    return result;
}

// Calls the C++ function value a closure was made over.
int ScriptBridge::CallFunctionValue(lua_State* lua) {
    return Guard(lua, [&] {
        const Value& held = *static_cast<Value*>(luaL_checkudata(lua, lua_upvalueindex(1), kObjectMeta));
        // The function is in the upvalue and not on the stack, so the arguments begin at 1.
        std::vector<Value> args = ReadRange(lua, 1);
        const auto function = held.AsObject<FunctionValue>();
        // One result is pushed in either case, with null standing in when the upvalue yields no
        // function.
        Push(lua, function ? function->Call(args) : Value());
        return 1;
    });
}

} // namespace engine
