/*
 * Keeps one process-wide queue of functions that any thread may add to and the frame loop empties.
 * Post appends under the mutex, and RunPending takes the whole batch under it but runs the items
 * unlocked. The hasWork flag lets a frame with nothing posted skip the lock.
 */
#include "engine/scene/main_thread.h"

#include "engine/base/log.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
    std::atomic<bool> hasWork{false};
    std::atomic<std::thread::id> mainThread{std::thread::id{}};
};

Queue& TheQueue() {
    // Never deleted, so threads still posting while static objects are destroyed find a valid
    // queue.
    static auto* queue = new Queue();
    return *queue;
}

} // namespace

void MainThread::Post(std::function<void()> work) {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.work.push_back(std::move(work));
    queue.hasWork = true;
}

bool MainThread::IsMainThread() {
    Queue& queue = TheQueue();
    // A default id stands for no thread, so the exchange succeeds just while no thread is bound.
    std::thread::id expected{};
    const std::thread::id self = std::this_thread::get_id();
    // The first thread to ask is the main one until an engine binds its own.
    queue.mainThread.compare_exchange_strong(expected, self);
    return queue.mainThread.load() == self;
}

void MainThread::BindToCurrentThread() {
    TheQueue().mainThread = std::this_thread::get_id();
}

int MainThread::RunPending() {
    Queue& queue = TheQueue();
    if (!queue.hasWork.load(std::memory_order_acquire))
        return 0;
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(queue.mutex);
        // An item may itself call Post without deadlocking; what it adds waits for the next call.
        work.swap(queue.work);
        queue.hasWork = false;
    }
    for (auto& item : work) {
        try {
            item();
        } catch (...) {
            Log::CurrentException("work posted to the main thread");
        }
    }
    return static_cast<int>(work.size());
}

void MainThread::Clear() {
    Queue& queue = TheQueue();
    // Declared outside the locked block so that the dropped functions are destroyed after the
    // mutex is released.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(queue.mutex);
        dropped.swap(queue.work);
        queue.hasWork = false;
    }
}

} // namespace engine
