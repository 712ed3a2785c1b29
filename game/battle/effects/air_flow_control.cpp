/*
 * Drives a particle stream's velocity and hides the stream during the entry animation. Listeners
 * for the three speed messages are held from creation to destruction. `Toward` eases the stored
 * velocity to a target through `SetLocalVelocity`, which also writes it to the particle system.
 */
#include "game/battle/effects/air_flow_control.h"

#include "engine/math/mathf.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/battle/field/enter_anim_mgr.h"
#include "game/core/base/messenger.h"

namespace Zarn {

void AirFlowControl::OnObjectCreated() {
    Messenger<>::AddListener("InDownSpeed", {this, &AirFlowControl::SpeedDown});
    Messenger<>::AddListener("InUpSpeed", {this, &AirFlowControl::SpeedUp});
    Messenger<>::AddListener("InAdjustSpeed", {this, &AirFlowControl::SpeedNormal});
}

void AirFlowControl::OnObjectDestroyed() {
    Messenger<>::RemoveListener("InDownSpeed", {this, &AirFlowControl::SpeedDown});
    Messenger<>::RemoveListener("InUpSpeed", {this, &AirFlowControl::SpeedUp});
    Messenger<>::RemoveListener("InAdjustSpeed", {this, &AirFlowControl::SpeedNormal});
}

void AirFlowControl::OnFirstFrame() {
    particle = GetComponent<engine::ParticleSystem>();
    myRenderer = GetComponent<engine::Renderer>();
    // Applies a velocity that was stored before the particle system had been looked up.
    SetLocalVelocity(_localVelocity);
}

void AirFlowControl::OnFrame() {
    engine::Renderer* renderer = myRenderer.Get();
    if (renderer == nullptr)
        return;
    if (EnterAnimMgr::IsPlayingNow()) {
        // The flag is set only when this code did the hiding, so a stream that was already off is
        // not switched on afterwards.
        if (renderer->IsEnabled()) {
            renderer->SetEnabled(false);
            _hiddenForEntry = true;
        }
    } else if (_hiddenForEntry) {
        // Only what the entry animation hid is shown again; anything else that switched the
        // stream off keeps it off.
        renderer->SetEnabled(true);
        _hiddenForEntry = false;
    }
}

void AirFlowControl::SetLocalVelocity(engine::Vector3 velocity) {
    _localVelocity = velocity;
    // A zero velocity is stored but not written, so the particle system keeps its present
    // settings.
    if (!particle || (velocity.x == 0.0f && velocity.y == 0.0f && velocity.z == 0.0f))
        return;
    auto& setting = particle->velocityOverLifetime;
    setting.enabled = true;
    setting.space = engine::SimulationSpace::Local;
    setting.x = velocity.x;
    setting.y = velocity.y;
    setting.z = velocity.z;
}

void AirFlowControl::Toward(engine::Vector3 target) {
    // A 0.02-second frame closes 2% of the gap: from 0 towards 10 gives 0.2. The cap at 1 stops a
    // frame longer than a second from overshooting.
    const float k = engine::Mathf::Clamp(engine::Time::DeltaTime(), 0.0f, 1.0f);
    SetLocalVelocity(_localVelocity + (target - _localVelocity) * k);
}

} // namespace Zarn
