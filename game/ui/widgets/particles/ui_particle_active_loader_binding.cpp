/*
 * A true value clones the assigned effect under this element and places it, a false value destroys
 * it, and the held reference ensures one clone at a time.
 */
#include "game/ui/widgets/particles/ui_particle_active_loader_binding.h"

#include "engine/scene/game_object.h"
#include "game/ui/widgets/particles/particle_templates.h"

namespace Zarn {

void UIParticleActiveLoaderBinding::ApplyNewValue(bool value) {
    if (!value) {
        DestroyGo();
        return;
    }
    // A repeated true value leaves the running effect untouched, without a restart.
    if (Go)
        return;
    const engine::GameObject* source = loadGo.Get();
    if (source == nullptr)
        return;
    engine::GameObject& clone = engine::Object::Instantiate(*source, &GetTransform());
    clone.SetName(source->GetName());
    Go = clone;
    // The clone already has its parent, so the sibling index applies among this element's
    // children.
    ParticleTemplates::Place(clone, SiblingIndex, ResetPos, Pos, ResetScale, Scale);
}

void UIParticleActiveLoaderBinding::OnDisabled() {
    BooleanBinding::OnDisabled();
    if (AutoDestroyWhenDisabled)
        DestroyGo();
}

void UIParticleActiveLoaderBinding::DestroyGo() {
    if (engine::GameObject* instance = Go.Get())
        engine::Object::DestroyImmediate(instance);
    // Emptying the reference lets the next true value create a new clone.
    Go = nullptr;
}

} // namespace Zarn
