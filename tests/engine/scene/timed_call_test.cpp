/*
 * Checks that delayed and repeating calls, the time scale and fixed steps all follow game time,
 * while real time follows the clock. The fixture's manual clock makes the sums exact: a test runs
 * a number of frames of known length and compares counters with the time that should have passed.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/time.h"

using namespace engine;

namespace {

class Timer : public Component {};

} // namespace

class TimedCallTest : public SceneTest {};

TEST_F(TimedCallTest, RunsCancelsAndRepeats) {
    auto& timer = GameObject::Create("Timer").AddComponent<Timer>();
    int once = 0, repeated = 0, cancelled = 0;
    timer.Invoke("Once", 0.25f, [&] { ++once; });
    timer.InvokeRepeating("InvokePerSec", 1.0f, 1.0f, [&] { ++repeated; });
    timer.Invoke("Cancelled", 0.1f, [&] { ++cancelled; });
    EXPECT_TRUE(timer.IsInvoking("Cancelled"));
    timer.CancelInvoke("Cancelled");
    EXPECT_FALSE(timer.IsInvoking("Cancelled"));
    Frame();         // no time yet
    // The single call is due at 0.25 s and the repeating one at 1, 2 and 3 s, so they have run
    // once and three times by 3.5 s.
    Frames(35, 0.1); // 3.5 seconds of game time
    EXPECT_EQ(once, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(repeated, 3);
    EXPECT_FALSE(timer.IsInvoking("Once"));
    // Asked without a name, this tells whether any call is still waiting; the repeating one is.
    // CancelInvoke without a name likewise drops them all.
    EXPECT_TRUE(timer.IsInvoking());
    timer.CancelInvoke();
    Frames(20, 0.1);
    EXPECT_EQ(repeated, 3);
    EXPECT_FALSE(timer.IsInvoking());
}

TEST_F(TimedCallTest, PauseScaleStopsGameTimeButNotRealTime) {
    auto& timer = GameObject::Create("Timer").AddComponent<Timer>();
    int fired = 0;
    // Uses up the first frame, which counts no time, so that the frames measured below count in
    // full.
    Frame();
    Time::SetTimeScale(0.00001f);
    timer.Invoke("Delay", 1.0f, [&] { ++fired; });
    const double realBefore = Time::RealTimeSinceStartup();
    Frames(30, 0.1);
    // Thirty frames of 0.1 s at this scale make only 0.00003 s of game time, far from the 1 s
    // delay.
    EXPECT_EQ(fired, 0);
    EXPECT_GT(Time::GameTime(), 0.0); // creeps, never stops dead
    EXPECT_LT(Time::GameTime(), 0.001);
    EXPECT_NEAR(Time::RealTimeSinceStartup() - realBefore, 3.0, 1e-6);
    clock.Advance(0.5); // real time is read from the clock, mid-frame too
    EXPECT_NEAR(Time::RealTimeSinceStartup() - realBefore, 3.5, 1e-6);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 0.1, 1e-6);
    Time::SetTimeScale(1.0f);
    // Eleven frames give 1.1 s, enough to pass the delay without depending on rounding at exactly
    // 1 s.
    Frames(11, 0.1);
    EXPECT_EQ(fired, 1);
    EXPECT_THROW(Time::SetTimeScale(-1.0f), ArgumentError);
}

TEST_F(TimedCallTest, FixedStepsFollowScaledTime) {
    struct Physics : Component {
        int steps = 0;
        void OnFixedStep() override { ++steps; }
    };
    auto& physics = GameObject::Create("Physics").AddComponent<Physics>();
    Frame();
    Frames(10, 0.1); // 1 s at 0.02 s per step
    EXPECT_EQ(physics.steps, 50);
    Time::SetTimeScale(0.5f);
    // At half scale the same ten frames bring 0.5 s of game time, so 25 steps are added to the 50.
    Frames(10, 0.1);
    EXPECT_EQ(physics.steps, 75);
}
