#pragma once

#include "platform/engine/UrlOpener.h"

namespace Platform {

// The platform's own opener (SDL_OpenURL): what the game in a window uses.
class SdlUrlOpener final : public UrlOpener {
  public:
    bool Open(const std::string& url) override;
};

}  // namespace Platform
