/*
 * Samples real time once per frame and keeps the clamped step from the previous sample, on a scene
 * object made at first use.
 */
#include "game/core/time/real_time.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

#include <algorithm>

namespace Zarn {

namespace {
constexpr double kMaxDelta = 1.0;
}

RealTime& RealTime::Instance() {
    if (RealTime* clock = mInst.Get())
        return *clock;
    engine::GameObject& object = engine::GameObject::Create("_RealTime");
    engine::Object::DontDestroyOnLoad(&object);
    RealTime& clock = object.AddComponent<RealTime>();
    // Without this the first delta would count from start-up.
    clock.mRealTime = engine::Time::RealTimeSinceStartup();
    mInst = clock;
    return clock;
}

double RealTime::time() {
    return Instance().mRealTime;
}

float RealTime::deltaTime() {
    return Instance().mRealDelta;
}

void RealTime::OnFrame() {
    const double now = engine::Time::RealTimeSinceStartup();
    // Taken before `mRealTime` is overwritten; after a 5 s stall the time moves by 5 but the delta
    // is 1.
    mRealDelta = static_cast<float>(std::clamp(now - mRealTime, 0.0, kMaxDelta));
    mRealTime = now;
}

} // namespace Zarn
