/*
 * Switches one scene object on or off, looking it up below a given parent or, without one, across
 * the scene; a failed lookup is logged with its path and changes nothing.
 */
#include "game/core/utils/engine_utils.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"

#include <string>

namespace Zarn {

void EngineUtils::SetSceneObjectActive(std::string_view path, bool value, engine::Transform* parent) {
    engine::GameObject* found = nullptr;
    if (parent != nullptr) {
        if (engine::Transform* node = parent->Find(path))
            found = &node->GetGameObject();
    } else {
        found = engine::GameObject::Find(path).Get();
    }
    if (found == nullptr) {
        engine::Log::Error("没有找到 => " + std::string(path));
        return;
    }
    found->SetActive(value);
}

} // namespace Zarn
