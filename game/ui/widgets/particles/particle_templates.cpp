/*
 * Loads a named template from the bundle and instantiates it, and separately applies a caller's
 * placement to an instance.
 */
#include "game/ui/widgets/particles/particle_templates.h"

#include "engine/assets/scene_template.h"
#include "engine/assets/template_instantiator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/data/assets/ab_manager.h"

namespace Zarn {

engine::GameObject* ParticleTemplates::Instantiate(const std::string& name, engine::Transform* parent) {
    // An empty name counts as no effect and returns before the asset manager is asked.
    if (name.empty())
        return nullptr;
    const auto source = ABManager::LoadAsset<engine::SceneTemplate>(kBundle, name);
    if (!source)
        return nullptr;
    engine::GameObject& instance = engine::TemplateInstantiator::Instantiate(*source, parent);
    instance.SetName(name);
    return &instance;
}

void ParticleTemplates::Place(engine::GameObject& instance, int siblingIndex, bool resetPos, engine::Vector3 position,
                              bool resetScale, engine::Vector3 scale) {
    engine::Transform& transform = instance.GetTransform();
    // The index counts among the siblings under the current parent, so parenting comes first. It
    // is applied unconditionally, whereas position and scale keep their present values unless
    // their flags are set.
    transform.SetSiblingIndex(siblingIndex);
    if (resetPos)
        transform.SetLocalPosition(position);
    if (resetScale)
        transform.SetLocalScale(scale);
}

} // namespace Zarn
