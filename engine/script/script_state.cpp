#include "engine/script/script_state.h"

#include "engine/reflect/convert.h"
#include "engine/reflect/members.h"
#include "engine/reflect/patch_site.h"
#include "engine/reflect/type_info.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"

#include <lua.hpp>

#include <algorithm>
#include <limits>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

struct ScriptCore {
    lua_State* lua = nullptr;
    ~ScriptCore() { lua_close(lua); }
};

struct ScriptFunction::Ref {
    std::shared_ptr<ScriptCore> core;
    int ref = LUA_NOREF;
    ~Ref() { luaL_unref(core->lua, LUA_REGISTRYINDEX, ref); }
};

namespace {

constexpr const char* kObjectMeta = "cw.object";
constexpr const char* kValueMeta = "cw.value"; // vectors and quaternions
constexpr const char* kOrderField = "order";
constexpr const char* kPositionField = "position";
constexpr const char* kBytesField = "bytes";
constexpr const char* kTypeMeta = "cw.type";
constexpr const char* kCoreKey = "cw.core";
constexpr const char* kHostTable = "host";
constexpr const char* kConstructorName = ".ctor";

// Errors of C++ become Lua errors at the boundary; with the C++ build of Lua, raising one unwinds the
// C++ frames between here and the protected call.
template <typename Body>
int Guard(lua_State* lua, Body&& body) {
    std::string message;
    try {
        return body();
    } catch (const std::exception& error) {
        message = error.what();
    }
    return luaL_error(lua, "%s", message.c_str());
}

std::shared_ptr<ScriptCore> CoreOf(lua_State* lua) {
    lua_getfield(lua, LUA_REGISTRYINDEX, kCoreKey);
    auto* core = static_cast<std::weak_ptr<ScriptCore>*>(lua_touserdata(lua, -1));
    lua_pop(lua, 1);
    return core->lock();
}

int CallFunctionValue(lua_State* lua);

} // namespace

/// A Lua function handed to C++ as a value, such as a listener passed where C++ takes a delegate.
/// It holds the function but not its state: once the state is closed the function reads as dead,
/// and calling it does nothing. Its identity is the Lua function's, so the same function passed
/// twice gives equal delegates.
class LuaFunction final : public FunctionValue {
public:
    LuaFunction(const std::shared_ptr<ScriptCore>& core, lua_State* lua, int index)
        : _core(core), _identity(lua_topointer(lua, index)) {
        lua_pushvalue(lua, index);
        _ref = luaL_ref(lua, LUA_REGISTRYINDEX);
    }
    ~LuaFunction() override {
        if (auto core = _core.lock())
            luaL_unref(core->lua, LUA_REGISTRYINDEX, _ref);
    }
    LuaFunction(const LuaFunction&) = delete;
    LuaFunction& operator=(const LuaFunction&) = delete;

    Value Call(std::span<const Value> args) const override;
    // Once the state is gone its functions' addresses may be reused, so a dead one is only itself.
    const void* Identity() const override { return _core.expired() ? this : _identity; }
    bool IsAlive() const override { return !_core.expired(); }

    /// Pushes the function itself when `lua` is its own live state.
    bool PushInto(lua_State* lua) const {
        auto core = _core.lock();
        if (!core || core->lua != lua)
            return false;
        lua_rawgeti(lua, LUA_REGISTRYINDEX, _ref);
        return true;
    }

private:
    std::weak_ptr<ScriptCore> _core;
    const void* _identity;
    int _ref = LUA_NOREF;
};

/// Moves values between Lua's stack and C++, and holds the functions scripts call on `host`.
class ScriptBridge {
public:
    // Lists, dictionaries and Lua tables may hold themselves; deeper than this is taken for a cycle.
    static constexpr int kMaxDepth = 64;

