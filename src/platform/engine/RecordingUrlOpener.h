#pragma once

#include <string>
#include <vector>

#include "platform/engine/UrlOpener.h"

namespace Platform {

// Opens nothing: every link is kept and logged as an information line instead. Headless runs
// and tests have no browser to hand links to, and must not start one.
class RecordingUrlOpener final : public UrlOpener {
  public:
    static constexpr const char* kLogPrefix = "open url (not opened without a window): ";

    bool Open(const std::string& url) override;
    const std::vector<std::string>& opened() const { return opened_; }
    void Clear() { opened_.clear(); }

  private:
    std::vector<std::string> opened_;
};

}  // namespace Platform
