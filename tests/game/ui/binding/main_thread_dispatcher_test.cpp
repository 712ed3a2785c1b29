/*
 * Checks that a call dispatched on the main thread has run by the time the dispatch returns, while
 * calls from a worker wait for the next frame and then run in the order they were queued.
 */
#include "engine/base/log.h"
#include "engine/scene/scene_fixture.h"
#include "game/ui/binding/main_thread_dispatcher.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace Zarn::testing {
namespace {

class DispatcherTest : public SceneTest {};

TEST_F(DispatcherTest, TheMainThreadRunsAtOnceAndOtherThreadsQueueInOrder) {
    std::vector<int> ran;
    MainThreadDispatcher::DispatchToMainThread(ThreadDispatchDelegate([&] { ran.push_back(0); }), true);
    EXPECT_EQ(ran, std::vector<int>{0});
    engine::LogCapture log;
    std::thread worker([&] {
        MainThreadDispatcher::DispatchToMainThread(ThreadDispatchDelegate([&] { ran.push_back(1); }), true);
        // The failing call sits between 1 and 2, so a 2 in the result proves that the queue went
        // on after the exception.
        MainThreadDispatcher::DispatchToMainThread(
            ThreadDispatchDelegate([] { throw std::runtime_error("queued call failed"); }), true);
        MainThreadDispatcher::DispatchToMainThread(
            ThreadDispatchDelegateArg([&](engine::Value value) { ran.push_back(value.Get<int>()); }), engine::Value(2),
            true);
    });
    // The vector has no lock, so the worker must have ended before this thread reads it.
    worker.join();
    EXPECT_EQ(ran.size(), 1u) << "nothing runs on the worker";
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2})) << "a failing call does not stop the ones after it";
    EXPECT_TRUE(log.Has(engine::LogLevel::Exception, "queued call failed"));
    Frame();
    EXPECT_EQ(ran.size(), 3u) << "each call runs once";
}

} // namespace
} // namespace Zarn::testing
