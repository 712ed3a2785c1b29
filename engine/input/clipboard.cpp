/*
 * Passes text to and from SDL's clipboard, copying it so that callers never hold an SDL buffer.
 */
#include "engine/input/clipboard.h"

#include <SDL.h>

namespace engine {

std::string Clipboard::GetText() {
    char* text = SDL_GetClipboardText();
    if (text == nullptr)
        return {};
    std::string result(text);
    // The buffer belongs to the caller and must be released with SDL's own function.
    SDL_free(text);
    return result;
}

void Clipboard::SetText(std::string_view text) {
    // A string_view need not end in a null character, which SDL relies on.
    const std::string copy(text);
    SDL_SetClipboardText(copy.c_str());
}

bool Clipboard::TrySetText(std::string_view text) {
    const std::string copy(text);
    return SDL_SetClipboardText(copy.c_str()) == 0;
}

} // namespace engine
