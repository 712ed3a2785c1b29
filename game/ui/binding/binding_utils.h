#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

#include <string>
#include <string_view>

namespace Zarn {

/// The kinds of fixed argument a command binding passes.
enum class SupportType { Int = 0, Float = 1, String = 2, Vector3 = 3, Vector2 = 4, Vector4 = 5 };

/// One fixed argument of a command binding, written in the template as text.
struct Parameter {
    SupportType Type = SupportType::Int;
    std::string Value;
};

/// Small helpers of the binding library: vectors written as text ("(1.5, 2)"), and the scene
/// tree walks the bindings use.
class Utils {
public:
    /// A text of exactly two (three, four) comma-separated numbers, optionally in parentheses;
    /// a part that does not parse stays 0, any other number of parts gives the zero vector.
    static engine::Vector2 StrToVector2(std::string_view str);
    static engine::Vector3 StrToVector3(std::string_view str);
    static engine::Vector4 StrToVector4(std::string_view str);

    /// The first T on the transform's parent or further up; the transform's own object is not
    /// searched.
    template <typename T>
    static T* GetParentComponent(const engine::Transform& transform) {
        for (const engine::Transform* node = transform.GetParent(); node != nullptr; node = node->GetParent()) {
            if (T* found = node->GetGameObject().GetComponent<T>())
                return found;
        }
        return nullptr;
    }

    /// Fills an unset control reference with the T on the component's own object.
    template <typename T>
    static void FindOnSelf(const engine::Component& component, engine::Ref<T>& target) {
        if (!target)
            target = component.GetGameObject().GetComponent<T>();
    }

    /// The object's path for messages, names joined by backslashes; "null" for none.
    static std::string GetDisplayHierarchy(const engine::Transform* transform);
};

} // namespace Zarn
