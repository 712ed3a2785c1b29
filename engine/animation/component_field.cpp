/*
 * Turns a class name and a dotted path into a reference to a live component's field, by wrapping
 * each component as a reflected value, testing its type and resolving the path on the first match.
 */
#include "engine/animation/component_field.h"

#include "engine/reflect/convert.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/game_object.h"

namespace engine {

// The value is built from the component's address, so it must not be used once the component is
// destroyed.
Value ComponentField::AsValue(Component& component) {
    return Value(BorrowObject(&component));
}

Component* ComponentField::FindComponent(const GameObject& object, std::string_view typeName) {
    const TypeInfo* wanted = Reflection::Find(typeName);
    // A name that reflection does not know cannot match, so no component is examined.
    if (wanted == nullptr)
        return nullptr;
    for (Component* component : object.GetComponents<Component>()) {
        const Value value = AsValue(*component);
        const ObjectRef* ref = value.Object();
        if (ref == nullptr || ref->ops == nullptr)
            continue;
        try {
            // IsA also accepts derived classes, and the first match in component order wins.
            if (Members::TypeOf(value).IsA(*wanted))
                return component;
        } catch (const Error&) {
            // A component of a class that is not reflected is not what was asked for.
        }
    }
    return nullptr;
}

std::optional<FieldRef> ComponentField::Find(const GameObject& object, std::string_view typeName,
                                             std::string_view path) {
    Component* component = FindComponent(object, typeName);
    if (component == nullptr)
        return std::nullopt;
    return Members::Resolve(AsValue(*component), path);
}

} // namespace engine
