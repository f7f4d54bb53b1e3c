#pragma once

#include <string>

#include "platform/engine/Clipboard.h"

namespace Platform {

// A clipboard of the process alone: headless runs and tests must not touch the desktop's.
class MemoryClipboard final : public Clipboard {
  public:
    bool SetText(const std::string& utf8) override {
        text_ = utf8;
        return true;
    }
    std::string Text() override { return text_; }

  private:
    std::string text_;
};

}  // namespace Platform