    static void Push(lua_State* lua, const Value& value, int depth = 0) {
        if (depth > kMaxDepth)
            throw ArgumentError("The value is nested too deeply (or holds itself) to pass to Lua.");
        luaL_checkstack(lua, 4, "pushing a value");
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
    static void PushFunction(lua_State* lua, const Value& value) {
        const auto* function = static_cast<const FunctionValue*>(value.Object()->pointer.get());
        if (const auto* own = dynamic_cast<const LuaFunction*>(function); own != nullptr && own->PushInto(lua))
            return;
        PushUserdata(lua, value, kObjectMeta);
        lua_pushcclosure(lua, CallFunctionValue, 1);
    }

    static void PushUserdata(lua_State* lua, const Value& value, const char* meta) {
        new (lua_newuserdatauv(lua, sizeof(Value), 0)) Value(value);
        luaL_setmetatable(lua, meta);
    }

    // A dictionary becomes a table whose metatable remembers the order of its keys: `pairs` walks
    // them in that order (then any keys the script added), and reading the table back keeps it.
    template <typename Dict>
    static void PushDict(lua_State* lua, const Dict& dict, int depth) {
        lua_createtable(lua, 0, static_cast<int>(dict.Count()));
        const int table = lua_gettop(lua);
        lua_createtable(lua, 0, 4);                              // metatable
        lua_createtable(lua, static_cast<int>(dict.Count()), 0); // order: position -> key
        lua_createtable(lua, 0, static_cast<int>(dict.Count())); // position: key -> position
        lua_Integer position = 1;
        for (const auto& entry : dict) {
            PushKey(lua, entry.key);
            Push(lua, entry.value, depth + 1);
            lua_rawset(lua, table);
            PushKey(lua, entry.key);
            lua_rawseti(lua, -3, position);
            PushKey(lua, entry.key);
            lua_pushinteger(lua, position++);
            lua_rawset(lua, -3);
        }
        lua_setfield(lua, -3, kPositionField);
        lua_setfield(lua, -2, kOrderField);
        lua_pushboolean(lua, std::is_same_v<Dict, ByteDict>);
        lua_setfield(lua, -2, kBytesField);
        lua_pushcfunction(lua, OrderedPairs);
        lua_setfield(lua, -2, "__pairs");
        lua_setmetatable(lua, table);
    }

    static void PushKey(lua_State* lua, const std::string& key) { lua_pushlstring(lua, key.data(), key.size()); }
    static void PushKey(lua_State* lua, std::uint8_t key) { lua_pushinteger(lua, key); }

    static int OrderedPairs(lua_State* lua) {
        lua_pushcfunction(lua, OrderedNext);
        lua_pushvalue(lua, 1);
        lua_pushnil(lua);
        return 3;
    }

    // The next key after the one at index 2: first the remembered keys still present, in order, then
    // the others in Lua's own order.
    static int OrderedNext(lua_State* lua) {
        lua_settop(lua, 2);
        luaL_checktype(lua, 1, LUA_TTABLE);
        lua_getmetatable(lua, 1);
        lua_getfield(lua, 3, kOrderField);    // 4
        lua_getfield(lua, 3, kPositionField); // 5
        lua_Integer position = 0;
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
        while (lua_next(lua, 1) != 0) {
            lua_pushvalue(lua, -2);
            const bool known = lua_rawget(lua, 5) != LUA_TNIL;
            lua_pop(lua, 1);
            if (!known)
                return 2;
            lua_pop(lua, 1);
        }
        return 0;
    }

    static Value Read(lua_State* lua, int index, int depth = 0) {
        switch (lua_type(lua, index)) {
        case LUA_TNIL:
        case LUA_TNONE:
            return Value();
        case LUA_TBOOLEAN:
            return Value(lua_toboolean(lua, index) != 0);
        case LUA_TNUMBER:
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
    static Value ReadTable(lua_State* lua, int index, int depth) {
        if (depth > kMaxDepth)
            throw ArgumentError("The Lua table is nested too deeply (or holds itself) to read.");
        luaL_checkstack(lua, 6, "reading a table");
        std::optional<bool> bytes;
        if (lua_getmetatable(lua, index)) {
            if (lua_getfield(lua, -1, kBytesField) == LUA_TBOOLEAN)
                bytes = lua_toboolean(lua, -1) != 0;
            lua_pop(lua, 2);
        }
        if (bytes)
            return *bytes ? ReadDict<ByteDict>(lua, index, depth, true) : ReadDict<ValueDict>(lua, index, depth, true);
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

    template <typename Dict>
    static Value ReadDict(lua_State* lua, int index, int depth, bool ordered) {
        auto dict = std::make_shared<Dict>();
        auto add = [&](int keyIndex, int valueIndex) {
            if constexpr (std::is_same_v<Dict, ByteDict>) {
                if (!lua_isinteger(lua, keyIndex) || lua_tointeger(lua, keyIndex) < 0 ||
                    lua_tointeger(lua, keyIndex) > 255)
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
            while (true) {
                lua_pushcfunction(lua, OrderedNext);
                lua_pushvalue(lua, index);
                lua_pushvalue(lua, -3);
                lua_call(lua, 2, 2);
                if (lua_isnil(lua, -2)) {
                    lua_pop(lua, 3);
                    break;
                }
                add(lua_absindex(lua, -2), lua_absindex(lua, -1));
                lua_pop(lua, 1);
                lua_remove(lua, -2);
            }
            return Value(std::move(dict));
        }
        // Lua's own order means nothing, so the keys are taken in sorted order.
        std::vector<std::remove_cvref_t<decltype(Dict::Entry::key)>> keys;
        lua_pushnil(lua);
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
            lua_pushvalue(lua, -1);
            lua_rawget(lua, index);
            add(lua_absindex(lua, -2), lua_absindex(lua, -1));
            lua_pop(lua, 2);
        }
        return Value(std::move(dict));
    }

    // A closure made for a C++ function value gives that value back; any other function is held.
    static Value ReadFunction(lua_State* lua, int index) {
        if (lua_tocfunction(lua, index) == CallFunctionValue && lua_getupvalue(lua, index, 1) != nullptr) {
            Value held = *static_cast<Value*>(luaL_checkudata(lua, -1, kObjectMeta));
            lua_pop(lua, 1);
            return held;
        }
        auto core = CoreOf(lua);
        if (!core)
            throw InvalidOperationError("The script state is closing.");
        return Value(std::shared_ptr<FunctionValue>(std::make_shared<LuaFunction>(core, lua, index)));
    }

    static std::vector<Value> ReadRange(lua_State* lua, int first) {
        std::vector<Value> values;
        for (int i = first, top = lua_gettop(lua); i <= top; ++i)
            values.push_back(Read(lua, i));
        return values;
    }

    static ScriptFunction Hold(lua_State* lua, int index) {
        ScriptFunction function;
        lua_pushvalue(lua, index);
        function._ref = std::make_shared<ScriptFunction::Ref>(CoreOf(lua), luaL_ref(lua, LUA_REGISTRYINDEX));
        return function;
    }

    static Value CallHeld(const ScriptFunction::Ref& ref, std::span<const Value> args) {
        return CallRef(ref.core->lua, ref.ref, args);
    }

    static Value CallRef(lua_State* lua, int ref, std::span<const Value> args) {
        const int top = lua_gettop(lua);
        lua_rawgeti(lua, LUA_REGISTRYINDEX, ref);
        try {
            for (const Value& arg : args)
                Push(lua, arg);
        } catch (...) {
            lua_settop(lua, top);
            throw;
        }
        return CallTop(lua, static_cast<int>(args.size()), top);
    }

    // Calls the function below `argCount` arguments and leaves the stack at `top`.
    static Value CallTop(lua_State* lua, int argCount, int top) {
        if (lua_pcall(lua, argCount, 1, 0) != LUA_OK) {
            std::string message = lua_tostring(lua, -1) != nullptr ? lua_tostring(lua, -1) : "unknown Lua error";
            lua_settop(lua, top);
            throw ScriptError(message);
        }
        Value result;
        std::string failure;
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

    static const Value& Self(lua_State* lua, int index) {
        return *static_cast<Value*>(luaL_checkudata(lua, index, kObjectMeta));
    }

    // The object a member access goes to; a destroyed scene object is a clean error, never a
    // dangling pointer.
    static const Value& Live(lua_State* lua, int index) {
        const Value& self = Self(lua, index);
        if (self.IsNone())
            throw NullReferenceError("The object has been destroyed.");
        return self;
    }

    static const TypeInfo& TypeArg(lua_State* lua, int index) {
        if (auto* type = static_cast<const TypeInfo**>(luaL_testudata(lua, index, kTypeMeta)))
            return **type;
        return Reflection::Get(luaL_checkstring(lua, index));
    }

    static void PushType(lua_State* lua, const TypeInfo& type) {
        *static_cast<const TypeInfo**>(lua_newuserdatauv(lua, sizeof(const TypeInfo*), 0)) = &type;
        luaL_setmetatable(lua, kTypeMeta);
    }

    // obj.name: a field's value, else a method to call with `:`.
    static int ObjectIndex(lua_State* lua) {
        return Guard(lua, [&] {
            const Value& self = Live(lua, 1);
            const char* name = luaL_checkstring(lua, 2);
            if (auto field = Members::Resolve(self, name)) {
                Push(lua, field->Get());
                return 1;
            }
            const TypeInfo& type = Members::TypeOf(self);
            if (type.FindMethods(name).empty())
                throw ArgumentError(type.fullName + " has no member " + name + ".");
            lua_pushvalue(lua, 2);
            lua_pushcclosure(lua, ObjectMethod, 1);
            return 1;
        });
    }

    static int ObjectMethod(lua_State* lua) {
        return Guard(lua, [&] {
            const Value self = Live(lua, 1);
            std::vector<Value> args = ReadRange(lua, 2);
            Push(lua, Members::Invoke(self, lua_tostring(lua, lua_upvalueindex(1)), args));
            return 1;
        });
    }

    static int ObjectNewIndex(lua_State* lua) {
        return Guard(lua, [&] {
            Members::Set(Live(lua, 1), luaL_checkstring(lua, 2), Read(lua, 3));
            return 0;
        });
    }

    static int ObjectEquals(lua_State* lua) {
        auto* a = static_cast<Value*>(luaL_testudata(lua, 1, kObjectMeta));
        auto* b = static_cast<Value*>(luaL_testudata(lua, 2, kObjectMeta));
        // Two destroyed objects are alike, as two nils are.
        const auto address = [](const Value* v) {
            return v->Object() != nullptr ? v->Object()->pointer.get() : nullptr;
        };
        lua_pushboolean(lua, a != nullptr && b != nullptr && address(a) == address(b));
        return 1;
    }

    static int ObjectToString(lua_State* lua) {
        if (Self(lua, 1).IsNone()) {
            lua_pushliteral(lua, "null");
            return 1;
        }
        const ObjectRef& object = *Self(lua, 1).Object();
        const TypeInfo* type = Reflection::Find(object.Type());
        const std::string name = type != nullptr ? type->fullName : Value::ShortTypeName(object.Type());
        lua_pushfstring(lua, "%s: %p", name.c_str(), object.pointer.get());
        return 1;
    }

    // A vector or quaternion: its parts read and write by name; it compares and prints as a value.
    template <typename V>
    static float* VectorPart(V& v, std::string_view name) {
        if (name == "x")
            return &v.x;
        if (name == "y")
            return &v.y;
        if constexpr (!std::is_same_v<V, Vector2>) {
            if (name == "z")
                return &v.z;
        }
        if constexpr (std::is_same_v<V, Quaternion>) {
            if (name == "w")
                return &v.w;
        }
        return nullptr;
    }

    // Runs `use` on a copy of the vector the userdata holds and stores the copy back.
    template <typename Use>
    static void WithVector(lua_State* lua, Use&& use) {
        Value& self = *static_cast<Value*>(luaL_checkudata(lua, 1, kValueMeta));
        const std::string name = luaL_checkstring(lua, 2);
        std::optional<Value> updated;
        std::visit(
            [&](const auto& v) {
                using S = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<S, Vector2> || std::is_same_v<S, Vector3> ||
                              std::is_same_v<S, Quaternion>) {
                    S copy = v;
                    float* part = VectorPart(copy, name);
                    if (part == nullptr)
                        throw ArgumentError("A " + self.TypeName() + " has no part " + name + ".");
                    use(*part);
                    updated = Value(copy);
                }
            },
            self.Data());
        if (updated)
            self = std::move(*updated);
    }

    static int ValueIndex(lua_State* lua) {
        return Guard(lua, [&] {
            WithVector(lua, [&](float& part) { lua_pushnumber(lua, part); });
            return 1;
        });
    }

    static int ValueNewIndex(lua_State* lua) {
        return Guard(lua, [&] {
            const auto number = static_cast<float>(luaL_checknumber(lua, 3));
            WithVector(lua, [&](float& part) { part = number; });
            return 0;
        });
    }

    static int ValueEquals(lua_State* lua) {
        auto* a = static_cast<Value*>(luaL_testudata(lua, 1, kValueMeta));
        auto* b = static_cast<Value*>(luaL_testudata(lua, 2, kValueMeta));
        lua_pushboolean(lua, a != nullptr && b != nullptr && *a == *b);
        return 1;
    }

    static int ValueToString(lua_State* lua) {
        return Guard(lua, [&] {
            const std::string text = static_cast<Value*>(luaL_checkudata(lua, 1, kValueMeta))->ToString();
            lua_pushlstring(lua, text.data(), text.size());
            return 1;
        });
    }

    static int ValueCollect(lua_State* lua) {
        static_cast<Value*>(luaL_checkudata(lua, 1, kValueMeta))->~Value();
        return 0;
    }

    static int ObjectCollect(lua_State* lua) {
        static_cast<Value*>(luaL_checkudata(lua, 1, kObjectMeta))->~Value();
        return 0;
    }

    // Type.Name: an enumerator, a static method or `new`.
    static int TypeIndex(lua_State* lua) {
        return Guard(lua, [&] {
            const TypeInfo& type = TypeArg(lua, 1);
            std::string name = luaL_checkstring(lua, 2);
            if (auto value = type.EnumValue(name)) {
                lua_pushinteger(lua, *value);
                return 1;
            }
            if (name != "new" && type.FindMethods(name).empty())
                throw ArgumentError(type.fullName + " has no member " + name + ".");
            lua_pushvalue(lua, 1);
            lua_pushvalue(lua, 2);
            lua_pushcclosure(lua, TypeMember, 2);
            return 1;
        });
    }

    static int TypeMember(lua_State* lua) {
        return Guard(lua, [&] {
            const TypeInfo& type = TypeArg(lua, lua_upvalueindex(1));
            std::string name = lua_tostring(lua, lua_upvalueindex(2));
            std::vector<Value> args = ReadRange(lua, 1);
            Push(lua, name == "new" ? type.Create(args) : Members::InvokeStatic(type, name, args));
            return 1;
        });
    }

    static int HostType(lua_State* lua) {
        return Guard(lua, [&] {
            PushType(lua, TypeArg(lua, 1));
            return 1;
        });
    }

    static int HostNew(lua_State* lua) {
        return Guard(lua, [&] {
            const TypeInfo& type = TypeArg(lua, 1);
            Push(lua, type.Create(ReadRange(lua, 2)));
            return 1;
        });
    }

    // Whether a value is nil or a scene object that has been destroyed: a userdata is never nil
    // to Lua itself.
    static int HostIsNull(lua_State* lua) {
        auto* object = static_cast<Value*>(luaL_testudata(lua, 1, kObjectMeta));
        lua_pushboolean(lua, lua_isnoneornil(lua, 1) || (object != nullptr && object->IsNone()));
        return 1;
    }

    static int HostEnumName(lua_State* lua) {
        return Guard(lua, [&] {
            auto name = TypeArg(lua, 1).EnumName(luaL_checkinteger(lua, 2));
            if (name)
                lua_pushlstring(lua, name->data(), name->size());
            else
                lua_pushnil(lua);
            return 1;
        });
    }

    static int HostBase(lua_State* lua) {
        return Guard(lua, [&] {
            const Value self = Self(lua, 1);
            std::string name = luaL_checkstring(lua, 2);
            Push(lua, Members::InvokeBase(self, name, ReadRange(lua, 3)));
            return 1;
        });
    }

    static int HostOriginal(lua_State* lua) {
        return Guard(lua, [&] {
            std::vector<Value> args = ReadRange(lua, 1);
            const TypeInfo& type = Members::TypeOf(args.at(0));
            std::string name = luaL_checkstring(lua, 2);
            args.erase(args.begin() + 1);
            for (const MethodInfo& method : type.methods) {
                if (method.name == name && method.patch != nullptr && method.params.size() + 1 == args.size()) {
                    Push(lua, method.patch->callOriginal(args));
                    return 1;
                }
            }
            throw ArgumentError(type.fullName + " has no patchable method " + name + " taking " +
                                std::to_string(args.size() - 1) + " arguments.");
        });
    }

    // Sets or clears the patch of every overload of one name.
    static void PatchName(lua_State* lua, const TypeInfo& type, const std::string& name, int functionIndex) {
        std::vector<PatchSite*> sites;
        const bool constructor = name == kConstructorName;
        for (const MethodInfo& method : constructor ? type.constructors : type.methods) {
            if ((constructor || method.name == name) && method.patch != nullptr)
                sites.push_back(method.patch);
        }
        if (sites.empty())
            throw ArgumentError(type.fullName + " has no patchable method " + name + ".");
        // No function, or false in the table form (where nil cannot stand), removes the patch.
        if (lua_isnoneornil(lua, functionIndex) ||
            (lua_isboolean(lua, functionIndex) && !lua_toboolean(lua, functionIndex))) {
            for (PatchSite* site : sites)
                site->Remove();
            return;
        }
        luaL_checktype(lua, functionIndex, LUA_TFUNCTION);
        ScriptFunction function = Hold(lua, functionIndex);
        for (PatchSite* site : sites)
            site->Install([function](std::span<const Value> args) { return function.Call(args); });
    }

    static int HostPatch(lua_State* lua) {
        return Guard(lua, [&] {
            const TypeInfo& type = TypeArg(lua, 1);
            if (lua_istable(lua, 2)) {
                lua_pushnil(lua);
                while (lua_next(lua, 2) != 0) {
                    PatchName(lua, type, luaL_checkstring(lua, -2), lua_gettop(lua));
                    lua_pop(lua, 1);
                }
                return 0;
            }
            PatchName(lua, type, luaL_checkstring(lua, 2), 3);
            return 0;
        });
    }

    static void Open(lua_State* lua) {
        luaL_newmetatable(lua, kObjectMeta);
        const luaL_Reg objectMethods[] = {{"__index", ObjectIndex}, {"__newindex", ObjectNewIndex},
                                          {"__eq", ObjectEquals},   {"__tostring", ObjectToString},
                                          {"__gc", ObjectCollect},  {nullptr, nullptr}};
        luaL_setfuncs(lua, objectMethods, 0);
        lua_pop(lua, 1);
        luaL_newmetatable(lua, kValueMeta);
        const luaL_Reg valueMethods[] = {{"__index", ValueIndex}, {"__newindex", ValueNewIndex},
                                         {"__eq", ValueEquals},   {"__tostring", ValueToString},
                                         {"__gc", ValueCollect},  {nullptr, nullptr}};
        luaL_setfuncs(lua, valueMethods, 0);
        lua_pop(lua, 1);
        luaL_newmetatable(lua, kTypeMeta);
        const luaL_Reg typeMethods[] = {{"__index", TypeIndex}, {nullptr, nullptr}};
        luaL_setfuncs(lua, typeMethods, 0);
        lua_pop(lua, 1);
        const luaL_Reg host[] = {{"type", HostType},     {"new", HostNew},           {"patch", HostPatch},
                                 {"base", HostBase},     {"original", HostOriginal}, {"enumname", HostEnumName},
                                 {"isnull", HostIsNull}, {nullptr, nullptr}};
        luaL_newlib(lua, host);
        lua_setglobal(lua, kHostTable);
    }
};

namespace {

// Calls the C++ function value a closure was made over.
int CallFunctionValue(lua_State* lua) {
    return Guard(lua, [&] {
        const Value& held = *static_cast<Value*>(luaL_checkudata(lua, lua_upvalueindex(1), kObjectMeta));
        std::vector<Value> args = ScriptBridge::ReadRange(lua, 1);
        const auto function = held.AsObject<FunctionValue>();
        ScriptBridge::Push(lua, function ? function->Call(args) : Value());
        return 1;
    });
}

} // namespace

Value LuaFunction::Call(std::span<const Value> args) const {
    auto core = _core.lock();
    if (!core)
        return Value();
    return ScriptBridge::CallRef(core->lua, _ref, args);
}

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
    lua_setfield(lua, -2, "__gc");
    lua_setmetatable(lua, -2);
    lua_setfield(lua, LUA_REGISTRYINDEX, kCoreKey);
    ScriptBridge::Open(lua);
}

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
    return ScriptBridge::CallTop(lua, 0, top);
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
    for (lua_Integer i = count; i >= 2; --i) {
        lua_rawgeti(lua, -1, i);
        lua_rawseti(lua, -2, i + 1);
    }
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
