#pragma once

namespace Zarn {

/// Pauses and resumes game time through the engine's time scale, and tells "ManualPauseGame"
/// listeners first (they still read the old scale). A pause keeps a tiny flow of scaled time
/// rather than none, so scaled timers creep instead of dividing by zero.
class TimeEx {
public:
    static constexpr float PAUSE_SCALE = 0.00001f;
    static constexpr float RESUME_SCALE = 1.0f;

    static void PauseTime();
    static void ResumeTime();
    static bool IsPaused();
};

} // namespace Zarn
