/*
 * Keeps one effect instance in `Go`. LoadTemplate returns that instance while it lives, so
 * repeated calls add no second effect, and DestroyTemplate empties `Go` so that the next load
 * starts afresh.
 */
#include "game/ui/widgets/particles/ui_particle_loader.h"

#include "engine/scene/game_object.h"
#include "game/ui/widgets/particles/particle_templates.h"

namespace Zarn {

void UIParticleLoader::OnObjectCreated() {
    if (LoadOnCreated)
        LoadTemplate();
}

engine::GameObject* UIParticleLoader::LoadTemplate() {
    if (engine::GameObject* existing = Go.Get())
        return existing;
    // `Template` wins; the path is read only when no template object is set.
    if (const engine::GameObject* source = Template.Get()) {
        engine::GameObject& clone = engine::Object::Instantiate(*source, &GetTransform());
        clone.SetName(source->GetName());
        Go = clone;
    } else if (!TemplatePath.empty()) {
        Go = ParticleTemplates::Instantiate(TemplatePath, &GetTransform());
    }
    engine::GameObject* instance = Go.Get();
    // Reached only after a load attempt, so later changes to the placement fields don't move a
    // living instance.
    if (instance != nullptr)
        ParticleTemplates::Place(*instance, SiblingIndex, ResetPos, Position, ResetScale, Scale);
    return instance;
}

void UIParticleLoader::DestroyTemplate() {
    if (engine::GameObject* instance = Go.Get())
        engine::Object::DestroyImmediate(instance);
    Go = nullptr;
}

} // namespace Zarn
