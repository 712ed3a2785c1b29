/*
 * Multiplies the rate by the frame's time, so the spin's speed doesn't depend on frame rate.
 */
#include "game/ui/widgets/effects/simple_spin.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Zarn {

void SimpleSpin::OnFrame() {
    const float dt = IgnoreTimeScale ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    GetTransform().Rotate(SpinAxis * (Speed * dt));
}

} // namespace Zarn
