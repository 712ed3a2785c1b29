/*
 * Translates between key names and key codes through SDL, with 0 standing for an unknown key.
 */
#include "engine/input/keys.h"

#include <SDL.h>

namespace engine {

int KeyFromName(std::string_view name) {
    // SDL wants a null-terminated string, which a string_view does not promise.
    const std::string text(name);
    const SDL_Keycode code = SDL_GetKeyFromName(text.c_str());
    return code == SDLK_UNKNOWN ? 0 : static_cast<int>(code);
}

std::string KeyName(int key) {
    if (key == 0) {
        return {};
    }
    return SDL_GetKeyName(static_cast<SDL_Keycode>(key));
}

} // namespace engine
