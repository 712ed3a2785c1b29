#pragma once

#include <chrono>

namespace engine {

/// Where the frame loop and `Time` read the passing of real time. It is injected so that a run can
/// be repeated: the game uses `RealClock`, tests and walks a `ManualClock` they advance.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since an arbitrary start; never goes back.
    virtual double Now() const = 0;
};

/// The process's monotonic clock.
class RealClock final : public Clock {
public:
    double Now() const override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// A clock that moves only when told.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double start = 0.0) : _now(start) {}
    double Now() const override { return _now; }
    void Advance(double seconds) { _now += seconds; }
    void Set(double now) { _now = now; }

private:
    double _now;
};

} // namespace engine
