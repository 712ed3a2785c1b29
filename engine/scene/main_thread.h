#pragma once

#include <functional>

namespace engine {

/// Work that other threads hand to the main thread. Posting is thread-safe; the frame loop runs
/// the posted work once per frame, each item guarded so that an exception is logged and the rest
/// still run.
class MainThread {
public:
    static void Post(std::function<void()> work);
    /// True on the thread that created the engine (or the first thread to ask, before that).
    static bool IsMainThread();
    /// Runs what has been posted so far; called by the frame loop. Returns how many ran.
    static int RunPending();
    /// Makes the calling thread the main thread.
    static void BindToCurrentThread();
    /// Drops everything posted and not yet run.
    static void Clear();
};

} // namespace engine
