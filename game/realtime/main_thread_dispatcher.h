#pragma once

#include <functional>

namespace Zarn::Realtime {

/// Carries work from the socket's threads to the main thread: on the main thread a call runs at
/// once, from any other it joins the engine's main-thread queue (which swaps its batch out, so a
/// producer never waits for a batch to run) and runs in a later frame, in the order queued. In
/// safe mode a failing call is logged and the calls after it still run.
class MainThreadDispatcher {
public:
    static void DispatchToMainThread(std::function<void()> call, bool safeMode = true);
    static bool CheckIfMainThread();
};

} // namespace Zarn::Realtime
