/*
 * Collects the units once at creation, then forwards its own enabling, disabling, Play and Stop to
 * them. `controlState` records the last command, while IsPlaying asks the particle systems
 * themselves; OnFrame compares the two to notice that an effect has run out.
 */
#include "game/ui/widgets/particles/ui_particle_unit_controller.h"

#include "engine/scene/game_object.h"

namespace Zarn {

void UIParticleUnitController::OnObjectCreated() {
    CollectParticleUnits();
}

void UIParticleUnitController::CollectParticleUnits() {
    ParticleUnits.clear();
    // While the effect wakes its children may not count as active yet, so their own flags decide.
    for (UIParticleUnit* unit : GetGameObject().GetComponentsInChildren<UIParticleUnit>(true)) {
        if (!unit->IsEnabled() || !unit->GetGameObject().IsActiveSelf())
            continue;
        unit->SetAutoPlay(false);
        // From here on the unit's own OnEnabled and OnDisabled neither play nor stop it.
        unit->SetController(this);
        ParticleUnits.emplace_back(unit);
    }
}

void UIParticleUnitController::Play() {
    // Without units the command is dropped and `controlState` stays unchanged.
    if (ParticleUnits.empty())
        return;
    controlState = ControlState::Play;
    for (auto& unit : ParticleUnits)
        if (UIParticleUnit* u = unit.Get())
            u->Play();
}

void UIParticleUnitController::Stop() {
    if (ParticleUnits.empty())
        return;
    controlState = ControlState::Stop;
    for (auto& unit : ParticleUnits)
        if (UIParticleUnit* u = unit.Get())
            u->Stop();
}

bool UIParticleUnitController::IsPlaying() const {
    for (const auto& unit : ParticleUnits)
        if (const UIParticleUnit* u = unit.Get(); u != nullptr && u->isPlaying())
            return true;
    return false;
}

void UIParticleUnitController::OnEnabled() {
    if (AutoPlay)
        Play();
    else
        Stop();
}

void UIParticleUnitController::OnDisabled() {
    Stop();
}

void UIParticleUnitController::OnFrame() {
    // A deliberate Stop changes `controlState` and so never triggers this, and an empty list does
    // not count as finished. The destruction comes last because it takes this component with it.
    if (controlState == ControlState::Play && AutoDestroyOnComplete && !ParticleUnits.empty() && !IsPlaying())
        engine::Object::DestroyImmediate(&GetGameObject());
}

void UIParticleUnitController::OnObjectDestroyed() {
    if (onDestroyHandler) {
        // Moved out and cleared before the call, so the handler runs once even if it leads back
        // here.
        auto handler = std::move(onDestroyHandler);
        onDestroyHandler = nullptr;
        handler();
    }
}

} // namespace Zarn
