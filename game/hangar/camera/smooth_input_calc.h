#pragma once

#include "engine/math/vector.h"

namespace Zarn {

/// Averages a drag's deltas while the finger moves and turns the average into inertia once it
/// lets go, so that a flick keeps the view turning for a while. A finger held still for a few
/// frames leaves no inertia behind.
class SmoothInputCalc {
public:
    std::int32_t cacheDeltaCnt = 10;
    std::int32_t resetCacheAfterSequenceCnt = 5;

    /// Adds the raw delta to the angles while touched; else adds the fading inertia.
    void SmoothInput(bool touched, float dx, float dy, float& yaw, float& tilt);
    engine::Vector2 Velocity() const { return cacheSmoothDelta; }

private:
    std::int32_t cacheDeltaIndex = 0;
    engine::Vector2 cacheSmoothDelta;
    engine::Vector2 lastInputDelta;
    std::int32_t sameDeltaSequence = 0;
};

} // namespace Zarn
