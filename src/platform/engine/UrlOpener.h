#pragma once

#include <string>

namespace Platform {

// Hands a link (a page, a "mailto:" address) to the platform: the browser or mail program
// opens it, outside the game.
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // False when the platform could not take the link (the reason is logged).
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace Platform
