/*
 * Opens the SDL window and its OpenGL ES 3 context, tracks the drawable size, and reads back
 * pixels and driver details. The constructor either takes over the surface a closed context left
 * in gKept or builds a new one, then registers itself in gCurrent and calls RefreshSize, which
 * also publishes the size to Screen. The destructor hands the surface back to gKept instead of
 * destroying it. Only one context can be open at a time.
 */
#include "engine/render/render_context.h"

#include "engine/base/log.h"
#include "engine/render/graphics_error.h"
#include "engine/render/screen.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// The open context; set only once construction can no longer fail, and cleared by the destructor.
RenderContext* gCurrent = nullptr;

// The window and context outlive a closed RenderContext, so that a program opened again in the
// same process (a restart) draws with the textures, buffers and shaders that earlier code keeps
// in static caches; they belong to this one context and would be stale names in a new one.
struct KeptSurface {
    SDL_Window* window = nullptr;
    void* glContext = nullptr;
    bool headless = false;
};
KeptSurface gKept;

} // namespace

RenderContext::RenderContext(const RenderContextOptions& options) : _headless(options.headless) {
    if (gCurrent)
        throw InvalidOperationError("a render context is already open");
    // A kept surface is reused only in the same mode, as a hidden offscreen window cannot serve as
    // a visible one or the reverse.
    if (gKept.window != nullptr && gKept.headless == _headless) {
        _window = gKept.window;
        _glContext = gKept.glContext;
        SDL_GL_MakeCurrent(_window, _glContext);
        const WindowSize size = OpeningSize(options);
        SDL_SetWindowSize(_window, size.width, size.height);
        SDL_GL_SetSwapInterval(options.vsync && !_headless ? 1 : 0);
        gCurrent = this;
        // A new object starts at 0 by 0, so this also stores the size of a reused window.
        RefreshSize();
        return;
    }
    // The mode changed: shut video down completely, so that the initialisation below can choose
    // another driver. GL objects of the old context end here.
    if (gKept.window != nullptr) {
        SDL_GL_DeleteContext(gKept.glContext);
        SDL_DestroyWindow(gKept.window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Cleared now, so that a failure further down leaves no pointers to the destroyed window.
        gKept = {};
    }
    // Must come before the video subsystem starts, which is when SDL picks its driver.
    if (_headless)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw GraphicsUnavailableError(std::string("No video device: ") + SDL_GetError());

    // SDL applies these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Masks in the UI clip their children through the stencil.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= _headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    const WindowSize size = OpeningSize(options);
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                               size.height, flags);
    // The destructor does not run when a constructor throws, so each failure path releases what
    // was made so far. The error text is copied first, because later SDL calls may replace it.
    if (!_window) {
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GraphicsUnavailableError("Cannot open a window for OpenGL ES 3: " + why);
    }
    _glContext = SDL_GL_CreateContext(_window);
    // Stays 0 without a context; a driver may also hand out a lower version than was asked for.
    int major = 0;
    if (_glContext)
        SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    if (!_glContext || major < 3) {
        const std::string why = SDL_GetError();
        if (_glContext)
            SDL_GL_DeleteContext(_glContext);
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GraphicsUnavailableError("This machine has no OpenGL ES 3: " + why);
    }
    SDL_GL_SetSwapInterval(options.vsync && !_headless ? 1 : 0);
    gCurrent = this;
    RefreshSize();
    Log::Info(std::string("Graphics: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              DeviceName());
}

// A window never opens larger than the room the desktop leaves it, and keeps its shape.
RenderContext::WindowSize RenderContext::OpeningSize(const RenderContextOptions& options) {
    const WindowSize wanted{options.width, options.height};
    SDL_Rect room{};
    // Headless windows, and desktops that report no usable area, take the wanted size as it is.
    if (options.headless || SDL_GetDisplayUsableBounds(0, &room) != 0)
        return wanted;
    return FitWindow(wanted, {room.w, room.h});
}

RenderContext::WindowSize RenderContext::FitWindow(WindowSize wanted, WindowSize room) {
    if (room.width <= 0 || room.height <= 0 || (wanted.width <= room.width && wanted.height <= room.height))
        return wanted;
    // The tighter side sets the scale for both: 1280 by 720 in a room of 640 by 700 gives min(0.5,
    // 0.97), so 640 by 360. The lower limit of 1 keeps a very thin shape from truncating to
    // nothing.
    const double scale =
        std::min(static_cast<double>(room.width) / wanted.width, static_cast<double>(room.height) / wanted.height);
    return {std::max(1, static_cast<int>(wanted.width * scale)), std::max(1, static_cast<int>(wanted.height * scale))};
}

RenderContext::~RenderContext() {
    gCurrent = nullptr;
    gKept = {_window, _glContext, _headless};
}

RenderContext* RenderContext::Current() {
    return gCurrent;
}

bool RenderContext::RefreshSize() {
    int w = 0, h = 0;
    // Asks for pixels, not window units; on a high-density display a 1280 by 720 window may have a
    // 2560 by 1440 drawable.
    SDL_GL_GetDrawableSize(_window, &w, &h);
    if (w == _width && h == _height)
        return false;
    _width = w;
    _height = h;
    Screen::width = w;
    Screen::height = h;
    return true;
}

void RenderContext::SetSize(int width, int height) {
    SDL_SetWindowSize(_window, width, height);
    RefreshSize();
}

void RenderContext::Present() {
    SDL_GL_SwapWindow(_window);
}

Image RenderContext::ReadScreen() const {
    Image image{_width, _height, std::vector<std::uint8_t>(static_cast<std::size_t>(_width) * _height * 4)};
    // Reads the window's own framebuffer, whatever render target was bound before, and leaves it
    // bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL delivers the bottom row first.
    image.FlipRows();
    return image;
}

int RenderContext::RefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(_window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0)
        return 0;
    return mode.refresh_rate;
}

std::string RenderContext::DeviceName() const {
    // glGetString returns null on failure, from which a std::string must not be built.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer ? renderer : "";
}

bool RenderContext::IsSoftwareDevice(std::string_view deviceName) {
    std::string name(deviceName);
    // The names below are lower case, so the input is lowered to match; the cast is needed because
    // tolower is undefined for negative char values. A name such as "llvmpipe (LLVM 15, 256 bits)"
    // matches by its substring.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string_view rasteriser : {"llvmpipe", "softpipe", "swiftshader", "software rasterizer", "swrast"})
        if (name.find(rasteriser) != std::string::npos)
            return true;
    return false;
}

std::string RenderContext::DeviceVendor() const {
    const auto* vendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
    return vendor ? vendor : "";
}

std::string RenderContext::DeviceVersion() const {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version ? version : "";
}

} // namespace engine
