#pragma once

#include <string>

namespace Platform {

// The system clipboard: where a save code is copied for the player to keep or paste back.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // False when the platform would not take the text (the reason is logged).
    virtual bool SetText(const std::string& utf8) = 0;
    // Empty when the clipboard holds no text.
    virtual std::string Text() = 0;
};

}  // namespace Platform
