#pragma once

#include "engine/reflect/members.h"

#include <optional>
#include <string_view>

namespace engine {

class Component;
class GameObject;

/// Finds a component of an object by its class's name and a field of it by path, through
/// reflection: how clips and template tweens reach "a float field of some component".
class ComponentField {
public:
    /// The first live component of `object` whose reflected class is, or derives from, `typeName`.
    static Component* FindComponent(const GameObject& object, std::string_view typeName);
    /// The field at `path` (dotted) of that component; none when either is missing.
    static std::optional<FieldRef> Find(const GameObject& object, std::string_view typeName, std::string_view path);
    /// A component as a reflected object value.
    static Value AsValue(Component& component);
};

} // namespace engine
