/*
 * Commands go to the converters if the group lists any, and otherwise to the plain particle
 * systems. The two lists are alternatives, so a group with both leaves its plain systems alone
 * when played or stopped. References that no longer resolve are skipped.
 */
#include "game/ui/widgets/particles/particle_to_ui_group.h"

#include "engine/particles/particle_system.h"
#include "game/ui/widgets/particles/particle_to_ui.h"

namespace Zarn {

bool ParticleToUIGroup::IsPlaying() const {
    for (const auto& ps : psArray)
        if (const engine::ParticleSystem* system = ps.Get(); system != nullptr && system->IsPlaying())
            return true;
    return false;
}

// Besides automatic starting, this flag decides which plain systems StopSmoothly will stop.
void ParticleToUIGroup::ActiveParticleSystemAutoPlay(bool active) {
    for (auto& ps : psArray)
        if (engine::ParticleSystem* system = ps.Get())
            system->main.playOnAwake = active;
}

void ParticleToUIGroup::Play() {
    // The list's size decides, not its references: one entry that resolves to nothing still keeps
    // the plain systems from playing.
    if (!ptuArray.empty()) {
        for (auto& ptu : ptuArray)
            if (ParticleToUI* converter = ptu.Get())
                converter->Play();
        return;
    }
    for (auto& ps : psArray)
        if (engine::ParticleSystem* system = ps.Get()) {
            // The same rewind as in the converter's Play, so a replay starts from time zero.
            system->SetTime(0.0f);
            system->Simulate(0.0f, false, false, true);
            system->Play(false);
        }
}

void ParticleToUIGroup::Stop() {
    if (!ptuArray.empty()) {
        for (auto& ptu : ptuArray)
            if (ParticleToUI* converter = ptu.Get())
                converter->Stop();
        return;
    }
    for (auto& ps : psArray)
        if (engine::ParticleSystem* system = ps.Get())
            system->Stop(false, engine::StopBehavior::StopEmittingAndClear);
}

void ParticleToUIGroup::StopSmoothly() {
    if (!ptuArray.empty()) {
        for (auto& ptu : ptuArray)
            if (ParticleToUI* converter = ptu.Get())
                converter->StopSmoothly(true);
        return;
    }
    // Systems with automatic play switched off are passed over and keep emitting; Stop has no such
    // condition.
    for (auto& ps : psArray)
        if (engine::ParticleSystem* system = ps.Get(); system != nullptr && system->main.playOnAwake)
            system->Stop(false, engine::StopBehavior::StopEmitting);
}

} // namespace Zarn
