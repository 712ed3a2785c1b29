/*
 * Ties one clock, one runtime and the main thread together and drives frames through them.
 * RunFrame marks the frame as running, so a Quit from inside it is just noted and carried out
 * after the runtime's frame returns. Once quitting has begun, frames, pause changes and low-memory
 * notices are ignored, but the runtime itself lives until the destructor.
 */
#include "engine/scene/engine.h"

#include "engine/base/errors.h"
#include "engine/device/preferences.h"
#include "engine/scene/clock.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/runtime.h"

namespace engine {

Engine::Engine(Clock* clock) {
    if (_current != nullptr)
        throw InvalidOperationError("Only one engine runs at a time.");
    if (clock == nullptr) {
        _ownedClock = std::make_unique<RealClock>();
        clock = _ownedClock.get();
    }
    _clock = clock;
    MainThread::BindToCurrentThread();
    _runtime = std::make_unique<Runtime>(*_clock);
    // Set last, so a constructor that throws earlier does not block the next engine.
    _current = this;
}

Engine::~Engine() {
    Quit();
    _runtime.reset();
    MainThread::Clear();
    _current = nullptr;
}

void Engine::RunFrame() {
    if (_quitting)
        return;
    _inFrame = true;
    try {
        _runtime->RunFrame();
    } catch (...) {
        // Left set, the flag would make a Quit between frames wait for another frame.
        _inFrame = false;
        throw;
    }
    _inFrame = false;
    if (_quitAtFrameEnd)
        Quit();
}

void Engine::RunFrames(int count, double seconds) {
    auto* manual = dynamic_cast<ManualClock*>(_clock);
    if (manual == nullptr)
        throw InvalidOperationError("RunFrames needs a manual clock.");
    // A quit during a frame also stops the clock: without one, RunFrames(3, 0.5) advances it by
    // 1.5 seconds.
    for (int i = 0; i < count && !_quitting; ++i) {
        manual->Advance(seconds);
        RunFrame();
    }
}

int Engine::AddFrameStage(std::string name, FrameStage where, std::function<void()> step) {
    return _runtime->AddStage(std::move(name), where, std::move(step));
}

void Engine::RemoveFrameStage(int id) {
    _runtime->RemoveStage(id);
}

void Engine::SetPaused(bool paused) {
    if (_quitting || paused == _paused)
        return;
    _paused = paused;
    _runtime->SendPause(paused);
    if (paused)
        Preferences::Save();
}

void Engine::ReportLowMemory() {
    if (!_quitting)
        _lowMemoryEvent.Invoke();
}

void Engine::Quit() {
    if (_quitting)
        return;
    // Asked from inside a frame (a quit button, a dialog's answer), the world must stay whole
    // under the code that asked and under the rest of the frame: it goes once the frame ends.
    if (_inFrame) {
        _quitAtFrameEnd = true;
        return;
    }
    _quitAtFrameEnd = false;
    // Set before the event and hooks run, so a Quit called from one of them returns at once.
    _quitting = true;
    _quittingEvent.Invoke();
    _runtime->SendQuit();
    // Saved after the quit hooks, so preferences they change are written too.
    Preferences::Save();
    _runtime->DestroyEverything();
}

} // namespace engine
