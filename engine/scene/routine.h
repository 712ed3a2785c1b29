#pragma once

#include "engine/scene/task.h"

#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class Component;
class RoutineHandle;
struct RoutineRecord;

/// Waits a routine can `co_await`. Each is checked by the frame loop, never on the spot: even a
/// wait that is already over resumes on a later step.
struct NextFrame {};
/// Seconds of scaled game time; it hardly moves while the game is paused.
struct WaitForSeconds {
    float seconds = 0.0f;
};
/// Seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};
/// Resumes after this frame's end-of-frame hooks.
struct WaitForEndOfFrame {};
/// Resumes after the next fixed step.
struct WaitForFixedStep {};
/// Resumes on the first routine step at which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
};
/// Resumes on the first routine step at which the condition no longer holds.
struct WaitWhile {
    std::function<bool()> condition;
};

/// A wait of one's own: the routine resumes on the first step at which `KeepWaiting` is false.
/// It is awaited by reference, so it must outlive the wait (a member, or a local of the routine).
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool KeepWaiting() = 0;
};

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind : unsigned char {
        Frame,
        GameTime,
        RealTime,
        Until,
        While,
        EndOfFrame,
        FixedStep,
        Custom,
        Routine,
        Task
    };
    Kind kind = Kind::Frame;
    double until = 0.0;
    std::uint64_t fixedStep = 0;
    std::function<bool()> condition;
    CustomYieldInstruction* custom = nullptr;
    std::shared_ptr<RoutineRecord> child;
};

/// A routine: a coroutine that a component runs across frames. Write it as a function (a method of
/// the component, usually) returning `Routine`, and start it with `StartRoutine`; it is stepped by
/// the frame loop right after the frame hooks, and it stops with its component, when the
/// component's object is deactivated, or by `StopRoutine`. Its waits are the types above, another
/// routine (started on the same component, waited until it ends) or a `Task` (whose result the
/// `co_await` gives). An exception ends the routine and is logged.
class Routine {
public:
    class promise_type {
    public:
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(NextFrame) { return Wait(RoutineWait::Kind::Frame); }
        std::suspend_always await_transform(const WaitForSeconds& wait);
        std::suspend_always await_transform(const WaitForSecondsRealtime& wait);
        std::suspend_always await_transform(WaitForEndOfFrame) { return Wait(RoutineWait::Kind::EndOfFrame); }
        std::suspend_always await_transform(WaitForFixedStep);
        std::suspend_always await_transform(WaitUntil wait);
        std::suspend_always await_transform(WaitWhile wait);
        std::suspend_always await_transform(CustomYieldInstruction& wait);
        /// Starts the child on the same component; goes on at once if it ends in its first step.
        struct ChildAwaiter {
            bool ready;
            bool await_ready() const { return ready; }
            void await_suspend(std::coroutine_handle<>) const {}
            void await_resume() const {}
        };
        ChildAwaiter await_transform(Routine child);
        ChildAwaiter await_transform(const RoutineHandle& running);
        template <typename T>
        auto await_transform(Task<T> task) {
            struct Awaiter {
                Task<T> task;
                bool await_ready() const { return task.IsDone(); }
                void await_suspend(std::coroutine_handle<>) const {}
                T await_resume() const { return task.Result(); }
            };
            if (!task.IsDone()) {
                wait = {};
                wait.kind = RoutineWait::Kind::Task;
                wait.condition = [task] { return task.IsDone(); };
            }
            return Awaiter{std::move(task)};
        }

        RoutineWait wait;
        RoutineRecord* record = nullptr;

    private:
        std::suspend_always Wait(RoutineWait::Kind kind) {
            wait = {};
            wait.kind = kind;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(_handle); }
    /// Hands the coroutine over (to the runtime).
    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    void Reset() {
        if (_handle)
            _handle.destroy();
        _handle = {};
    }

    Handle _handle;
};

/// One started routine as the runtime keeps it.
struct RoutineRecord {
    Routine::Handle handle;
    Component* owner = nullptr;
    std::weak_ptr<RoutineRecord> self;
    std::weak_ptr<RoutineRecord> waiter; // a routine waiting for this one to end
    bool running = false;                // inside a resume
    bool finished = false;
    bool stopped = false;
    ~RoutineRecord();
};

/// Names a started routine, to stop it or ask whether it still runs. It does not own it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRecord> record) : _record(std::move(record)) {}

    bool IsRunning() const {
        auto record = _record.lock();
        return record && !record->finished && !record->stopped;
    }
    std::shared_ptr<RoutineRecord> Record() const { return _record.lock(); }

private:
    std::weak_ptr<RoutineRecord> _record;
};

} // namespace engine
