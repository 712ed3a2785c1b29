#pragma once

#include <cstdint>

namespace engine {

/// The frame's view of time. Scaled values follow the time scale (the game pauses by setting it
/// to a tiny value, never 0, so scaled timers creep rather than divide by zero); unscaled and real
/// values do not. Inside a fixed step, `DeltaTime` is the fixed step. `RealTimeSinceStartup` reads
/// the engine's clock when called, so it moves within a frame; the rest hold for the frame.
class Time {
public:
    /// Scaled seconds since the previous frame (the fixed step inside a fixed step).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    /// A smoothed `DeltaTime`, for displays and gentle controllers.
    static float SmoothDeltaTime();
    /// The longest frame the scaled clock counts; longer frames are clamped to it.
    static void SetMaximumDeltaTime(float seconds);

    /// Scaled game time at the start of this frame (or of this fixed step), in seconds.
    static double GameTime();
    /// Unscaled time at the start of this frame.
    static double UnscaledTime();
    /// Real seconds since the engine started, read from its clock now.
    static double RealTimeSinceStartup();
    /// Frames begun since the engine started; 0 before the first.
    static std::int64_t FrameCount();

    static float TimeScale();
    /// Throws `ArgumentError` for a negative or non-finite scale.
    static void SetTimeScale(float scale);
};

} // namespace engine
