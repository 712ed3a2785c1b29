#pragma once

#include "engine/base/errors.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// What awaiting a task that was given up throws (see `TaskSource::Abandon`).
class TaskAbandonedError : public Error {
public:
    using Error::Error;
};

/// Logs an exception that no one observed: a failed task dropped unawaited, or a continuation.
void LogTaskException(std::exception_ptr error, const char* context);

namespace detail {

/// What a task and its awaiters share. Completion may come from any thread; what waits on it is
/// always resumed on the main thread (at once when completion happens there, else posted).
template <typename T>
class TaskState {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    ~TaskState() {
        if (_error && !_observed)
            LogTaskException(_error, "a task that failed and was never awaited");
    }

    bool IsDone() const {
        std::lock_guard lock(_mutex);
        return _done;
    }
    bool IsFaulted() const {
        std::lock_guard lock(_mutex);
        return _done && _error != nullptr;
    }

    void SetValue(Value value) { Complete(std::move(value), nullptr); }
    void SetError(std::exception_ptr error) { Complete(std::nullopt, std::move(error)); }

    /// Gives the task up for good, on the main thread: the coroutines waiting on it are destroyed
    /// where they wait, without resuming (theirs in turn give up their own tasks), and its
    /// continuations are released uncalled. Awaiting it later throws `TaskAbandonedError`; a late
    /// completion is ignored.
    void Abandon() {
        std::vector<std::coroutine_handle<>> waiters;
        std::vector<std::function<void()>> continuations;
        {
            std::lock_guard lock(_mutex);
            if (_done)
                return;
            _done = true;
            _abandoned = true;
            _observed = true;
            _error = std::make_exception_ptr(TaskAbandonedError("The task was abandoned."));
            waiters.swap(_waiters);
            continuations.swap(_continuations);
        }
        continuations.clear();
        for (auto waiter : waiters)
            waiter.destroy();
    }

    /// The value; rethrows the task's exception. Throws `InvalidOperationError` before completion.
    T Get() {
        std::lock_guard lock(_mutex);
        if (!_done)
            throw InvalidOperationError("The task has not completed.");
        _observed = true;
        if (_error)
            std::rethrow_exception(_error);
        if constexpr (!std::is_void_v<T>)
            return *_value;
    }

    /// Resumes `waiter` on completion; false when already complete (the caller goes on itself).
    bool AddWaiter(std::coroutine_handle<> waiter) {
        std::lock_guard lock(_mutex);
        if (_done)
            return false;
        _waiters.push_back(waiter);
        return true;
    }
    void AddContinuation(std::function<void()> continuation) {
        {
            std::lock_guard lock(_mutex);
            if (!_done) {
                _continuations.push_back(std::move(continuation));
                return;
            }
        }
        RunOnMain([c = std::move(continuation)] { RunGuarded(c); });
    }

private:
    void Complete(std::optional<Value> value, std::exception_ptr error) {
        std::vector<std::coroutine_handle<>> waiters;
        std::vector<std::function<void()>> continuations;
        {
            std::lock_guard lock(_mutex);
            if (_abandoned)
                return;
            if (_done)
                throw InvalidOperationError("The task has already completed.");
            _done = true;
            _value = std::move(value);
            _error = std::move(error);
            waiters.swap(_waiters);
            continuations.swap(_continuations);
        }
        for (auto waiter : waiters)
            RunOnMain([waiter] { waiter.resume(); });
        for (auto& continuation : continuations)
            RunOnMain([c = std::move(continuation)] { RunGuarded(c); });
    }
    static void RunOnMain(std::function<void()> work) {
        if (MainThread::IsMainThread())
            work();
        else
            MainThread::Post(std::move(work));
    }
    static void RunGuarded(const std::function<void()>& work) {
        try {
            work();
        } catch (...) {
            LogTaskException(std::current_exception(), "a task continuation");
        }
    }

    mutable std::mutex _mutex;
    bool _done = false;
    bool _abandoned = false;
    bool _observed = false;
    std::optional<Value> _value;
    std::exception_ptr _error;
    std::vector<std::coroutine_handle<>> _waiters;
    std::vector<std::function<void()>> _continuations;
};

template <typename T>
class TaskPromise;
template <typename T>
class TaskPromiseBase;

} // namespace detail

template <typename T = void>
class TaskSource;

