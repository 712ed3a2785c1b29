#pragma once

#include "engine/scene/game_object.h"

#include <type_traits>

namespace engine {

/// The function that adds a `C` to an object, for the reflection tables; null for classes that
/// are not components one can add by name (abstract ones, those that need arguments, and the
/// transform, which every object already has).
template <typename C>
constexpr Component& (*ComponentAdder())(GameObject&) {
    if constexpr (std::is_base_of_v<Component, C> && !std::is_abstract_v<C> && std::is_default_constructible_v<C> &&
                  !std::is_same_v<C, Transform>)
        return [](GameObject& object) -> Component& { return object.AddComponent<C>(); };
    else
        return nullptr;
}

} // namespace engine
