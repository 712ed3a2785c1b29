/*
 * Turns a dotted path into a pointer to a property or collection, or into a delegate that runs a
 * command, by walking reflected members from a starting context. Each step wraps the current
 * context as a value, finds its type and follows the member named before the next dot. Property
 * lookup has a walk of its own, because it may also pass through fields and leaves the last name
 * to the context itself; commands and collections share one walk through accessors. A member that
 * is not found gives null or an empty delegate, while a command that is ambiguous or has the wrong
 * shape throws.
 */
#include "game/ui/binding/binding_core.h"

#include "engine/base/errors.h"
#include "engine/reflect/convert.h"
#include "engine/reflect/type_info.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/context_members.h"
#include "game/ui/binding/property.h"

namespace Zarn {
namespace {

enum class Shape { Action, Func, Params };

// Types are compared as reflected text: the return type must be spelled exactly "void" or "bool",
// while the one parameter only has to contain "ValueList", so a qualified spelling passes too.
bool Fits(const engine::MethodInfo& method, Shape shape) {
    switch (shape) {
    case Shape::Action:
        return method.params.empty() && method.returnType == "void";
    case Shape::Func:
        return method.params.empty() && method.returnType == "bool";
    case Shape::Params:
        return method.params.size() == 1 && method.returnType == "void" &&
               method.params[0].typeName.find("ValueList") != std::string::npos;
    }
    return false;
}

// The one method of that name (a class's own hide its bases'); none when there is none, an error
// when there are several or it has another shape.
const engine::MethodInfo* Command(const engine::TypeInfo& type, std::string_view name, Shape shape) {
    const std::vector<const engine::MethodInfo*> methods = type.FindMethods(name);
    if (methods.empty())
        return nullptr;
    const engine::MethodInfo* found = methods.front();
    // Only methods with the same owner as the first one clash. Two overloads in one class throw,
    // while a method in a derived class and another of that name in its base simply give the first
    // in the list.
    for (const engine::MethodInfo* method : methods) {
        if (method != found && method->owner == found->owner)
            throw engine::ArgumentError("The command " + std::string(name) + " of " + type.fullName + " is ambiguous.");
    }
    // Checked once, at binding time, so that the delegate can later pass its arguments without
    // looking at the signature again.
    if (!Fits(*found, shape))
        throw engine::ArgumentError("The command " + std::string(name) + " of " + type.fullName +
                                    " does not have the shape of its binding.");
    return found;
}

// Steps through the accessors of a dotted command or collection path to the context that holds
// its last name; `holder` keeps an object that an accessor returned by value alive.
IContext* LastContext(IContext* context, std::string_view& path, engine::Value& holder) {
    // For "Shop.Cart.Buy" the loop steps through Shop and Cart, then returns the context behind
    // Cart with `path` cut down to "Buy". A path without a dot returns the starting context at
    // once and leaves `holder` untouched.
    while (context != nullptr) {
        const std::size_t dot = path.find(BindingCore::kPropertySeparator);
        if (dot == std::string_view::npos)
            return context;
        const engine::Value self = ContextMembers::AsValue(context);
        const engine::TypeInfo* type = ContextMembers::TypeOf(self);
        const engine::MethodInfo* accessor =
            type == nullptr ? nullptr : ContextMembers::Accessor(*type, path.substr(0, dot), false, false);
        if (accessor == nullptr)
            return nullptr;
        // The call finishes before the old holder is overwritten, so the context it runs on is
        // still held meanwhile. Afterwards only the newest object is kept.
        holder = ContextMembers::Call(self, *type, *accessor);
        if (holder.IsNone())
            return nullptr;
        context = holder.AsObject<IContext>().get();
        path = path.substr(dot + 1);
    }
    return nullptr;
}

// Resolves the path once and captures the result, so running the command does no name lookup. The
// delegate stays tied to the object found now: if an accessor on the path returns another object
// later, the command has to be bound again to reach it.
template <typename R, typename... Args>
engine::Delegate<R(Args...)> BindCommand(IContext* context, std::string_view path, Shape shape) {
    // The delegate captures this although its body never reads it, which keeps an object returned
    // by value alive for as long as the delegate exists.
    engine::Value holder;
    IContext* last = LastContext(context, path, holder);
    if (last == nullptr)
        return {};
    engine::Value self = ContextMembers::AsValue(last);
    const engine::TypeInfo* type = ContextMembers::TypeOf(self);
    const engine::MethodInfo* method = type == nullptr ? nullptr : Command(*type, path, shape);
    if (method == nullptr)
        return {};
    // A context that is a scene component reads as none once it is destroyed: the command then
    // does nothing rather than reach freed memory.
    return engine::Delegate<R(Args...)>([self, holder, type, method](Args... args) -> R {
        if (self.IsNone())
            return R();
        const std::array<engine::Value, sizeof...(Args)> values{engine::ToValue(args)...};
        const engine::Value result = ContextMembers::Call(self, *type, *method, values);
        // A result that holds no bool counts as false. For a void command this branch is discarded
        // and the result is dropped.
        if constexpr (std::is_same_v<R, bool>)
            return result.Is<bool>() && result.Get<bool>();
    });
}

} // namespace

PropertyBase* BindingCore::FindProperty(IContext* context, std::string_view path, std::string processedPath) {
    engine::Value holder;
    while (context != nullptr) {
        const std::size_t dot = path.find(kPropertySeparator);
        // The last name is left to the context's own lookup. "Title" is looked up together with
        // the processed name, while "Shop.Title" ends as "Title" on the context behind Shop with
        // an empty processed name.
        if (dot == std::string_view::npos)
            return context->FindProperty(std::string(path), processedPath);
        const std::string_view head = path.substr(0, dot);
        path = path.substr(dot + 1);
        const engine::Value self = ContextMembers::AsValue(context);
        const engine::TypeInfo* type = ContextMembers::TypeOf(self);
        if (type == nullptr)
            return nullptr;
        engine::Value value;
        // An accessor wins over a public field of the same name; the field is tried only when no
        // accessor is found.
        if (const engine::MethodInfo* accessor = ContextMembers::Accessor(*type, head, true, true))
            value = ContextMembers::Call(self, *type, *accessor);
        else if (const engine::FieldInfo* field = ContextMembers::PublicField(*type, head))
            value = ContextMembers::Read(self, *type, *field);
        else
            return nullptr;
        if (value.IsNone())
            return nullptr;
        // `value` ends with this pass of the loop, so the object is handed to the outer holder
        // before its raw pointer is carried into the next pass.
        holder = value;
        context = holder.AsObject<IContext>().get();
        // A processed name belongs to the context where the path starts.
        processedPath.clear();
    }
    return nullptr;
}

BindingAction BindingCore::FindAction(IContext* context, std::string_view path) {
    return BindCommand<void>(context, path, Shape::Action);
}

BindingFunc BindingCore::FindFunc(IContext* context, std::string_view path) {
    return BindCommand<bool>(context, path, Shape::Func);
}

BindingParamsAction BindingCore::FindParamsAction(IContext* context, std::string_view path) {
    return BindCommand<void, engine::ValueList>(context, path, Shape::Params);
}

CollectionBase* BindingCore::FindCollection(IContext* context, std::string_view path) {
    engine::Value holder;
    IContext* last = LastContext(context, path, holder);
    if (last == nullptr)
        return nullptr;
    const engine::Value self = ContextMembers::AsValue(last);
    const engine::TypeInfo* type = ContextMembers::TypeOf(self);
    // The last name is itself an accessor whose result is the collection, unlike a property, which
    // the context looks up by name.
    const engine::MethodInfo* accessor = type == nullptr ? nullptr : ContextMembers::Accessor(*type, path, true, true);
    if (accessor == nullptr)
        return nullptr;
    return ContextMembers::Call(self, *type, *accessor).AsObject<CollectionBase>().get();
}

} // namespace Zarn
