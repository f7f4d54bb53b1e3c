#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

// A pack that cannot be used: missing, damaged, tampered with, sealed with another key, or not
// a ZIP archive. The message always names the pack.
class AssetError : public std::runtime_error {
  public:
    AssetError(std::string pack, std::string detail)
        : std::runtime_error("pack " + pack + ": " + detail),
          pack_(std::move(pack)),
          detail_(std::move(detail)) {}
    const std::string& pack() const { return pack_; }
    const std::string& detail() const { return detail_; }

  private:
    std::string pack_;
    std::string detail_;
};

}  // namespace Platform
