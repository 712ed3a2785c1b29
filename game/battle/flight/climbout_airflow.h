#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/battle/flight/aerobatic_type.h"

namespace engine {
class ParticleSystem;
}

namespace Zarn {

/// The vapour that streams off the wings as the player's plane pulls up into a climb-out. It is
/// invisible in level flight; each climb-out command (also one refused while another manoeuvre
/// runs) makes it blink: `blinkTimes` times it fades in over `fadeinSustain` seconds and out over
/// `fadeoutSustain`, up to `maxAplha` of its full strength, and it ends invisible. Its strength is
/// the share of the vapour's emission rate that it lets through.
class ClimboutAirflow : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particles;
    float fadeinSustain = 0.2f;
    float fadeoutSustain = 0.2f;
    float maxAplha = 1.0f;
    int blinkTimes = 5;

    /// The strength now, 0 to `maxAplha`.
    float Alpha() const { return _alpha; }

protected:
    void OnFirstFrame() override;
    void OnObjectDestroyed() override;

private:
    float _originRate = 0.0f;
    float _alpha = 0.0f;
    bool _listening = false;

    void SetAlpha(float alpha);
    void OnStartAerobatic(AerobaticType type, bool isHorizontalLeft);
    engine::Routine Blink();
};

} // namespace Zarn
