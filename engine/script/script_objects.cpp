/*
 * Builds what a script sees of reflected objects, of vectors and quaternions and of types, by
 * installing metatables and the global `host` table into a Lua state. A script's access lands in a
 * static function here, which reads its arguments from the Lua stack, hands them to reflection and
 * pushes the result back through `ScriptBridge`. Userdata for objects and vectors hold a `Value`
 * of their own, while a type's userdata holds a bare pointer. Most entry points run inside
 * `Guard`, so a C++ exception reaches the script as a Lua error. The metatables are found by name,
 * so `Open` must run before objects or vectors are pushed.
 */
#include "engine/script/script_bridge.h"

#include "engine/reflect/members.h"
#include "engine/reflect/patch_site.h"
#include "engine/reflect/type_info.h"

#include <lua.hpp>

#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

using namespace script;

namespace {

constexpr const char* kHostTable = "host";
// Not searched among the methods: `PatchName` turns to the type's constructors for it.
constexpr const char* kConstructorName = ".ctor";

/// The metatables of reflected objects, of vectors and quaternions, and of types, and the
/// functions of `host`: a script's way to the engine's and the game's reflected members.
struct ScriptObjects : ScriptBridge {
    // Raises a Lua error when the argument is no object userdata. The reference points into the
    // userdata's own memory, so it holds only while that userdata stays reachable, as it does on
    // the caller's stack.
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

    // Takes a type as userdata or as its name. `luaL_testudata` answers null instead of raising,
    // which lets a text fall through to the lookup by name.
    static const TypeInfo& TypeArg(lua_State* lua, int index) {
        if (auto* type = static_cast<const TypeInfo**>(luaL_testudata(lua, index, kTypeMeta)))
            return **type;
        return Reflection::Get(luaL_checkstring(lua, index));
    }

    // The userdata holds only the address, so the `TypeInfo` has to outlive it, and the metatable
    // needs no `__gc`. Each call makes a new userdata and the metatable has no `__eq`, so two of
    // them for one type are not equal in Lua.
    static void PushType(lua_State* lua, const TypeInfo& type) {
        *static_cast<const TypeInfo**>(lua_newuserdatauv(lua, sizeof(const TypeInfo*), 0)) = &type;
        luaL_setmetatable(lua, kTypeMeta);
    }

    // obj.name: a field's value, else a method to call with `:`.
    static int ObjectIndex(lua_State* lua) {
        return Guard(lua, [&] {
            const Value& self = Live(lua, 1);
            const char* name = luaL_checkstring(lua, 2);
            // Fields are tried first, so a field hides a method of the same name.
            if (auto field = Members::Resolve(self, name)) {
                Push(lua, field->Get());
                return 1;
            }
            const TypeInfo& type = Members::TypeOf(self);
            if (type.FindMethods(name).empty())
                throw ArgumentError(type.fullName + " has no member " + name + ".");
            // The closure carries the name alone; the object arrives as the first argument when
            // the script calls with `:`.
            lua_pushvalue(lua, 2);
            lua_pushcclosure(lua, ObjectMethod, 1);
            return 1;
        });
    }

    // For `obj:Fly(2)` the object is at index 1 and the number at index 2, so `args` holds just
    // the number, and the name is the upvalue `ObjectIndex` stored. `Live` is asked again because
    // the object may have been destroyed since the method was looked up.
    static int ObjectMethod(lua_State* lua) {
        return Guard(lua, [&] {
            const Value self = Live(lua, 1);
            std::vector<Value> args = ReadRange(lua, 2);
            Push(lua, Members::Invoke(self, lua_tostring(lua, lua_upvalueindex(1)), args));
            return 1;
        });
    }

    // A userdata has no raw fields, so Lua comes here for each assignment, with the object, the
    // key and the new value at 1, 2 and 3.
    static int ObjectNewIndex(lua_State* lua) {
        return Guard(lua, [&] {
            Members::Set(Live(lua, 1), luaL_checkstring(lua, 2), Read(lua, 3));
            return 0;
        });
    }

