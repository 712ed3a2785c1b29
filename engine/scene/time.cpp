/*
 * Answers time queries from the state that the one `Runtime` holds, so nothing is kept here.
 * Inside a fixed step the delta and game time switch to their fixed counterparts; the other
 * getters don't look at that flag. The two setters check their argument before they store it.
 */
#include "engine/scene/time.h"

#include "engine/base/errors.h"
#include "engine/scene/runtime.h"

#include <cmath>

namespace engine {

namespace {

TimeState& State() {
    return Runtime::Get().Time();
}

} // namespace

float Time::DeltaTime() {
    const TimeState& time = State();
    return time.inFixedStep ? time.fixedDelta : time.delta;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDelta;
}
float Time::SmoothDeltaTime() {
    return State().smoothDelta;
}
void Time::SetMaximumDeltaTime(float seconds) {
    // Written as a negation so that NaN fails as well as zero and negatives; infinity is left to
    // `isfinite`.
    if (!(seconds > 0.0f) || !std::isfinite(seconds))
        throw ArgumentError("The maximum frame time must be a positive number of seconds.");
    State().maximumDelta = seconds;
}

double Time::GameTime() {
    const TimeState& time = State();
    return time.inFixedStep ? time.fixedTime : time.gameTime;
}
double Time::UnscaledTime() {
    return State().unscaledTime;
}

double Time::RealTimeSinceStartup() {
    Runtime& runtime = Runtime::Get();
    return runtime.GetClock().Now() - runtime.Time().startReal;
}

std::int64_t Time::FrameCount() {
    return State().frameCount;
}
float Time::TimeScale() {
    return State().scale;
}

void Time::SetTimeScale(float scale) {
    // Zero passes here, unlike in `SetMaximumDeltaTime`.
    if (!(scale >= 0.0f) || !std::isfinite(scale))
        throw ArgumentError("The time scale must be a finite number of at least 0.");
    State().scale = scale;
}

} // namespace engine
