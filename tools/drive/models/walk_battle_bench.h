#pragma once

namespace walks {

/// The battle's figures, taken by the bench walk in the running game: how long each frame's step
/// takes from the start of the frame to the end of its drawing stage, how many allocations it
/// makes, and what one drawn frame costs beside one full-screen pass on the same device.
class BattleBench {
public:
    /// Starts recording frames (forgetting earlier ones).
    static void Start();
    static void Stop();
    /// Over the frames recorded that were not drawn: the median and 99th percentile step in
    /// milliseconds, and the mean allocations a frame.
    static double MedianStepMs();
    static double P99StepMs();
    static double AllocsPerFrame();
    /// Over the drawn frames recorded: the median frame in milliseconds.
    static double MedianDrawnMs();
    static int DrawnFrames();
    static int StepFrames();
    /// Draw calls of the last drawn frame.
    static int DrawCalls();
    /// Has the next frame drawn.
    static void DrawNextFrame();
    /// A computer plane of AI level `level` at the mode's birth point `index` near the player,
    /// facing the player, as the campaign controllers place their enemies; false when none came.
    static bool SpawnEnemy(int gameMode, int level, int index);
    /// One textured pass over a 1280 x 720 target, read back so the device really ran it; the
    /// median of several, in milliseconds.
    static double FullscreenPassMs();
};

} // namespace walks
