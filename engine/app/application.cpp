/*
 * Parses the program's options, builds the graphics context, engine and frame renderer, and runs
 * the main loop. The constructor creates them in the order they depend on each other, with the
 * input and sound stages attached in between, and the destructor takes them down in reverse. Run
 * drives one engine frame at a time and paces the loop against a steady clock. The input stage
 * ends the loop by setting _windowClosed, which Run tests before each frame.
 */
#include "engine/app/application.h"

#include "engine/audio/audio_device.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/input/device_frame.h"
#include "engine/input/event_pump.h"
#include "engine/input/input.h"
#include "engine/input/key_map.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_context.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <thread>

namespace engine {

namespace {

constexpr int kFallbackRefreshRate = 60;

bool OffscreenDriverAsked() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver != nullptr && std::string_view(driver) == "offscreen";
}

} // namespace

std::optional<int> Application::ParseCommandLine(int argc, char** argv, ApplicationOptions& options) {
    CLI::App app{options.title};
    app.add_flag("--headless", options.headless, "Draw offscreen, with no window");
    app.add_option("--frames", options.frames, "Stop after this many frames (0: run until closed)")
        ->check(CLI::Range(0, 1 << 30));
    app.add_option("--shot", options.shotPath, "Save a picture of the last frame to this PNG file");
    app.add_option("--width", options.width, "Window width in pixels")->check(CLI::Range(64, 16384));
    app.add_option("--height", options.height, "Window height in pixels")->check(CLI::Range(64, 16384));
    try {
        // CLI11 throws for a help request as well as for a wrong option; app.exit prints the
        // matching text and returns the exit code, which is 0 for help.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    // The environment can only switch headless on; it never cancels the flag or a value the caller
    // set beforehand.
    options.headless = options.headless || OffscreenDriverAsked();
    return std::nullopt;
}

Application::Application(ApplicationOptions options) : _options(std::move(options)) {
    _context = std::make_unique<RenderContext>(RenderContextOptions{
        .title = _options.title, .width = _options.width, .height = _options.height, .headless = _options.headless});
    // A null clock in the options is passed on as it is and means the real clock.
    _engine = std::make_unique<Engine>(_options.clock);
    AttachDevices();
    _drawing = std::make_unique<FrameRenderer>(*_engine);
}

void Application::AttachDevices() {
    // The system's sound device, or the output that CW_AUDIO_OUTPUT names; silence without one.
    AudioDevice::Main().Open();
    // The desktop's keys stand for the phone's tilt, swipes and fingers where the content says so.
    const std::filesystem::path keyMap =
        std::filesystem::path(Paths::StreamingAssetsFolder()) / "input" / "keymap.json";
    // The key map is optional: without the file the present mapping stays, and a load that throws
    // Error is logged while startup goes on.
    if (std::filesystem::exists(keyMap)) {
        try {
            Input::Main().SetKeyMap(KeyMap::Load(keyMap.string()));
        } catch (const Error& error) {
            Log::Error(error.what());
        }
    }
    // The stage captures this, so the engine must not run frames after the application is gone.
    _engine->AddFrameStage("reading input", FrameStage::BeforeFrame, [this] {
        if (DeviceFrame::Begin(static_cast<float>(Time::UnscaledTime())).quit)
            _windowClosed = true;
    });
    // Added before drawing, so that sound and contacts follow this frame's moves first.
    _engine->AddFrameStage("contacts and sound", FrameStage::AfterLateFrame,
                           [] { DeviceFrame::End(Time::UnscaledDeltaTime()); });
}

Application::~Application() {
    // Resetting by hand, rather than leaving it to the members' own destruction, lets the sound
    // device close after the engine and its objects are gone.
    _drawing.reset();
    _engine.reset();
    _context.reset();
    AudioDevice::Main().Close();
}

// A positive target rate wins, then the display's rate, then the fallback: a target of 30 gives
// 1/30 s, and with neither rate known the period is 1/60 s.
double Application::FramePeriod() const {
    int rate = QualitySettings::targetFrameRate;
    if (rate <= 0)
        rate = _context->RefreshRate();
    return 1.0 / (rate > 0 ? rate : kFallbackRefreshRate);
}

int Application::Run() {
    using Clock = std::chrono::steady_clock;
    int exitCode = 0;
    const bool wantShot = !_options.shotPath.empty();
    auto next = Clock::now();
    // Frames count from 1, so a limit of 3 runs exactly three frames unless a quit or a closed
    // window comes first.
    for (int frame = 1; !_engine->IsQuitting() && !_windowClosed; ++frame) {
        const bool last = _options.frames > 0 && frame >= _options.frames;
        // The capture is requested before RunFrame so that it catches the frame about to be drawn.
        // An endless run has no known last frame, so its first is taken.
        if (wantShot && (last || (_options.frames == 0 && frame == 1))) {
            // The callback writes to the local exitCode through a reference, so it must have run
            // by the time Run returns.
            _drawing->CaptureNextFrame([this, &exitCode](const Image& image) {
                try {
                    image.SavePng(_options.shotPath);
                    Log::Info("Saved a picture of the frame to " + _options.shotPath);
                } catch (const std::exception&) {
                    Log::CurrentException("saving the picture");
                    exitCode = 1;
                }
            });
        }
        _engine->RunFrame();
        if (last)
            break;
        // The swap waits for the display where it can; where it does not, keep to its rate.
        const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FramePeriod()));
        // Adding to the previous deadline, not to the present time, keeps small sleep errors from
        // building up. A late frame moves the deadline to now, so the loop does not rush through
        // frames to catch up.
        next += period;
        const auto now = Clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;
    }
    _engine->Quit();
    return exitCode;
}

} // namespace engine
