/*
 * Turns the bound text into a living effect held in `Go`, with the instance's own name serving as
 * the record of what is shown.
 */
#include "game/ui/widgets/particles/ui_particle_loader_binding.h"

#include "engine/scene/game_object.h"
#include "game/ui/widgets/particles/particle_templates.h"

namespace Zarn {

void UIParticleLoaderBinding::ApplyNewValue(std::string text) {
    if (text.empty()) {
        DestroyGo();
        return;
    }
    // Relies on the instance being named exactly like the text; one renamed elsewhere is rebuilt
    // even when the same value arrives again.
    if (engine::GameObject* instance = Go.Get(); instance != nullptr && instance->GetName() != text)
        DestroyGo();
    if (Go)
        return;
    Go = ParticleTemplates::Instantiate(text, &GetTransform());
    if (engine::GameObject* instance = Go.Get())
        ParticleTemplates::Place(*instance, SiblingIndex, ResetPos, Pos, ResetScale, Scale);
}

void UIParticleLoaderBinding::OnDisabled() {
    TextBinding::OnDisabled();
    if (AutoDestroyWhenDisabled)
        DestroyGo();
}

void UIParticleLoaderBinding::DestroyGo() {
    if (engine::GameObject* instance = Go.Get())
        engine::Object::DestroyImmediate(instance);
    Go = nullptr;
}

} // namespace Zarn
