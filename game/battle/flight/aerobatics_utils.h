#pragma once

namespace Zarn {

/// The motion profiles that manoeuvres move along: a distance covered in a given time with a
/// chosen shape of speed. Each call advances one frame and never overshoots; a frame that
/// crosses from one phase of a profile to the next is split between the two laws.
class AerobaticsUtils {
public:
    /// Accelerates for half the time, then decelerates to rest.
    static float SmoothDamp(float d, float p, float& v, float u, float T);
    /// From `proInitV` of the peak speed up to the peak over `proTime` of the time, then down
    /// to rest.
    static float SmoothDampWithInitV(float d, float p, float& v, float u, float T, float proTime, float proInitV);
    /// Decelerates uniformly to rest.
    static float LerpDamp(float d, float p, float& v, float u, float T);
    /// Accelerates uniformly from rest.
    static float LerpUp(float d, float p, float& v, float u, float T);

    /// The same for a frame of length `f` (the engine's frame time in the forms above).
    static float SmoothDamp(float d, float p, float& v, float u, float T, float f);
    static float SmoothDampWithInitV(float d, float p, float& v, float u, float T, float proTime, float proInitV,
                                     float f);
    static float LerpDamp(float d, float p, float& v, float u, float T, float f);
    static float LerpUp(float d, float p, float& v, float u, float T, float f);
};

} // namespace Zarn
