/*
 * Looks up an effect template by name, instantiates it and places the copy, returning null when
 * the template is not found, so callers have to check the result before using it.
 */
#include "game/battle/effects/battle_effects.h"

#include "engine/assets/scene_template.h"
#include "engine/assets/template_instantiator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/data/assets/loader.h"

namespace Zarn {

engine::GameObject* BattleEffects::Spawn(const std::string& name, engine::Vector3 position) {
    const auto source = Loader::GameEctTemplateLoader(name);
    if (!source)
        return nullptr;
    engine::GameObject& effect = engine::TemplateInstantiator::Instantiate(*source);
    effect.GetTransform().SetPosition(position);
    return &effect;
}

engine::GameObject* BattleEffects::SpawnUnder(const std::string& name, engine::Transform& parent) {
    const auto source = Loader::GameEctTemplateLoader(name);
    if (!source)
        return nullptr;
    engine::GameObject& effect = engine::TemplateInstantiator::Instantiate(*source, &parent);
    // Overrides any offset or turn the template's root brought along, so the copy sits exactly on
    // its anchor; its scale is left alone.
    effect.GetTransform().SetLocalPosition({});
    effect.GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    return &effect;
}

} // namespace Zarn
