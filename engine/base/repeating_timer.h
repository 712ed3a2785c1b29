#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace engine {

/// A repeating timer that fires on a worker thread of its own: the first tick one interval after
/// `Start`, then one every interval until `Stop`. `Start` after `Stop` resumes it with a fresh
/// interval. Ticks never overlap, and none runs once `Stop` or the destructor has returned; a tick
/// may itself call `Stop` (it then ends after that tick).
class RepeatingTimer {
public:
    RepeatingTimer(std::chrono::milliseconds interval, std::function<void()> tick);
    ~RepeatingTimer();
    RepeatingTimer(const RepeatingTimer&) = delete;
    RepeatingTimer& operator=(const RepeatingTimer&) = delete;

    void Start();
    void Stop();
    bool Running() const;

private:
    struct Impl;
    std::shared_ptr<Impl> _impl;
};

} // namespace engine
