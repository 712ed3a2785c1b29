/*
 * Switches the renderers of an object and its children on and off from game time, touching them
 * only when the state changes or the component is disabled.
 */
#include "game/planes/appearance/flashing_controller.h"

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

#include <cmath>

namespace Zarn {

bool FlashingController::IsLitAt(double time) const {
    if (period <= 0.0f)
        return true;
    const double into = std::fmod(time + phase, static_cast<double>(period));
    // fmod keeps the sign of its dividend, so a negative result needs one period added: with
    // period 1.2, -0.1 becomes 1.1, which is dark at onSeconds 0.12.
    return (into < 0.0 ? into + period : into) < onSeconds;
}

void FlashingController::OnFrame() {
    const bool lit = IsLitAt(engine::Time::GameTime());
    if (lit != _lit)
        Show(lit);
}

void FlashingController::OnDisabled() {
    // A light switched off with its plane shows again when the plane does.
    Show(true);
}

void FlashingController::Show(bool lit) {
    _lit = lit;
    for (engine::Renderer* renderer : GetGameObject().GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetEnabled(lit);
}

} // namespace Zarn
