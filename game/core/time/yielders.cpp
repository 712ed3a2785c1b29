/*
 * Hands out the waits that routines suspend on and counts each request. Timed waits come from one
 * table shared by all callers, which gains an entry for each duration without a close neighbour
 * and shrinks only when cleared.
 */
#include "game/core/time/yielders.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

namespace {
constexpr std::size_t kInitialCapacity = 100;
}

bool Yielders::FloatComparer::operator()(float a, float b) const {
    return std::fabs(a - b) <= kTolerance;
}

std::vector<engine::WaitForSeconds>& Yielders::WaitForSecondsYielders() {
    static std::vector<engine::WaitForSeconds> waits = [] {
        std::vector<engine::WaitForSeconds> made;
        made.reserve(kInitialCapacity);
        return made;
    }();
    return waits;
}

engine::WaitForEndOfFrame Yielders::EndOfFrame() {
    ++InternalCounter;
    return {};
}

engine::WaitForFixedStep Yielders::PhysicsStep() {
    ++InternalCounter;
    return {};
}

engine::WaitForSeconds Yielders::GetWaitForSeconds(float seconds) {
    ++InternalCounter;
    // With sharing off, the exact duration is returned and the table is neither read nor extended.
    if (!Enabled)
        return {seconds};
    auto& waits = WaitForSecondsYielders();
    const auto found = std::find_if(waits.begin(), waits.end(), [&](const engine::WaitForSeconds& wait) {
        return FloatComparer{}(wait.seconds, seconds);
    });
    // The earliest match wins, not the nearest: with 0.5 and 0.515 stored, 0.508 gets 0.5.
    if (found != waits.end())
        return *found;
    waits.push_back({seconds});
    return waits.back();
}

MyWaitForSecondsRealtime Yielders::GetWaitForSecondsRealtime(float seconds) {
    ++InternalCounter;
    return MyWaitForSecondsRealtime(seconds);
}

void Yielders::ClearWaitForSeconds() {
    WaitForSecondsYielders().clear();
}

} // namespace Zarn
