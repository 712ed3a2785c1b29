#pragma once

#include "engine/base/delegate.h"
#include "engine/base/value.h"

namespace Zarn {

using ThreadDispatchDelegate = engine::Delegate<void()>;
using ThreadDispatchDelegateArg = engine::Delegate<void(engine::Value)>;

/// One queued call, filled completely before it is queued and never changed afterwards.
class ThreadDispatchAction {
public:
    void Init(ThreadDispatchDelegate call, bool safeMode);
    void Init(ThreadDispatchDelegateArg call, engine::Value argument, bool safeMode);

    /// Runs the call once; in safe mode a failure is logged instead of thrown.
    void ExecuteDispatch();
    bool Executed() const { return _executed; }

private:
    engine::Value _dispatchArgParam;
    ThreadDispatchDelegateArg _dispatchCallArg;
    ThreadDispatchDelegate _dispatchCallClean;
    bool _safeMode = false;
    bool _executed = false;
};

/// Moves a binding's control update to the main thread. On the main thread the call runs at
/// once, before the dispatch returns; from any other thread it is queued, with the values it
/// captured then, and the frame loop runs the queue once per frame in the order of queueing.
/// The queue is the engine's own main-thread queue, drained at the start of each frame.
class MainThreadDispatcher {
public:
    static void DispatchToMainThread(ThreadDispatchDelegate dispatchCall, bool safeMode);
    static void DispatchToMainThread(ThreadDispatchDelegateArg dispatchCall, engine::Value dispatchArgument,
                                     bool safeMode);
};

/// Which thread is the main one: the thread that started the engine.
class MainThreadDispatchHelper {
public:
    static bool CheckIfMainThread();
};

} // namespace Zarn
