#pragma once

#include "engine/base/event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Clock;
class Runtime;

/// Where in the frame a step added with `Engine::AddFrameStage` runs.
enum class FrameStage : std::uint8_t {
    /// Once the frame's time is read, before scene loads and every hook: where input is read.
    BeforeFrame,
    /// After the frame hooks, timed calls, routines and posted work, before the late-frame hooks:
    /// where tweens move what the frame's logic asked for, so that late hooks (cameras) see it.
    BeforeLateFrame,
    /// After the late-frame hooks, before the end-of-frame hooks: where the frame is drawn.
    AfterLateFrame,
};

/// The frame loop. One `RunFrame` runs one frame: pending scene loads, first-frame hooks, fixed
/// steps (accumulated from scaled time), frame hooks, timed calls, routines and posted work, late
/// frame hooks, end-of-frame hooks and waits, then destruction, and finally frees what was
/// destroyed. It needs no window, so tests and walks drive it headless; layers above the scene
/// (drawing, for one) join the frame as stages. One engine runs at a time; destroying it quits.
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
    /// Later frames do nothing. Asked during a frame, this happens when that frame ends.
    void Quit();
    /// True from the ask on, also while the frame that asked runs to its end.
    bool IsQuitting() const { return _quitting || _quitAtFrameEnd; }

    /// Adds a step run every frame at `where`, in the order added; an exception in it is logged
    /// under `name` and the frame goes on. Returns an id for `RemoveFrameStage`.
    int AddFrameStage(std::string name, FrameStage where, std::function<void()> step);
    void RemoveFrameStage(int id);

    /// Raised by `Quit` before the quit hooks run.
    Event<>& Quitting() { return _quittingEvent; }
    /// The system's low-memory notice (the window system reports it among its events): raises
    /// `LowMemory` unless the engine is quitting.
    void ReportLowMemory();
    Event<>& LowMemory() { return _lowMemoryEvent; }

    static Engine* Current() { return _current; }
    Clock& GetClock() const { return *_clock; }

private:
    std::unique_ptr<Clock> _ownedClock;
    Clock* _clock = nullptr;
    std::unique_ptr<Runtime> _runtime;
    Event<> _quittingEvent;
    Event<> _lowMemoryEvent;
    bool _paused = false;
    bool _quitting = false;
    bool _inFrame = false;
    bool _quitAtFrameEnd = false;
    static inline Engine* _current = nullptr;
};

} // namespace engine
