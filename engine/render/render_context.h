#pragma once

#include "engine/render/image.h"

#include <string>
#include <string_view>

struct SDL_Window;

namespace engine {

struct RenderContextOptions {
    std::string title = "Cloudwing Arena";
    int width = 1280;
    int height = 720;
    /// No window on screen: SDL's offscreen driver, drawn by Mesa in software.
    bool headless = false;
    bool vsync = true;
};

/// The one OpenGL ES 3 context of the process and the window it draws into. Opening it fails
/// with GraphicsUnavailableError where there is no ES 3; the game reports that and exits.
/// Everything else in engine/render needs an open context. The window's events are read by
/// engine/input's event pump, which hands resizes back here.
class RenderContext {
public:
    explicit RenderContext(const RenderContextOptions& options);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    /// The open context, or nullptr.
    static RenderContext* Current();

    struct WindowSize {
        int width = 0;
        int height = 0;
        bool operator==(const WindowSize&) const = default;
    };
    /// The wanted size, or the largest of its shape within the room when it does not fit there.
    static WindowSize FitWindow(WindowSize wanted, WindowSize room);

    /// Size of what is drawn to the screen, in pixels; follows window resizes.
    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Re-reads the drawable size after the window was resized; true when it changed.
    bool RefreshSize();
    /// Resizes the window (or the offscreen surface).
    void SetSize(int width, int height);
    /// Shows the finished frame.
    void Present();
    /// Reads back what is on the screen now.
    Image ReadScreen() const;
    /// The device's name, as its driver gives it.
    std::string DeviceName() const;
    /// The graphics driver's vendor and version texts.
    std::string DeviceVendor() const;
    std::string DeviceVersion() const;
    /// Whether the driver draws on the processor instead of a graphics chip.
    bool DrawsInSoftware() const { return IsSoftwareDevice(DeviceName()); }
    /// Whether a device name is one of the software rasterisers' (Mesa's llvmpipe and softpipe,
    /// SwiftShader, a plain "software rasterizer").
    static bool IsSoftwareDevice(std::string_view deviceName);
    bool SupportsInstancing() const { return true; }
    /// Refreshes per second of the display the window is on; 0 when the display does not say.
    int RefreshRate() const;

private:
    static WindowSize OpeningSize(const RenderContextOptions& options);

    SDL_Window* _window = nullptr;
    void* _glContext = nullptr;
    int _width = 0;
    int _height = 0;
    bool _headless = false;
};

} // namespace engine
