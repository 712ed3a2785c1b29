/*
 * Runs delayed calls through two queues, frame by frame, on the fixture's controlled clock.
 * Invoker hands out ids, knows groups and can wait on game time, real time or a condition;
 * RealTimeInvoker is used through static calls and cancels by the action itself. Callbacks append
 * their names to a shared list, so its contents show which calls ran, how often and in what order.
 * Nothing delayed runs until a frame passes, unless a test asks for it at once.
 */
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/core/time/invoker.h"
#include "game/core/time/real_time_invoker.h"

#include "engine/scene/scene_fixture.h"

#include <string>
#include <vector>

namespace Zarn {
namespace {

using Calls = std::vector<std::string>;

class InvokerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        invoker = Invoker::Inst();
        Frame(); // the first frame has no delta of its own
    }
    // The callback holds a copy of the name but a bare pointer to the fixture, so it must not run
    // after the test ends.
    Invoker::Callback Note(std::string name) {
        return [this, name] { calls.push_back(name); };
    }

    Invoker* invoker = nullptr;
    Calls calls;
};

// One counter serves all three kinds of call. The 60 frames cover 6 seconds, enough for "a" to
// run, yet its id is not handed out again: the next call gets 4.
TEST_F(InvokerTest, IdsStartAtTwoAndGrow) {
    EXPECT_EQ(invoker->GetName(), "Invoker");
    EXPECT_EQ(invoker->InvokeDelay(Note("a"), 1.0f, 0), 2);
    EXPECT_EQ(invoker->InvokeEventWhile(Note("b"), [] { return false; }, 0), 3);
    Frames(60, 0.1);
    EXPECT_EQ(invoker->InvokeDelayRealTime(Note("c"), 1.0f, 0), 4);
}

TEST_F(InvokerTest, GameDelayStopsWhilePausedRealDelayDoesNot) {
    // At this scale the 11.2 real seconds below add only about 0.0001 s of game time, far short of
    // the 1 s delay.
    engine::Time::SetTimeScale(0.00001f);
    invoker->InvokeDelay(Note("game"), 1.0f, 0);
    invoker->InvokeDelayRealTime(Note("real"), 1.0f, 0);
    // 0.9 s, then 1.2 s: the checks stay clear of exactly 1.0 s, where rounding of the summed
    // deltas could decide the result.
    Frames(9, 0.1);
    EXPECT_TRUE(calls.empty());
    Frames(3, 0.1);
    EXPECT_EQ(calls, Calls{"real"});
    Frames(100, 0.1);
    EXPECT_EQ(calls, Calls{"real"});
}

TEST_F(InvokerTest, ADelayOfZeroWaitsForALaterFrame) {
    invoker->InvokeDelay(Note("zero"), 0.0f, 0);
    EXPECT_TRUE(calls.empty());
    Frame();
    EXPECT_EQ(calls, Calls{"zero"});
}

TEST_F(InvokerTest, CancelAndImmediateRunAnswerWhetherACallWasPending) {
    const int ran = invoker->InvokeEventWhile(Note("ran"), [] { return true; }, 0);
    Frame();
    // A call that has run is no longer pending, so its old id answers false to both requests.
    EXPECT_FALSE(invoker->CancelInvokeEvent(ran));
    EXPECT_FALSE(invoker->ImmediatelyInvokeEvent(ran));

    const int pending = invoker->InvokeDelay(Note("cancelled"), 0.0f, 0);
    EXPECT_TRUE(invoker->CancelInvokeEvent(pending));
    Frames(3);
    EXPECT_EQ(calls, Calls{"ran"});

    // The callback runs inside ImmediatelyInvokeEvent, without waiting out its 100 seconds, and is
    // not run again by later frames.
    const int now = invoker->InvokeDelay(Note("now"), 100.0f, 0);
    EXPECT_TRUE(invoker->ImmediatelyInvokeEvent(now));
    Frames(3);
    EXPECT_EQ(calls, (Calls{"ran", "now"}));
}

TEST_F(InvokerTest, GroupsRunOrCancelTogether) {
    invoker->InvokeDelay(Note("g1 a"), 100.0f, 1);
    invoker->InvokeDelay(Note("g2"), 100.0f, 2);
    invoker->InvokeDelay(Note("g1 b"), 100.0f, 1);
    // Members run in the order they were added, passing over the group 2 call between them. The
    // group is then empty and answers false, just like group 7, which never had a call.
    EXPECT_TRUE(invoker->ImmediatelyInvokeEventByGroupId(1));
    EXPECT_EQ(calls, (Calls{"g1 a", "g1 b"}));
    EXPECT_FALSE(invoker->ImmediatelyInvokeEventByGroupId(1));
    EXPECT_FALSE(invoker->ImmediatelyInvokeEventByGroupId(7));
    EXPECT_TRUE(invoker->CancelInvokeEventByGroupId(2));
    EXPECT_FALSE(invoker->CancelInvokeEventByGroupId(2));
}

