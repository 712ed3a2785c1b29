/*
 * Runs a call directly on the main thread or posts it there from another thread.
 */
#include "game/realtime/main_thread_dispatcher.h"

#include "engine/base/log.h"
#include "engine/scene/main_thread.h"

namespace Zarn::Realtime {

void MainThreadDispatcher::DispatchToMainThread(std::function<void()> call, bool safeMode) {
    if (!call)
        return;
    // This path lies outside the try block: safeMode has no effect here, and an exception reaches
    // the caller directly, before DispatchToMainThread returns.
    if (engine::MainThread::IsMainThread()) {
        call();
        return;
    }
    engine::MainThread::Post([call = std::move(call), safeMode] {
        if (!safeMode) {
            call();
            return;
        }
        try {
            call();
        } catch (const std::exception& error) {
            engine::Log::Exception(error, "MainThreadDispatcher");
        }
    });
}

bool MainThreadDispatcher::CheckIfMainThread() {
    return engine::MainThread::IsMainThread();
}

} // namespace Zarn::Realtime
