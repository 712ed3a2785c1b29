/*
 * Swings in legs, with progress in `passAngle` and direction in the sign of `state`. The first leg
 * covers `range` from the middle, later ones twice that, from end to end.
 */
#include "game/ui/widgets/effects/rotate_tween.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace Zarn {

void RotateTween::OnFirstFrame() {
    passAngle = 0.0f;
    state = 1;
    totalAngle = range;
}

void RotateTween::OnFrame() {
    if (state == 0)
        return;
    float step = engine::Time::DeltaTime() * speed;
    bool legEnded = false;
    // The last step is cut to land exactly on the end: 39.5 passed of 40 leaves 0.5.
    if (passAngle + step >= totalAngle) {
        step = std::max(0.0f, totalAngle - passAngle);
        legEnded = true;
    }
    passAngle += step;
    float turn = step * static_cast<float>(state);
    if (IsRigth)
        turn = -turn;
    _angle += turn;
    engine::Vector3 euler{};
    (axis == Axis::X ? euler.x : axis == Axis::Y ? euler.y : euler.z) = turn;
    GetTransform().Rotate(euler);
    if (legEnded) {
        passAngle = 0.0f;
        state = -state;
        totalAngle = 2.0f * range;
    }
}

} // namespace Zarn