TEST_F(InvokerTest, ACallQueuedByACallbackRunsInTheSamePassWhenItsConditionHolds) {
    invoker->InvokeEventWhile(
        [this] {
            calls.push_back("first");
            // The pass also reaches entries added while it is under way, so one frame is enough
            // for both.
            invoker->InvokeEventWhile(Note("queued"), [] { return true; }, 0);
        },
        [] { return true; }, 0);
    Frame();
    EXPECT_EQ(calls, (Calls{"first", "queued"}));
}

TEST_F(InvokerTest, AFailingCallIsLoggedAndDroppedAndTheOthersRun) {
    invoker->InvokeEventWhile(Note("never"), nullptr, 0); // no condition: fails on its first test
    invoker->InvokeEventWhile([] { throw engine::ArgumentError("callback failed"); }, [] { return true; }, 0);
    invoker->InvokeEventWhile(Note("after"), [] { return true; }, 0);
    engine::LogCapture log;
    Frames(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "callback failed"), 1);
    // Two exceptions in all over three frames: one from the missing condition, one from the
    // throwing callback. A failed entry that stayed queued would log again each frame.
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 2);
    EXPECT_EQ(calls, Calls{"after"});
}

TEST_F(InvokerTest, ClearInsideACallbackEndsThePass) {
    invoker->InvokeEventWhile(
        [this] {
            calls.push_back("clear");
            // The queue is emptied while the pass is walking it. "dropped" is due in this same
            // frame but must not run, now or in the next one.
            Invoker::Clear();
        },
        [] { return true; }, 0);
    invoker->InvokeEventWhile(Note("dropped"), [] { return true; }, 0);
    Frames(2);
    EXPECT_EQ(calls, Calls{"clear"});
}

// Inherits the set-up, the name list and Note; the invoker pointer goes unused here.
class RealTimeInvokerTest : public InvokerTest {};

TEST_F(RealTimeInvokerTest, RunsWhenRealTimeIsDueEvenWhilePaused) {
    engine::Time::SetTimeScale(0.00001f);
    RealTimeInvoker::InvokeDelay(Note("later"), 0.5f);
    // A negative delay counts as already due, so "next" runs on the first frame, ahead of "later",
    // which was queued before it but is due at 0.5 s.
    RealTimeInvoker::InvokeDelay(Note("next"), -3.0f);
    EXPECT_TRUE(engine::GameObject::Find("_RealTimeInvoker"));
    Frame(0.1);
    EXPECT_EQ(calls, Calls{"next"});
    Frames(4, 0.1);
    EXPECT_EQ(calls, (Calls{"next", "later"}));
}

TEST_F(RealTimeInvokerTest, AFailingActionIsLoggedAndDroppedAndTheOthersRun) {
    RealTimeInvoker::InvokeDelay([] { throw engine::ArgumentError("action failed"); }, 0.0f);
    RealTimeInvoker::InvokeDelay(Note("after"), 0.0f);
    engine::LogCapture log;
    Frames(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "action failed"), 1);
    EXPECT_EQ(calls, Calls{"after"});
}

TEST_F(RealTimeInvokerTest, CancelAndCancellingOthersMidPass) {
    // Kept in variables because CancelInvoke finds an entry by its action: the copy captured by
    // the first callback still matches the copy in the queue.
    const RealTimeInvoker::Action second = Note("second");
    const RealTimeInvoker::Action third = Note("third");
    // Runs first and removes an entry further on in the same pass. "second", between the two, must
    // still run.
    RealTimeInvoker::InvokeDelay([third] { RealTimeInvoker::CancelInvoke(third); }, 0.0f);
    RealTimeInvoker::InvokeDelay(second, 0.0f);
    RealTimeInvoker::InvokeDelay(third, 0.0f);
    Frames(2);
    EXPECT_EQ(calls, Calls{"second"});
}

TEST_F(RealTimeInvokerTest, ASceneLoadDropsWhatIsPending) {
    engine::SceneManager::Register("RealTimeNext", [](engine::Scene) {});
    RealTimeInvoker::InvokeDelay(Note("dropped"), 0.5f);
    engine::SceneManager::LoadScene("RealTimeNext");
    // One second of frames, twice the delay, shows the call is gone and not just late. The queue
    // must still accept new calls after the load.
    Frames(10, 0.1);
    EXPECT_TRUE(calls.empty());
    RealTimeInvoker::InvokeDelay(Note("fresh"), 0.0f);
    Frame();
    EXPECT_EQ(calls, Calls{"fresh"});
}

} // namespace
} // namespace Zarn
