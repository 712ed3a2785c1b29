/*
 * Checks that coroutines started on a component resume at the right point of a frame and end with
 * their owner. One component offers several routines that write to its log at each step, and the
 * tests advance the clock and compare that log. Covered are waits for frames, game time, real
 * time, conditions, nested routines and tasks, and also stopping, destruction from inside and
 * exceptions.
 */
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/time.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class Runner : public Component {
public:
    std::vector<std::string> log;
    bool flag = false;
    // Lets the test decide when Steps gets past its task wait.
    TaskSource<int> source;

    Routine Steps() {
        log.push_back("start");
        co_await NextFrame{};
        log.push_back("frame " + std::to_string(Time::FrameCount()));
        co_await WaitForSeconds{0.5f};
        log.push_back("seconds");
        co_await WaitUntil{[this] { return flag; }};
        log.push_back("until");
        // Waiting on another routine runs it up to its own first wait at once, so "child" is
        // logged in the same frame as "until". Steps goes on only when the child has finished.
        co_await Child();
        log.push_back("child done");
        const int value = co_await source.GetTask();
        log.push_back("task " + std::to_string(value));
        co_await WaitForEndOfFrame{};
        log.push_back("end of frame");
    }
    Routine Child() {
        log.push_back("child");
        co_await NextFrame{};
        log.push_back("child resumed");
    }
    Routine Forever() {
        for (;;) {
            log.push_back("tick");
            co_await NextFrame{};
        }
    }
    Routine DestroysItself() {
        co_await NextFrame{};
        // The lines after this still write to the component, so its memory has to outlast the
        // call. The routine runs on as far as its next wait.
        DestroyImmediate(&GetGameObject());
        log.push_back("after destroy");
        co_await NextFrame{};
        log.push_back("never");
    }
    Routine Fails() {
        co_await NextFrame{};
        throw ArgumentError("bad waypoint");
    }
    Routine RealTime() {
        co_await WaitForSecondsRealtime{1.0f};
        log.push_back("real");
    }

protected:
    void OnEndOfFrame() override { log.push_back("hook end"); }
};

} // namespace

class RoutineTest : public SceneTest {};

TEST_F(RoutineTest, WaitsResumeInTheirPhase) {
    auto& runner = GameObject::Create("Runner").AddComponent<Runner>();
    // The routine runs up to its first wait inside this call, so "start" is there before any
    // frame.
    runner.StartRoutine(runner.Steps());
    EXPECT_EQ(runner.log, (std::vector<std::string>{"start"}));
    Frame();         // frame 1
    Frames(10, 0.1); // half a second of game time passes
    // Set only now, so the routine has been held at WaitUntil since its half second ran out. The
    // next frame logs "until" and "child", and the one after it finishes the child.
    runner.flag = true;
    Frame();
    Frame();
    // The component's own end-of-frame hook writes in each frame. Its entries are taken out so
    // that only the routine's steps are compared.
    runner.log.erase(std::remove(runner.log.begin(), runner.log.end(), "hook end"), runner.log.end());
    EXPECT_EQ(runner.log, (std::vector<std::string>{"start", "frame 1", "seconds", "until", "child", "child resumed",
                                                    "child done"}));
    // The log is cleared after the result is set, yet "task 7" is expected in it: the routine
    // takes up the result in the next frame, not inside this call.
    runner.source.SetResult(7);
    runner.log.clear();
    Frame();
    // The end-of-frame wait resumes after the end-of-frame hooks of the same frame.
    EXPECT_EQ(runner.log, (std::vector<std::string>{"task 7", "hook end", "end of frame"}));
}

TEST_F(RoutineTest, StopsWithItsComponentOrObject) {
    GameObject& object = GameObject::Create("Runner");
    auto& runner = object.AddComponent<Runner>();
    RoutineHandle handle = runner.StartRoutine(runner.Forever());
    Frames(2);
    object.SetActive(false);
    Frames(2);
    EXPECT_FALSE(handle.IsRunning());
    // One tick comes from the start and one from each of the two active frames, 1 + 2 = 3. The
    // frames after the deactivation add none.
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "tick"), 3);
    object.SetActive(true);
    // Turning the object off ended the first routine for good, so a new one is started here.
    handle = runner.StartRoutine(runner.Forever());
    runner.StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    runner.StartRoutine(runner.Forever());
    // Destroys the component alone, with a routine still waiting on it; the object stays.
    Object::Destroy(&runner);
    Frames(3); // the frame is freed with its component; ASan watches
}

TEST_F(RoutineTest, RoutineMayDestroyItsOwnObjectAndExceptionsAreLogged) {
    LogCapture capture;
    auto& runner = GameObject::Create("Runner").AddComponent<Runner>();
    runner.StartRoutine(runner.DestroysItself());
    auto& failing = GameObject::Create("Failing").AddComponent<Runner>();
    failing.StartRoutine(failing.Fails());
    Frames(3);
    EXPECT_TRUE(capture.Has(LogLevel::Exception, "bad waypoint"));
    EXPECT_TRUE(capture.Has(LogLevel::Exception, "Failing"));
}

TEST_F(RoutineTest, RealTimeWaitIgnoresTheTimeScale) {
    auto& runner = GameObject::Create("Runner").AddComponent<Runner>();
    Time::SetTimeScale(0.00001f);
    runner.StartRoutine(runner.RealTime());
    // The clock moves 0.9 s, just short of the wait. The two frames further down bring it to 1.1
    // s, while scaled game time has hardly moved.
    Frames(9, 0.1);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "real"), 0);
    Frames(2, 0.1);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "real"), 1);
}