    // Pushing one object twice makes two userdata, so equality goes by the address behind them.
    // Table lookups in Lua ignore `__eq`, so two such userdata are still different keys. Comparing
    // with any other kind of userdata gives false, since the test for the metatable yields null.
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
        // Asks `Self` and not `Live`, so that a destroyed object can still be printed.
        if (Self(lua, 1).IsNone()) {
            lua_pushliteral(lua, "null");
            return 1;
        }
        const ObjectRef& object = *Self(lua, 1).Object();
        const TypeInfo* type = Reflection::Find(object.Type());
        // A type without reflection data still prints, under a short form of its C++ type name.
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
        // The branch is dropped at compile time, so `v.z` is never compiled for a `Vector2`, nor
        // `v.w` below for anything but a `Quaternion`.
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
        // `v` below refers into `self`, so the new value waits here and replaces `self` once the
        // visit has ended; assigning inside would overwrite the value being visited.
        std::optional<Value> updated;
        std::visit(
            [&](const auto& v) {
                using S = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<S, Vector2> || std::is_same_v<S, Vector3> ||
                              std::is_same_v<S, Quaternion>) {
                    S copy = v;
                    // An unknown name throws before `use` runs, so nothing is pushed and the
                    // userdata keeps its value.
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

    // Reading takes the same path as writing: the part is pushed from the copy, and the copy goes
    // back unchanged.
    static int ValueIndex(lua_State* lua) {
        return Guard(lua, [&] {
            WithVector(lua, [&](float& part) { lua_pushnumber(lua, part); });
            return 1;
        });
    }

    // Changes the userdata's own value and nothing else. After `local p = obj.pos`, the line `p.x
    // = 5` leaves the object as it was until the script writes `obj.pos = p`.
    static int ValueNewIndex(lua_State* lua) {
        return Guard(lua, [&] {
            const auto number = static_cast<float>(luaL_checknumber(lua, 3));
            WithVector(lua, [&](float& part) { part = number; });
            return 0;
        });
    }

    // Compares the held values and not the userdata, so two separate copies of one vector are
    // equal.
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

    // Lua frees the userdata's memory but knows nothing of the `Value` that `PushUserdata`
    // constructed in it, so the destructor has to be called by hand.
    static int ValueCollect(lua_State* lua) {
        static_cast<Value*>(luaL_checkudata(lua, 1, kValueMeta))->~Value();
        return 0;
    }

    static int ObjectCollect(lua_State* lua) {
        static_cast<Value*>(luaL_checkudata(lua, 1, kObjectMeta))->~Value();
        return 0;
    }

    // Type.Name: an enumerator, a static field's value, a static method or `new`.
    static int TypeIndex(lua_State* lua) {
        return Guard(lua, [&] {
            const TypeInfo& type = TypeArg(lua, 1);
            std::string name = luaL_checkstring(lua, 2);
            // The order settles clashes of names: an enumerator hides a static field, and a
            // readable static field hides a static method.
            if (auto value = type.EnumValue(name)) {
                lua_pushinteger(lua, *value);
                return 1;
            }
            // A static field needs no object, so its getter is given null. An instance field of
            // that name is passed over and the search goes on to the methods.
            if (const FieldInfo* field = type.FindField(name); field != nullptr && field->isStatic && field->get) {
                Push(lua, field->get(nullptr));
                return 1;
            }
            // `new` stands for the constructors, so it is accepted without a method of that name.
            if (name != "new" && type.FindMethods(name).empty())
                throw ArgumentError(type.fullName + " has no member " + name + ".");
            // The type becomes upvalue 1 and the name upvalue 2, the places where `TypeMember`
            // looks for them.
            lua_pushvalue(lua, 1);
            lua_pushvalue(lua, 2);
            lua_pushcclosure(lua, TypeMember, 2);
            return 1;
        });
    }

    // Called with a dot and not `:`, so the arguments begin at index 1: `T.new(3, 4)` gives `args`
    // the two numbers and no object before them.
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
            // The type takes the first place, so the constructor's arguments start at 2.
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
            // A number that matches no enumerator gives nil and not an error.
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
            // The object and the name take the first two places, so the method's arguments start
            // at 3.
            Push(lua, Members::InvokeBase(self, name, ReadRange(lua, 3)));
            return 1;
        });
    }

    // Picks the overload by name and number of arguments. For `host.original(obj, "Fly", 2)` the
    // list is first the object, the name and the number; without the name it has 2 entries, which
    // fits a method of 1 parameter plus the object. Among overloads with the same number of
    // parameters the first one found is used.
    static int HostOriginal(lua_State* lua) {
        return Guard(lua, [&] {
            std::vector<Value> args = ReadRange(lua, 1);
            const TypeInfo& type = Members::TypeOf(args.at(0));
            // Raises when there is no second argument, so the `erase` after it has an element to
            // remove.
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
        // The sites are gathered before any is changed, so a name with nothing to patch raises the
        // error first, even when the call was to remove a patch.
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
        // Anything else in the function's place raises here, before `Install` has touched a site.
        luaL_checktype(lua, functionIndex, LUA_TFUNCTION);
        // One hold serves every overload: the closures copy `function`, and the copies share one
        // registry reference. A site that keeps its closure thereby keeps the Lua state open.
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
                    // `lua_gettop` is the absolute index of the value `lua_next` has just pushed.
                    // Entries are applied one by one, so those before a failing entry have already
                    // taken effect.
                    PatchName(lua, type, luaL_checkstring(lua, -2), lua_gettop(lua));
                    // Drops the value but keeps the key, from which `lua_next` finds the following
                    // entry.
                    lua_pop(lua, 1);
                }
                return 0;
            }
            PatchName(lua, type, luaL_checkstring(lua, 2), 3);
            return 0;
        });
    }

    static void Install(lua_State* lua) {
        // Registers the table under its name and leaves it on the stack, where `luaL_setfuncs`
        // fills it; the pop then leaves the stack as it was.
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
        // With no `__newindex`, assigning to a member of a type is a Lua error.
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

} // namespace

void ScriptBridge::Open(lua_State* lua) {
    ScriptObjects::Install(lua);
}

} // namespace engine
