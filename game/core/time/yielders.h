#pragma once

#include "engine/scene/routine.h"
#include "game/core/time/my_wait_for_seconds_realtime.h"

#include <vector>

namespace Zarn {

/// The waits routines use most, in one place. Durations within 0.01 s of one asked before share
/// that earlier wait (so 0.505 s waits 0.5 s), which keeps the table of distinct waits short.
///
///     co_await Yielders::GetWaitForSeconds(0.5f);
///     co_await Yielders::EndOfFrame();
class Yielders {
public:
    /// Two durations are the same wait when they differ by at most 0.01 s.
    struct FloatComparer {
        static constexpr float kTolerance = 0.01f;
        bool operator()(float a, float b) const;
    };

    static inline bool Enabled = true;
    /// Requests served; kept for diagnostics.
    static inline int InternalCounter = 0;

    static engine::WaitForEndOfFrame EndOfFrame();
    static engine::WaitForFixedStep PhysicsStep();
    /// The wait of a duration asked before within 0.01 s, else a new one of this duration.
    static engine::WaitForSeconds GetWaitForSeconds(float seconds);
    /// A fresh real-time wait each time: each keeps its own start.
    static MyWaitForSecondsRealtime GetWaitForSecondsRealtime(float seconds);
    static void ClearWaitForSeconds();

private:
    static std::vector<engine::WaitForSeconds>& WaitForSecondsYielders();
};

} // namespace Zarn