/// An asynchronous result, as a C++20 coroutine: a function returning `Task<T>` runs at once up to
/// its first wait, and `co_await` on a task resumes the awaiting coroutine on the main thread once
/// it completes. A task started by a method of a scene object or component keeps that object's
/// memory alive until the task has finished, so it may safely run on after the object was
/// destroyed (check `Object::IsLive(this)` where that matters). Take coroutine parameters by
/// value: a reference would outlive what it names. A task that fails and is never awaited has
/// its exception logged.
template <typename T = void>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    /// A task that has already completed with `value`.
    template <typename U = T>
        requires(!std::is_void_v<U>)
    static Task FromResult(U value);
    /// A task that has already completed (for `Task<void>`).
    static Task Completed();

    bool IsValid() const { return _state != nullptr; }
    bool IsDone() const { return _state && _state->IsDone(); }
    bool IsFaulted() const { return _state && _state->IsFaulted(); }
    /// The result; rethrows the task's exception, throws `InvalidOperationError` if not done.
    T Result() const { return State().Get(); }

    /// Runs `continuation` on the main thread once the task completes (at once if it has). Its
    /// exceptions are caught and logged.
    void Then(std::function<void(Task)> continuation) const {
        State().AddContinuation([task = *this, c = std::move(continuation)] { c(task); });
    }

    bool await_ready() const { return State().IsDone(); }
    bool await_suspend(std::coroutine_handle<> waiter) const { return State().AddWaiter(waiter); }
    T await_resume() const { return State().Get(); }

private:
    friend class detail::TaskPromiseBase<T>;
    friend class TaskSource<T>;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    detail::TaskState<T>& State() const {
        if (!_state)
            throw NullReferenceError("The task is empty.");
        return *_state;
    }

    std::shared_ptr<detail::TaskState<T>> _state;
};

/// Completes a task from outside a coroutine, from any thread: what awaits the task resumes on the
/// main thread.
template <typename T>
class TaskSource {
public:
    TaskSource() : _state(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(_state); }
    template <typename... V>
    void SetResult(V&&... value) {
        if constexpr (std::is_void_v<T>)
            _state->SetValue(std::monostate{});
        else
            _state->SetValue(T(std::forward<V>(value)...));
    }
    void SetException(std::exception_ptr error) { _state->SetError(std::move(error)); }
    /// See `TaskState::Abandon`: what waits is released, never woken.
    void Abandon() { _state->Abandon(); }
    bool IsDone() const { return _state->IsDone(); }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

template <typename T>
template <typename U>
    requires(!std::is_void_v<U>)
Task<T> Task<T>::FromResult(U value) {
    TaskSource<T> source;
    source.SetResult(std::move(value));
    return source.GetTask();
}

template <typename T>
Task<T> Task<T>::Completed() {
    TaskSource<T> source;
    source.SetResult();
    return source.GetTask();
}

namespace detail {

template <typename T>
class TaskPromiseBase {
public:
    /// A method coroutine's first argument is its object: pin it when it is a scene object.
    template <typename Self, typename... Rest>
    explicit TaskPromiseBase(Self& self, Rest&...) {
        if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<Self>>)
            _owner = Pin(const_cast<Object*>(static_cast<const Object*>(&self)));
    }
    TaskPromiseBase() = default;
    /// A frame destroyed before it ran to its end (its awaited task was abandoned) will never
    /// complete its task, so it gives that task up too, and the chain above it goes with it.
    ~TaskPromiseBase() {
        if (auto state = std::move(_state))
            state->Abandon();
    }
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    Task<T> get_return_object() { return Task<T>(_state); }
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> self) noexcept {
            // Free the frame (and with it the owner's pin) before waking what waits on the task.
            auto state = std::move(self.promise()._state);
            auto value = std::move(self.promise()._value);
            auto error = self.promise()._error;
            self.destroy();
            try {
                if (error)
                    state->SetError(error);
                else
                    state->SetValue(std::move(*value));
            } catch (...) {
                LogTaskException(std::current_exception(), "completing a task");
            }
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { _error = std::current_exception(); }

protected:
    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();
    std::optional<typename TaskState<T>::Value> _value;
    std::exception_ptr _error;
    Pin _owner;
};

template <typename T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    using TaskPromiseBase<T>::TaskPromiseBase;
    template <typename U>
    void return_value(U&& value) {
        this->_value.emplace(std::forward<U>(value));
    }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    using TaskPromiseBase<void>::TaskPromiseBase;
    void return_void() { _value.emplace(); }
};

} // namespace detail

} // namespace engine
