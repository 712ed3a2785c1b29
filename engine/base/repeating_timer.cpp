#include "engine/base/repeating_timer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

struct RepeatingTimer::Impl {
    std::chrono::milliseconds interval;
    std::function<void()> tick;
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool running = false;
    // Bumped by every Start and Stop, so a thread of an earlier run knows it is over.
    std::uint64_t generation = 0;
    std::thread worker;

    void Run(std::uint64_t mine) {
        std::unique_lock lock(mutex);
        while (true) {
            const bool stopped = wake.wait_for(lock, interval, [&] { return generation != mine || !running; });
            if (stopped)
                return;
            lock.unlock();
            tick();
            lock.lock();
        }
    }

    // Stops the running thread and waits for it, unless it is the caller.
    void Halt(std::unique_lock<std::mutex>& lock) {
        running = false;
        ++generation;
        wake.notify_all();
        if (!worker.joinable())
            return;
        std::thread old = std::move(worker);
        if (old.get_id() == std::this_thread::get_id()) {
            old.detach();
            return;
        }
        lock.unlock();
        old.join();
        lock.lock();
    }
};

RepeatingTimer::RepeatingTimer(std::chrono::milliseconds interval, std::function<void()> tick)
    : _impl(std::make_shared<Impl>()) {
    _impl->interval = interval;
    _impl->tick = std::move(tick);
}

RepeatingTimer::~RepeatingTimer() {
    Stop();
}

void RepeatingTimer::Start() {
    std::unique_lock lock(_impl->mutex);
    if (_impl->running)
        return;
    _impl->Halt(lock);
    _impl->running = true;
    const std::uint64_t mine = ++_impl->generation;
    // The thread holds the state, so a timer stopped from its own tick can be destroyed safely
    // once that tick returns.
    _impl->worker = std::thread([impl = _impl, mine] { impl->Run(mine); });
}

void RepeatingTimer::Stop() {
    std::unique_lock lock(_impl->mutex);
    _impl->Halt(lock);
}

bool RepeatingTimer::Running() const {
    std::lock_guard lock(_impl->mutex);
    return _impl->running;
}

} // namespace engine
