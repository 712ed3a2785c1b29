/*
 * Runs a delegate on the engine's main thread, at once when the caller is already there and
 * otherwise through the engine's queue. The queued path puts the delegate, its argument and the
 * safe-mode flag into a shared action with `Init` and only then posts it. `ExecuteDispatch` later
 * decides whether an exception is logged or passed on to whoever drains the queue.
 */
#include "game/ui/binding/main_thread_dispatcher.h"

#include "engine/base/log.h"
#include "engine/scene/main_thread.h"

#include <memory>

namespace Zarn {
namespace {

void Queue(std::shared_ptr<ThreadDispatchAction> action) {
    // The closure holds its own reference to the action, which keeps it alive after the
    // dispatching function has returned.
    engine::MainThread::Post([action] { action->ExecuteDispatch(); });
}

} // namespace

void ThreadDispatchAction::Init(ThreadDispatchDelegate call, bool safeMode) {
    _dispatchCallClean = std::move(call);
    _safeMode = safeMode;
}

void ThreadDispatchAction::Init(ThreadDispatchDelegateArg call, engine::Value argument, bool safeMode) {
    _dispatchCallArg = std::move(call);
    _dispatchArgParam = std::move(argument);
    _safeMode = safeMode;
}

void ThreadDispatchAction::ExecuteDispatch() {
    auto run = [this] {
        if (_dispatchCallClean.IsSet())
            _dispatchCallClean();
        else if (_dispatchCallArg.IsSet())
            _dispatchCallArg(_dispatchArgParam);
    };
    // Set before the call, so an action whose delegate throws still counts as executed.
    _executed = true;
    if (!_safeMode) {
        run();
        return;
    }
    try {
        run();
    } catch (...) {
        engine::Log::CurrentException("a call dispatched to the main thread");
    }
}

void MainThreadDispatcher::DispatchToMainThread(ThreadDispatchDelegate dispatchCall, bool safeMode) {
    if (MainThreadDispatchHelper::CheckIfMainThread()) {
        // An unset delegate is skipped here, just as `ExecuteDispatch` skips it on the queued
        // path.
        if (dispatchCall.IsSet())
            dispatchCall();
        return;
    }
    auto action = std::make_shared<ThreadDispatchAction>();
    action->Init(std::move(dispatchCall), safeMode);
    Queue(std::move(action));
}

void MainThreadDispatcher::DispatchToMainThread(ThreadDispatchDelegateArg dispatchCall, engine::Value dispatchArgument,
                                                bool safeMode) {
    if (MainThreadDispatchHelper::CheckIfMainThread()) {
        if (dispatchCall.IsSet())
            dispatchCall(dispatchArgument);
        return;
    }
    auto action = std::make_shared<ThreadDispatchAction>();
    action->Init(std::move(dispatchCall), std::move(dispatchArgument), safeMode);
    Queue(std::move(action));
}

bool MainThreadDispatchHelper::CheckIfMainThread() {
    return engine::MainThread::IsMainThread();
}

} // namespace Zarn
