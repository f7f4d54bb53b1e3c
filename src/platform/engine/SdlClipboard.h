#pragma once

#include "platform/engine/Clipboard.h"

namespace Platform {

// The desktop's clipboard through SDL (needs SDL's video, so only with a window).
class SdlClipboard final : public Clipboard {
  public:
    bool SetText(const std::string& utf8) override;
    std::string Text() override;
};

}  // namespace Platform
