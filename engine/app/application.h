#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Clock;
class Engine;
class FrameRenderer;
class RenderContext;

struct ApplicationOptions {
    std::string title = "Cloudwing Arena";
    int width = 1280;
    int height = 720;
    /// No window on screen: drawn offscreen, as tests and walks do.
    bool headless = false;
    /// Frames to run before stopping; 0 runs until the window is closed or the game quits.
    int frames = 0;
    /// Where to save a picture of the last frame (of the first, when `frames` is 0).
    std::string shotPath;
    /// The clock the engine reads; null is the real clock. The walk driver passes a manual one
    /// and runs the frames itself, and must keep it alive as long as the application.
    Clock* clock = nullptr;
};

/// The desktop program around the engine: it opens the window and its graphics context,
/// starts the engine on the real clock with drawing as a frame stage, and runs frames at the
/// display's rate (or the quality settings' target rate) until the window is closed, the game
/// quits or the asked number of frames has run. The devices join every frame as stages: window
/// events become input before the frame's hooks, and contacts and sound follow after the
/// late-frame hooks, before the frame is drawn.
class Application {
public:
    /// Reads the options from the command line (`--headless`, `--frames`, `--shot`, `--width`,
    /// `--height`); SDL_VIDEODRIVER=offscreen also means headless. Returns an exit code when the
    /// program should stop at once: help was asked, or an option was wrong (said on stderr).
    static std::optional<int> ParseCommandLine(int argc, char** argv, ApplicationOptions& options);

    /// Opens the window and the engine; throws `GraphicsUnavailableError` where there is no
    /// OpenGL ES 3.
    explicit Application(ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    RenderContext& Context() const { return *_context; }
    Engine& GetEngine() const { return *_engine; }
    FrameRenderer& Drawing() const { return *_drawing; }

    /// Runs frames until it is time to stop, then quits the engine. Returns the process's exit
    /// code: 0, or 1 when the asked picture could not be saved.
    int Run();

private:
    double FramePeriod() const;
    void AttachDevices();

    ApplicationOptions _options;
    // Declared in this order so that the engine, whose objects hold device resources, goes
    // before the context.
    std::unique_ptr<RenderContext> _context;
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<FrameRenderer> _drawing;
    bool _windowClosed = false;
};

} // namespace engine
