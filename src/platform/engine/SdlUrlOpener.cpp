/*
 * Passes a link to SDL_OpenURL, logs the outcome either way and returns whether SDL accepted it.
 */
#include "platform/engine/SdlUrlOpener.h"

#include <SDL.h>

#include "platform/engine/Log.h"

namespace Platform {

bool SdlUrlOpener::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) {
        Log::Info("open url: " + url);
        return true;
    }
    Log::Warning("cannot open " + url + ": " + SDL_GetError());
    return false;
}

}  // namespace Platform
