/*
 * Measures real time as seconds elapsed since the clock was constructed.
 */
#include "engine/scene/clock.h"

namespace engine {

double RealClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

} // namespace engine
