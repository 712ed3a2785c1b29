#pragma once

#include "engine/base/event.h"

#include <memory>

namespace engine {

class Clock;
class Runtime;

/// The frame loop. One `RunFrame` runs one frame: pending scene loads, first-frame hooks, fixed
/// steps (accumulated from scaled time), frame hooks, timed calls, routines and posted work, late
/// frame hooks, end-of-frame hooks and waits, then destruction, and finally frees what was
/// destroyed. It needs no window, so tests and walks drive it headless. One engine runs at a time;
/// destroying it quits.
class Engine {
public:
    /// Reads time from `clock` (which must outlive the engine); a real clock when null.
    explicit Engine(Clock* clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void RunFrame();
    /// For a `ManualClock`: advances it by `seconds` and runs a frame, `count` times.
    void RunFrames(int count, double seconds);

    /// The application went to the background or came back: every component's `OnPause` runs,
    /// and the preference store is written when pausing.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    /// Runs every component's `OnQuit`, writes the preference store, then destroys every object.
    /// Later frames do nothing.
    void Quit();
    bool IsQuitting() const { return _quitting; }

    /// Raised by `Quit` before the quit hooks run.
    Event<>& Quitting() { return _quittingEvent; }

    static Engine* Current() { return _current; }
    Clock& GetClock() const { return *_clock; }

private:
    std::unique_ptr<Clock> _ownedClock;
    Clock* _clock = nullptr;
    std::unique_ptr<Runtime> _runtime;
    Event<> _quittingEvent;
    bool _paused = false;
    bool _quitting = false;
    static inline Engine* _current = nullptr;
};

} // namespace engine
