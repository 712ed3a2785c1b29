/*
 * Checks that tasks resume on the main thread, keep the memory of their owner while they wait, and
 * deliver errors to somebody. The tests hold the sending end of a task, start a coroutine that
 * waits on it and then set the result, from the main thread or from a worker. Work posted directly
 * to the main thread is covered in the last test.
 */
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/task.h"

#include <string>
#include <thread>

using namespace engine;

namespace {

class Requester : public Component {
public:
    std::string name = "hangar";
    int result = 0;

    /// Takes its reply by value; touches its own members after the wait.
    Task<int> Fetch(Task<int> reply) {
        const int value = co_await reply;
        // The "hangar" string has 6 characters, so a reply of 5 gives the 11 the test expects. A
        // wrong number would mean the member was read after its memory had gone.
        result = value + static_cast<int>(name.size()); // valid memory even once destroyed
        co_return result;
    }
};

Task<int> Add(Task<int> a, Task<int> b) {
    co_return co_await a + co_await b;
}

Task<void> Fail(Task<int> reply) {
    co_await reply;
    throw InvalidOperationError("reply rejected");
}

} // namespace

class TaskTest : public SceneTest {};

TEST_F(TaskTest, ResumesAfterItsOwnerWasDestroyed) {
    GameObject& object = GameObject::Create("Requester");
    auto& requester = object.AddComponent<Requester>();
    TaskSource<int> reply;
    Task<int> task = requester.Fetch(reply.GetTask());
    Object::Destroy(&object);
    Frames(2); // destroyed, but its memory is pinned by the pending task
    EXPECT_FALSE(Ref<Requester>(&requester));
    // Set on the main thread, the result carries the waiting coroutine on to its end inside this
    // call, which is why the task is done with no frame in between.
    reply.SetResult(5);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 11);
    Frame(); // now it is freed
}

TEST_F(TaskTest, AwaitsChainAndCompleteFromAnotherThread) {
    TaskSource<int> a;
    TaskSource<int> b;
    Task<int> sum = Add(a.GetTask(), b.GetTask());
    a.SetResult(2);
    std::thread worker([&] { b.SetResult(3); });
    // Joined first, so the result is certainly set when the sum is checked and found still waiting
    // for a frame.
    worker.join();
    EXPECT_FALSE(sum.IsDone()); // the rest runs on the main thread
    Frame();
    ASSERT_TRUE(sum.IsDone());
    EXPECT_EQ(sum.Result(), 5);
    EXPECT_EQ(Task<int>::FromResult(4).Result(), 4);
}

TEST_F(TaskTest, ExceptionsReachTheAwaiterOrTheLog) {
    LogCapture capture;
    TaskSource<int> reply;
    Task<void> failing = Fail(reply.GetTask());
    int continued = 0;
    // The callback throws as well. That error must end up in the log and not come out of SetResult
    // below.
    failing.Then([&](Task<void> done) {
        ++continued;
        EXPECT_TRUE(done.IsFaulted());
        throw ArgumentError("continuation broke");
    });
    reply.SetResult(1);
    EXPECT_EQ(continued, 1);
    // Asking for the result of a failed task throws the stored error again.
    EXPECT_THROW(failing.Result(), InvalidOperationError);
    EXPECT_TRUE(capture.Has(LogLevel::Exception, "continuation broke"));
    {
        TaskSource<int> unobserved;
        // The returned task is dropped at once, so nobody can ask for its error, and the log is
        // the only place left for it.
        Fail(unobserved.GetTask());
        unobserved.SetResult(1);
    }
    EXPECT_TRUE(capture.Has(LogLevel::Exception, "reply rejected"));
}

TEST_F(TaskTest, PostedWorkRunsInTheFrameAndSurvivesAThrow) {
    LogCapture capture;
    int ran = 0;
    std::thread worker([&] {
        // Posted first, so the second post shows that one failing piece of work does not stop
        // those behind it.
        MainThread::Post([] { throw ArgumentError("bad post"); });
        MainThread::Post([&] { ++ran; });
    });
    worker.join();
    EXPECT_EQ(ran, 0);
    Frame();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(capture.Has(LogLevel::Exception, "bad post"));
}
