/*
 * Drains SDL's event queue and turns each event it handles into an Inject call on the given Input
 * or a flag in the returned PumpResult. Text input mode and screen size are brought up to date
 * before the loop, because converting positions reads the size back from Input. Mouse and finger
 * events take separate paths, and mouse events that SDL makes up from touches are dropped.
 */
#include "engine/input/event_pump.h"

#include "engine/input/input.h"
#include "engine/render/render_context.h"
#include "engine/render/screen.h"

#include <SDL.h>

namespace engine {

namespace {

// SDL counts y down from the top of the window; the game counts it up from the bottom.
Vector2 ScreenPoint(const Input& input, float x, float y) {
    // With a screen height of 720, an SDL y of 700 becomes 20. The height is the one last given to
    // SetScreenSize.
    return {x, static_cast<float>(input.ScreenHeight()) - y};
}

// Mouse buttons as the game numbers them: 0 primary, 1 secondary, 2 middle.
int ButtonOf(Uint8 sdlButton) {
    // SDL numbers left 1, middle 2 and right 3, so middle and right trade places here. Further
    // buttons just shift down by one: SDL's 4 becomes 3.
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return sdlButton - 1;
    }
}

// Packs device and finger into one key: device 1 with finger 2 gives 1048578, device 2 with finger
// 2 gives 2097154. The final mask clears the sign bit, so the key is never negative.
std::int64_t TouchSource(const SDL_TouchFingerEvent& event) {
    // Two touch devices may both number their fingers from 0.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(event.touchId) << 20) ^
                                     static_cast<std::uint64_t>(event.fingerId)) &
           std::numeric_limits<std::int64_t>::max();
}

} // namespace

PumpResult EventPump::Pump(Input& input) {
    PumpResult result;
    // Without SDL's event subsystem the result keeps its defaults, all false, and the Input is
    // left untouched.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        return result;
    }
    // Text input is switched on only while a field is focused, so that keys stay keys.
    if (input.TextInputActive() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (input.TextInputActive()) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    input.SetScreenSize(Screen::width, Screen::height);

    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            result.quit = true;
            break;
        case SDL_APP_LOWMEMORY:
            result.lowMemory = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                if (RenderContext* context = RenderContext::Current(); context != nullptr && context->RefreshSize()) {
                    result.resized = true;
                    // Events later in the same queue are converted with the new size, so it must
                    // reach Input now and not at the next Pump.
                    input.SetScreenSize(context->Width(), context->Height());
                }
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input.InjectFocusLost();
            }
            break;
        case SDL_MOUSEMOTION:
            // A finger also produces a synthetic mouse event; passing that on would report the
            // same contact twice.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                input.InjectPointerMove(
                    ScreenPoint(input, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) {
                break; // the touch itself arrives as a finger
            }
            const Vector2 at =
                ScreenPoint(input, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input.InjectPointerDown(at, ButtonOf(event.button.button));
            } else {
                input.InjectPointerUp(at, ButtonOf(event.button.button));
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                const float steps = event.wheel.preciseY;
                // A flipped wheel reports its steps with the opposite sign, so 1 becomes -1 and
                // both settings give Input the same sense.
                input.InjectWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps);
            }
            break;
        case SDL_KEYDOWN:
            // Auto-repeat is dropped, so a held key gives a single key-down.
            if (event.key.repeat == 0) {
                input.InjectKeyDown(static_cast<int>(event.key.keysym.sym));
            }
            break;
        case SDL_KEYUP:
            input.InjectKeyUp(static_cast<int>(event.key.keysym.sym));
            break;
        // On a 1000 by 500 screen a finger at (0.25, 0.2) lands at (250, 400): both axes are
        // scaled, and y is flipped first.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touch coordinates come normalised to the window.
            const Vector2 at{event.tfinger.x * static_cast<float>(input.ScreenWidth()),
                             (1.0f - event.tfinger.y) * static_cast<float>(input.ScreenHeight())};
            const std::int64_t source = TouchSource(event.tfinger);
            if (event.type == SDL_FINGERDOWN) {
                input.InjectTouchDown(source, at);
            } else if (event.type == SDL_FINGERMOTION) {
                input.InjectTouchMove(source, at);
            } else {
                input.InjectTouchUp(source, at);
            }
            break;
        }
        case SDL_TEXTINPUT:
            // The text lives inside the event, which the next poll overwrites, so it can only be
            // relied on during this call.
            input.InjectText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            input.InjectComposition({event.edit.text, event.edit.start, event.edit.length});
            break;
        default:
            break;
        }
    }
    return result;
}

} // namespace engine
