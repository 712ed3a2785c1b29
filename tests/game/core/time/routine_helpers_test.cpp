/*
 * Covers the small time helpers: shared waits, a real-time wait that a routine or a script can
 * step, a frame-stepped real-time reading, a new task record and the per-frame event of GameEnv.
 * Scene tests move time by Frame and Frames, so each wait is measured against known deltas.
 * Yielders keeps static state, so its test clears the stored waits first and turns sharing on
 * again at the end.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/script/script_state.h"
#include "game/core/time/async_task.h"
#include "game/core/time/game_env.h"
#include "game/core/time/real_time.h"
#include "game/core/time/time_watcher.h"
#include "game/core/time/yielders.h"

#include "engine/scene/scene_fixture.h"

#include <vector>

namespace Zarn {
namespace {

TEST(Yielders, DurationsWithinAHundredthShareOneWait) {
    Yielders::ClearWaitForSeconds();
    EXPECT_EQ(Yielders::GetWaitForSeconds(0.5f).seconds, 0.5f);
    // 0.505 is within 0.01 of the stored 0.5 and gets that wait, so it waits 0.5 s. 0.52 is 0.02
    // away and gets its own. With sharing off, the exact duration comes back.
    EXPECT_EQ(Yielders::GetWaitForSeconds(0.505f).seconds, 0.5f);
    EXPECT_EQ(Yielders::GetWaitForSeconds(0.52f).seconds, 0.52f);
    Yielders::Enabled = false;
    EXPECT_EQ(Yielders::GetWaitForSeconds(0.505f).seconds, 0.505f);
    Yielders::Enabled = true;
}

/// Waits on one real-time wait twice, noting the real time after each.
class Waiter : public engine::Component {
public:
    std::vector<double> ends;
    // One object serves both awaits, so it has to start its time anew on the second; otherwise the
    // second would end at once.
    MyWaitForSecondsRealtime wait{2.0f};

    engine::Routine Twice() {
        co_await wait;
        ends.push_back(engine::Time::RealTimeSinceStartup());
        co_await wait;
        ends.push_back(engine::Time::RealTimeSinceStartup());
    }
};

class RoutineHelpers : public SceneTest {};

// A script steps a real-time wait itself: it holds for its time from the first step, then lets go.
TEST_F(RoutineHelpers, AScriptStepsAWaitItHolds) {
    engine::ScriptState script;
    // Both names are script globals, so the later Run calls on the same state step the same wait.
    script.Run("wait = host.new('Zarn::MyWaitForSecondsRealtime', 1.0) Steps = host.type('Zarn::IEnumeratorExtend')");
    const auto step = [&] { return script.Run("return Steps.MoveNextByLua(wait)"); };
    EXPECT_EQ(step(), engine::Value(true));
    // The time runs from the first step above: 0.8 s later the 1 s wait still holds, and at 1.1 s
    // it lets go.
    Frames(8, 0.1);
    EXPECT_EQ(step(), engine::Value(true));
    Frames(3, 0.1);
    EXPECT_EQ(step(), engine::Value(false));
    EXPECT_EQ(script.Run("return Steps.GetCurrenByLua(wait)"), engine::Value());
}

TEST_F(RoutineHelpers, ARealTimeWaitCanBeAwaitedAgain) {
    engine::Time::SetTimeScale(0.00001f);
    Waiter& waiter = engine::GameObject::Create("Waiter").AddComponent<Waiter>();
    const double start = engine::Time::RealTimeSinceStartup();
    waiter.StartRoutine(waiter.Twice());
    // 5 s of frames hold both 2 s waits. A wait can end only on a frame, so it may overshoot by up
    // to 0.1 s, which the tolerance of 0.15 allows for.
    Frames(50, 0.1);
    ASSERT_EQ(waiter.ends.size(), 2u);
    EXPECT_NEAR(waiter.ends[0] - start, 2.0, 0.15);
    EXPECT_NEAR(waiter.ends[1] - waiter.ends[0], 2.0, 0.15);
}

TEST_F(RoutineHelpers, RealTimeMovesInFrameStepsWithAClampedDelta) {
    const double first = RealTime::time();
    EXPECT_TRUE(engine::GameObject::Find("_RealTime"));
    // Moves the clock without a frame. The reading stays put, and the half second shows up in the
    // next frame's delta: 0.5 + 0.1 = 0.6.
    clock.Advance(0.5);
    EXPECT_EQ(RealTime::time(), first) << "read in frame steps";
    Frame(0.1);
    EXPECT_NEAR(RealTime::deltaTime(), 0.6, 1e-6);
    Frame(5.0);
    EXPECT_EQ(RealTime::deltaTime(), 1.0f) << "a stall counts as one second";
}

TEST(AsyncTask, AFreshRecord) {
    const AsyncTask task;
    EXPECT_EQ(task.AsyncTaskState, AsyncTaskState::None);
    EXPECT_EQ(task.ReceivedBytes, 0);
    EXPECT_EQ(task.BufferRead.size(), AsyncTask::BufferSize);
    EXPECT_GT(task.StartTime, 0);
}

class GameEnvTest : public SceneTest {};

class Subscriber : public engine::Component {
public:
    // Static, so the count can still be read after the component is destroyed.
    static inline int updates = 0;
    void OnUpdate() { ++updates; }
};

TEST_F(GameEnvTest, RaisesItsUpdateEventEveryFrameAndMarksItsObject) {
    engine::GameObject& object = engine::GameObject::Create("GameEnv");
    GameEnv& env = object.AddComponent<GameEnv>();
    std::vector<int> order;
    env.updateEvt += [&] { order.push_back(1); };
    env.updateEvt += [&] { order.push_back(2); };
    Subscriber& subscriber = engine::GameObject::Create("Page").AddComponent<Subscriber>();
    // Bound to the component and its method rather than to a lambda, so the event can tell when
    // the listener's object is gone.
    env.updateEvt += {&subscriber, &Subscriber::OnUpdate};
    Frames(2);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(Subscriber::updates, 2);
    EXPECT_NE(object.GetComponent<TimeWatcher>(), nullptr);

    engine::Object::DestroyImmediate(&subscriber.GetGameObject());
    Frames(2);
    EXPECT_EQ(Subscriber::updates, 2) << "a listener whose object is gone is harmless";
    EXPECT_FALSE(GameEnv::IsInGarage());
}

} // namespace
} // namespace Zarn
