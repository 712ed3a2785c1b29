#pragma once

#include "engine/assets/content_error.h"

#include <vector>

namespace engine {

class GameObject;
class Transform;
struct SceneTemplate;

/// Builds scene objects from a template through reflection: each component is added by its class
/// name and its fields are set from their text, private ones included. Numbers, booleans and
/// texts are written as such, enumerations by member name ("Desert" or "A, B"), vectors as
/// "1,2,3", colours as "#RRGGBB" or "#RRGGBBAA", and a `Ref<T>` field by the path of an object
/// within the same template ("Panel/Button", "." for the root), naming that object or its first
/// component that is a T.
///
/// The objects are built inactive and switched to their written state once every field is set,
/// so components see their fields from their first hook on. A fault (an unknown component or
/// field, a text that does not fit its field, a path that leads nowhere) leaves that one part
/// out and is reported with file and line; the rest is built.
class TemplateInstantiator {
public:
    /// The new root object under `parent`. Faults go to `problems` when given, else to the log.
    static GameObject& Instantiate(const SceneTemplate& source, Transform* parent = nullptr,
                                   std::vector<ContentError>* problems = nullptr);

    /// Every fault of the template, found by building it under an inactive holder (so that no
    /// component's hook runs) and destroying it again: the packer's check.
    static std::vector<ContentError> Check(const SceneTemplate& source);
};

} // namespace engine
