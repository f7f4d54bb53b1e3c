/*
 * Copies text to and from the system clipboard through SDL, logging failed copies.
 */
#include "platform/engine/SdlClipboard.h"

#include <SDL.h>

#include "platform/engine/Log.h"

namespace Platform {

bool SdlClipboard::SetText(const std::string& utf8) {
    if (SDL_SetClipboardText(utf8.c_str()) != 0) {
        Log::Warning(std::string("clipboard: cannot copy: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::string SdlClipboard::Text() {
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return {};
    std::string copy(text);
    // SDL allocated the buffer, so SDL must free it, after the copy is taken.
    SDL_free(text);
    return copy;
}

}  // namespace Platform
