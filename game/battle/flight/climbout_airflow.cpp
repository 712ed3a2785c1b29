/*
 * Blinks a particle effect by scaling its emission rate. OnFirstFrame records the full rate and
 * subscribes to the manoeuvre message, whose handler starts the Blink routine. Blink then sets the
 * strength frame by frame through SetAlpha, which multiplies the recorded rate, so repeated
 * changes do not add up.
 */
#include "game/battle/flight/climbout_airflow.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/core/base/messenger.h"

namespace Zarn {

namespace {

constexpr const char* kStartAerobatic = "StartAerobatic";

} // namespace

void ClimboutAirflow::OnFirstFrame() {
    if (!particles)
        particles = GetGameObject().GetComponent<engine::ParticleSystem>();
    // The rate must be read before SetAlpha(0) overwrites it; otherwise 0 would be recorded and
    // the effect would never show.
    if (particles)
        _originRate = particles->emission.rateOverTime.constant;
    SetAlpha(0.0f);
    Messenger<AerobaticType, bool>::AddListener(kStartAerobatic, {this, &ClimboutAirflow::OnStartAerobatic});
    _listening = true;
}

void ClimboutAirflow::OnObjectDestroyed() {
    // The flag skips the removal when the object is destroyed before its first frame and so never
    // subscribed.
    if (_listening)
        Messenger<AerobaticType, bool>::RemoveListener(kStartAerobatic, {this, &ClimboutAirflow::OnStartAerobatic});
    _listening = false;
}

void ClimboutAirflow::SetAlpha(float alpha) {
    _alpha = alpha;
    if (particles)
        particles->emission.rateOverTime = _originRate * alpha;
}

void ClimboutAirflow::OnStartAerobatic(AerobaticType type, bool) {
    if (type == AerobaticType::Climbout && GetGameObject().IsActiveInHierarchy())
        StartRoutine(Blink());
}

engine::Routine ClimboutAirflow::Blink() {
    SetAlpha(0.0f);
    // With the default values, five rounds of 0.2 + 0.2 seconds take about 2 seconds.
    for (int i = 0; i < blinkTimes; ++i) {
        double start = engine::Time::GameTime();
        while (engine::Time::GameTime() - start < fadeinSustain) {
            // 0.05 seconds into a fade of 0.2 gives a quarter of maxAplha.
            SetAlpha(static_cast<float>(engine::Time::GameTime() - start) / fadeinSustain * maxAplha);
            co_await engine::NextFrame{};
        }
        SetAlpha(1.0f);
        start = engine::Time::GameTime();
        while (engine::Time::GameTime() - start < fadeoutSustain) {
            SetAlpha((1.0f - static_cast<float>(engine::Time::GameTime() - start) / fadeoutSustain) * maxAplha);
            co_await engine::NextFrame{};
        }
        // The loop above ends on the first frame past the fade time, so its last value may be
        // above 0.
        SetAlpha(0.0f);
    }
}

} // namespace Zarn
