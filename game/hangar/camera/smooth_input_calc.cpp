/*
 * Blends touched deltas into an average while the raw delta moves the angles; without touch, the
 * average itself drives them and shrinks by a tenth per call, so the fade follows the call rate.
 */
#include "game/hangar/camera/smooth_input_calc.h"

#include <cmath>

namespace Zarn {

void SmoothInputCalc::SmoothInput(bool touched, float dx, float dy, float& yaw, float& tilt) {
    const engine::Vector2 delta{dx, dy};
    if (touched) {
        const bool same = std::fabs(dx - lastInputDelta.x) < 0.0001f && std::fabs(dy - lastInputDelta.y) < 0.0001f;
        sameDeltaSequence = same ? sameDeltaSequence + 1 : 0;
        lastInputDelta = delta;
        if (sameDeltaSequence < resetCacheAfterSequenceCnt) {
            if (cacheDeltaIndex < cacheDeltaCnt) {
                const float index = static_cast<float>(cacheDeltaIndex);
                // Plain mean until the window is full: an average of 4 over two deltas and a new
                // 10 give 6.
                cacheSmoothDelta = (cacheSmoothDelta * index + delta) / (index + 1.0f);
            } else {
                const float window = static_cast<float>(cacheDeltaCnt);
                cacheSmoothDelta = (cacheSmoothDelta * (window - 1.0f) + delta) / window;
            }
            ++cacheDeltaIndex;
        } else {
            cacheDeltaIndex = 0;
            cacheSmoothDelta = delta;
        }
        yaw += dx;
        tilt -= dy;
        return;
    }
    // The next drag starts its mean afresh: at index 0 the old average has no weight.
    cacheDeltaIndex = 0;
    if (std::fabs(cacheSmoothDelta.x) > 0.01f) {
        cacheSmoothDelta.x *= 0.9f;
        yaw += cacheSmoothDelta.x;
    }
    if (std::fabs(cacheSmoothDelta.y) > 0.01f) {
        cacheSmoothDelta.y *= 0.9f;
        tilt -= cacheSmoothDelta.y;
    }
}

} // namespace Zarn
