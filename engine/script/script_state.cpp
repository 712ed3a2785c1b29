#include "engine/script/script_state.h"

#include "engine/reflect/convert.h"
#include "engine/reflect/members.h"
#include "engine/reflect/patch_site.h"
#include "engine/reflect/type_info.h"

#include <lua.hpp>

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

} // namespace

/// Moves values between Lua's stack and C++, and holds the functions scripts call on `host`.
class ScriptBridge {
public:
    static void Push(lua_State* lua, const Value& value) {
        switch (value.GetKind()) {
        case Value::Kind::Null:
            lua_pushnil(lua);
            return;
        case Value::Kind::Bool:
            lua_pushboolean(lua, value.AsBool());
            return;
        case Value::Kind::Int:
            lua_pushinteger(lua, value.AsInt());
            return;
        case Value::Kind::Float:
            lua_pushnumber(lua, value.AsDouble());
            return;
        case Value::Kind::String:
            lua_pushlstring(lua, value.AsString().data(), value.AsString().size());
            return;
        case Value::Kind::Object:
            if (value.AsObject().pointer == nullptr) {
                lua_pushnil(lua);
                return;
            }
            new (lua_newuserdatauv(lua, sizeof(Value), 0)) Value(value);
            luaL_setmetatable(lua, kObjectMeta);
            return;
        }
    }

    static Value Read(lua_State* lua, int index) {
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
            break;
        default:
            break;
        }
        throw ArgumentError(std::string("A Lua ") + luaL_typename(lua, index) + " has no value form.");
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
        lua_State* lua = ref.core->lua;
        const int top = lua_gettop(lua);
        lua_rawgeti(lua, LUA_REGISTRYINDEX, ref.ref);
        for (const Value& arg : args)
            Push(lua, arg);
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
            const Value& self = Self(lua, 1);
            const char* name = luaL_checkstring(lua, 2);
            if (auto field = Members::Resolve(self, name)) {
                Push(lua, field->Get());
                return 1;
            }
            const TypeInfo& type = Members::TypeOf(self.AsObject());
            if (type.FindMethods(name).empty())
                throw ArgumentError(type.fullName + " has no member " + name + ".");
            lua_pushvalue(lua, 2);
            lua_pushcclosure(lua, ObjectMethod, 1);
            return 1;
        });
    }

    static int ObjectMethod(lua_State* lua) {
        return Guard(lua, [&] {
            const Value self = Self(lua, 1);
            std::vector<Value> args = ReadRange(lua, 2);
            Push(lua, Members::Invoke(self, lua_tostring(lua, lua_upvalueindex(1)), args));
            return 1;
        });
    }

    static int ObjectNewIndex(lua_State* lua) {
        return Guard(lua, [&] {
            Members::Set(Self(lua, 1), luaL_checkstring(lua, 2), Read(lua, 3));
            return 0;
        });
    }

    static int ObjectEquals(lua_State* lua) {
        auto* a = static_cast<Value*>(luaL_testudata(lua, 1, kObjectMeta));
        auto* b = static_cast<Value*>(luaL_testudata(lua, 2, kObjectMeta));
        lua_pushboolean(lua, a != nullptr && b != nullptr && a->AsObject().pointer == b->AsObject().pointer);
        return 1;
    }

    static int ObjectToString(lua_State* lua) {
        const ObjectRef& object = Self(lua, 1).AsObject();
        const TypeInfo* type = Reflection::Find(object.type);
        lua_pushfstring(lua, "%s: %p", type != nullptr ? type->fullName.c_str() : object.type.name(), object.pointer);
        return 1;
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
            const TypeInfo& type = Members::TypeOf(args.at(0).AsObject());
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
        luaL_newmetatable(lua, kTypeMeta);
        const luaL_Reg typeMethods[] = {{"__index", TypeIndex}, {nullptr, nullptr}};
        luaL_setfuncs(lua, typeMethods, 0);
        lua_pop(lua, 1);
        const luaL_Reg host[] = {{"type", HostType}, {"new", HostNew},           {"patch", HostPatch},
                                 {"base", HostBase}, {"original", HostOriginal}, {"enumname", HostEnumName},
                                 {nullptr, nullptr}};
        luaL_newlib(lua, host);
        lua_setglobal(lua, kHostTable);
    }
};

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

} // namespace engine
