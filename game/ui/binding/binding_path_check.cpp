/*
 * Checks binding paths against reflected classes, with no objects needed. A table pairs binding
 * classes with the fields that hold paths and the kind of member each must name; a binding's path
 * fields are picked from it, and a path is then walked class by class from the context class. The
 * walk ends in a test that depends on the kind: a backing field or accessor for a property, an
 * accessor returning a collection, or a method of the right shape for a command. Problems come
 * back as text for a message, and an empty text means none was found.
 */
#include "game/ui/binding/binding_path_check.h"

#include "engine/reflect/type_info.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/context_members.h"

#include <algorithm>
#include <array>

namespace Zarn {
namespace {

using PathKind = BindingPathCheck::PathKind;

// Which fields of which bindings hold paths, most specific class first. A field named in a
// later, more general row is not checked again once an earlier row matched it.
struct Rule {
    // The full reflected name; classes derived from it match the row as well.
    std::string_view bindingClass;
    std::string_view field;
    PathKind kind;
};
constexpr std::array kRules{
    Rule{"Zarn::ItemCollectionBinding", "Path", PathKind::Collection},
    Rule{"Zarn::ActionBinding", "Path", PathKind::Action},
    Rule{"Zarn::FuncBinding", "Path", PathKind::Func},
    Rule{"Zarn::ParamsActionBinding", "Path", PathKind::ParamsAction},
    Rule{"Zarn::SingleBinding", "Path", PathKind::Property},
    Rule{"Zarn::MultiTextBinding", "Paths", PathKind::Property},
    Rule{"Zarn::CustomBoundsNumericBinding", "MinPath", PathKind::Property},
    Rule{"Zarn::CustomBoundsNumericBinding", "MaxPath", PathKind::Property},
    // The two-path bindings are a template: any binding with these fields.
    Rule{"Zarn::BaseBinding", "Path1", PathKind::Property},
    Rule{"Zarn::BaseBinding", "Path2", PathKind::Property},
};

// Judged by the spelling of the type alone, so a property template passes whatever its value type
// is.
bool HoldsProperty(std::string_view typeName) {
    return typeName.find("Property") != std::string_view::npos;
}

std::string CommandProblem(const engine::TypeInfo& type, std::string_view name, PathKind kind) {
    const std::vector<const engine::MethodInfo*> methods = type.FindMethods(name);
    if (methods.empty())
        return type.name + " has no command " + std::string(name);
    const engine::MethodInfo& method = *methods.front();
    // These are the same three shapes that BindingCore demands when it binds a command, so a
    // change to one must be made in the other.
    const bool fits = kind == PathKind::Action ? method.params.empty() && method.returnType == "void"
                      : kind == PathKind::Func ? method.params.empty() && method.returnType == "bool"
                                               : method.params.size() == 1 && method.returnType == "void" &&
                                                     method.params[0].typeName.find("ValueList") != std::string::npos;
    if (!fits)
        return "the command " + std::string(name) + " of " + type.name + " does not have the shape of its binding";
    return {};
}

} // namespace

std::vector<BindingPathCheck::PathField> BindingPathCheck::PathFields(const engine::TypeInfo& binding) {
    std::vector<PathField> fields;
    for (const Rule& rule : kRules) {
        // A row is skipped when its class is not reflected, the binding does not derive from it,
        // or the binding lacks the field. The last test is what limits the BaseBinding rows to
        // bindings that really have Path1 or Path2.
        const engine::TypeInfo* base = engine::Reflection::Find(rule.bindingClass);
        if (base == nullptr || !binding.IsA(*base) || binding.FindField(rule.field) == nullptr)
            continue;
        // The first matching row decides the kind. A class that matched both the
        // ItemCollectionBinding and the SingleBinding row would get Path once, as a collection, so
        // a specific row must stay above a general one.
        const bool known = std::any_of(fields.begin(), fields.end(),
                                       [&](const PathField& field) { return field.field == rule.field; });
        if (!known)
            fields.push_back({std::string(rule.field), rule.kind});
    }
    return fields;
}

// For "Shop.Cart.Title" the loop moves from the context class to the class of Shop and then to
// that of Cart, and the switch tests "Title" there. A path without a dot is tested on the context
// class directly.
std::string BindingPathCheck::Problem(const engine::TypeInfo& context, std::string_view path, PathKind kind) {
    const engine::TypeInfo* type = &context;
    while (true) {
        const std::size_t dot = path.find('.');
        if (dot == std::string_view::npos)
            break;
        const std::string_view head = path.substr(0, dot);
        const engine::TypeInfo* next = nullptr;
        // Only a property path may step through fields, and only it passes true for the two
        // accessor flags. This mirrors the run-time walks, where command and collection paths pass
        // false for both.
        if (const engine::MethodInfo* accessor =
                ContextMembers::Accessor(*type, head, kind == PathKind::Property, kind == PathKind::Property))
            next = ContextMembers::ResultType(*accessor);
        else if (const engine::FieldInfo* field =
                     kind == PathKind::Property ? ContextMembers::PublicField(*type, head) : nullptr)
            next = ContextMembers::ResultType(*field);
        else
            return type->name + " has no member " + std::string(head);
        if (next == nullptr)
            return {};
        type = next;
        path = path.substr(dot + 1);
    }
    switch (kind) {
    case PathKind::Property: {
        // For "Gold" this looks for the field "_privateGoldProperty" first. If that field exists
        // its type settles the answer, and the accessor "GoldProperty" is tried only when there is
        // no such field.
        const std::string field = "_private" + std::string(path) + "Property";
        if (const engine::FieldInfo* found = ContextMembers::InstanceField(*type, field))
            return HoldsProperty(found->typeName) ? std::string()
                                                  : field + " of " + type->name + " holds no binding property";
        if (ContextMembers::Accessor(*type, std::string(path) + "Property", false, false) != nullptr)
            return {};
        return type->name + " has no property " + std::string(path) + " (no field " + field + ", no accessor " +
               std::string(path) + "Property)";
    }
    case PathKind::Collection: {
        // The last name uses true for both flags although the steps before it used false, just as
        // BindingCore::FindCollection does.
        const engine::MethodInfo* accessor = ContextMembers::Accessor(*type, path, true, true);
        if (accessor == nullptr || accessor->returnType.find("Collection") == std::string::npos)
            return type->name + " has no collection " + std::string(path);
        return {};
    }
    // The three command kinds end here and differ only in the shape they require.
    default:
        return CommandProblem(*type, path, kind);
    }
}

// A given class wins over the components. Otherwise the first context in list order is taken, so
// the order matters when an object has several; null entries are skipped.
const engine::TypeInfo* BindingPathCheck::ContextOf(const engine::TypeInfo* contextClass,
                                                    const std::vector<const engine::TypeInfo*>& objectComponents) {
    if (contextClass != nullptr)
        return contextClass;
    const engine::TypeInfo* context = engine::Reflection::Of<IContext>();
    for (const engine::TypeInfo* component : objectComponents) {
        if (component != nullptr && context != nullptr && component->IsA(*context))
            return component;
    }
    return nullptr;
}

} // namespace Zarn
