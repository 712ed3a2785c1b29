/*
 * Switches a hangar plane's engine flame on while that plane is viewed in close-up. Init ties the
 * component to a plane code and a flame, "ChangePlane" messages record whether that plane is in
 * focus, and "MainUICloseUpUpdate" messages do the switching.
 */
#include "game/hangar/decorations/plane_engine_in_menu.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "game/battle/effects/i_engine_flame.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/planes/progression/plane_profile.h"

namespace Zarn {

void PlaneEngineInMenu::OnObjectCreated() {
    if (auto* own = GetComponent<engine::ParticleSystem>())
        particle = engine::Ref<engine::ParticleSystem>(own);
    // Both listeners are removed again in OnObjectDestroyed, so no message reaches a destroyed
    // component.
    Messenger<std::string>::AddListener("ChangePlane", {this, &PlaneEngineInMenu::OnChangePlane});
    Messenger<bool>::AddListener("MainUICloseUpUpdate", {this, &PlaneEngineInMenu::OnCloseUp});
}

void PlaneEngineInMenu::OnFirstFrame() {
    SwitchFlame(false);
}

void PlaneEngineInMenu::OnObjectDestroyed() {
    Messenger<std::string>::RemoveListener("ChangePlane", {this, &PlaneEngineInMenu::OnChangePlane});
    Messenger<bool>::RemoveListener("MainUICloseUpUpdate", {this, &PlaneEngineInMenu::OnCloseUp});
}

void PlaneEngineInMenu::Init(const std::string& planeCode, IEngineFlame* flame) {
    bindPlane = planeCode;
    engineFlame = engine::Ref<IEngineFlame>(flame);
}

// Only records the focus. The flame itself changes at the next close-up message, which reads this
// flag.
void PlaneEngineInMenu::OnChangePlane(std::string planeCode) {
    isPlaneFocus = planeCode == bindPlane;
}

void PlaneEngineInMenu::OnCloseUp(bool focus) {
    // All three must hold: the close-up is on, this plane is in focus and the player owns it.
    // Leaving the close-up therefore turns the flame off.
    const bool on = focus && isPlaneFocus && ProfileMgr::PlaneProfile()->IsPlaneOwned(bindPlane);
    SwitchFlame(on);
    Messenger<bool>::Broadcast("PlaneEngineFlameOpen", on, MessengerMode::DontRequireListener);
}

void PlaneEngineInMenu::SwitchFlame(bool on) {
    engine::ParticleSystem* particles = particle.Get();
    // Without a particle system the whole switch is skipped, including the separate flame object.
    if (particles == nullptr)
        return;
    if (IEngineFlame* flame = engineFlame.Get()) {
        flame->GetGameObject().SetActive(on);
        flame->SetEnabled(on);
    }
    // Only emission is switched; the particle system's object stays active.
    particles->emission.enabled = on;
}

} // namespace Zarn
