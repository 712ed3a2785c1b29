/*
 * Computes motion profiles as one or two phases of uniform acceleration and moves a position
 * through them a frame at a time. Each function turns the distance d and duration T into phases
 * whose speed graph has area d, and Advance integrates the slice that the frame covers. The caller
 * keeps p and v and must raise u by the frame length between calls; speed is worked out from u, so
 * v is output only.
 */
#include "game/battle/flight/aerobatics_utils.h"

#include "engine/scene/time.h"

#include <algorithm>

namespace Zarn {

namespace {

// One phase of uniform acceleration: speed v0 + a·t from its start.
struct Phase {
    float start;
    float end;
    float v0;
    float a;
    float Speed(float t) const { return v0 + a * (t - start); }
};

// Advances over [u, u + f] through the phases, splitting the frame at phase boundaries.
float Advance(const Phase* phases, int count, float p, float& v, float u, float T, float f) {
    if (u >= T) {
        v = 0.0f;
        return p;
    }
    // Cutting the frame at T prevents overshoot: with T = 1, u = 0.9 and f = 0.3, only 0.1 is
    // integrated.
    const float stop = std::min(u + f, T);
    float t = u;
    for (int i = 0; i < count && t < stop; ++i) {
        const Phase& phase = phases[i];
        if (t >= phase.end)
            continue;
        const float until = std::min(stop, phase.end);
        const float step = until - t;
        const float speed = phase.Speed(t);
        // This is exact for constant acceleration, so apart from rounding the distance does not
        // depend on the frame rate.
        p += speed * step + phase.a * step * step / 2.0f;
        v = phase.Speed(until);
        t = until;
    }
    if (stop >= T)
        v = 0.0f;
    return p;
}

} // namespace

float AerobaticsUtils::SmoothDamp(float d, float p, float& v, float u, float T, float f) {
    const float h = T / 2.0f;
    // Each half covers d / 2 = a·h² / 2. With d = 8 and T = 4, h is 2, a is 2 and the peak speed
    // is 4.
    const float a = d / (h * h);
    const Phase phases[] = {{0.0f, h, 0.0f, a}, {h, T, a * h, -a}};
    return Advance(phases, 2, p, v, u, T, f);
}

float AerobaticsUtils::SmoothDampWithInitV(float d, float p, float& v, float u, float T, float proTime, float proInitV,
                                           float f) {
    const float first = T * proTime;
    // Solves for the peak that makes the area d. With d = 6, T = 2 and both ratios 0.5, the peak
    // is 12 / 2.5 = 4.8, and the phases cover 3.6 and 2.4.
    const float peak = 2.0f * d / (T + T * proTime * proInitV);
    const float startSpeed = proInitV * peak;
    // A proTime of 0 leaves this phase without length; the test avoids dividing by zero, and
    // Advance skips the phase.
    const float up = first > 0.0f ? (peak - startSpeed) / first : 0.0f;
    const float rest = T - first;
    const float down = rest > 0.0f ? -peak / rest : 0.0f;
    const Phase phases[] = {{0.0f, first, startSpeed, up}, {first, T, peak, down}};
    return Advance(phases, 2, p, v, u, T, f);
}

float AerobaticsUtils::LerpDamp(float d, float p, float& v, float u, float T, float f) {
    const float a = 2.0f * d / (T * T);
    const Phase phases[] = {{0.0f, T, a * T, -a}};
    return Advance(phases, 1, p, v, u, T, f);
}

float AerobaticsUtils::LerpUp(float d, float p, float& v, float u, float T, float f) {
    const float a = 2.0f * d / (T * T);
    // Speed climbs to a·T, yet Advance reports zero once T is reached.
    const Phase phases[] = {{0.0f, T, 0.0f, a}};
    return Advance(phases, 1, p, v, u, T, f);
}

float AerobaticsUtils::SmoothDamp(float d, float p, float& v, float u, float T) {
    return SmoothDamp(d, p, v, u, T, engine::Time::DeltaTime());
}
float AerobaticsUtils::SmoothDampWithInitV(float d, float p, float& v, float u, float T, float proTime,
                                           float proInitV) {
    return SmoothDampWithInitV(d, p, v, u, T, proTime, proInitV, engine::Time::DeltaTime());
}
float AerobaticsUtils::LerpDamp(float d, float p, float& v, float u, float T) {
    return LerpDamp(d, p, v, u, T, engine::Time::DeltaTime());
}
float AerobaticsUtils::LerpUp(float d, float p, float& v, float u, float T) {
    return LerpUp(d, p, v, u, T, engine::Time::DeltaTime());
}

} // namespace Zarn
