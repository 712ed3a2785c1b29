#pragma once

#include "engine/math/vector.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Zarn {

/// Places an effect template of the effect bundle ("gameetc.ab") in the world or under an
/// anchor: the way pools fill themselves and the way a one-off effect is played.
class BattleEffects {
public:
    /// A new copy standing at `position`; null (with the loader's error) without the template.
    static engine::GameObject* Spawn(const std::string& name, engine::Vector3 position);
    /// A new copy at rest under `parent`.
    static engine::GameObject* SpawnUnder(const std::string& name, engine::Transform& parent);
};

} // namespace Zarn
