#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Zarn {

/// A real-time clock that moves in frame steps, with a frame delta clamped to 0..1 s, so that a
/// stall of several seconds counts as one. It is made on its first use and lives for the run.
class RealTime : public engine::Component {
public:
    /// Real time since start-up, as sampled on the latest frame.
    static double time();
    /// The latest frame's real delta, at most 1 s.
    static float deltaTime();

protected:
    void OnFrame() override;

private:
    static RealTime& Instance();

    static inline engine::Ref<RealTime> mInst;
    double mRealTime = 0.0;
    float mRealDelta = 0.0f;
};

} // namespace Zarn
