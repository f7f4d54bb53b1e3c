#pragma once

#include "platform/toolkit/UIFileSource.h"

namespace App {

// Serves the UI toolkit the files of packages that the build packs (<package>_uipak_bundle
// or <package>_ept_uipak_bundle) through the asset manager; packages without a pack are read
// from the resources folder as before. Installs itself for its lifetime.
class PackedUiFiles final : public Toolkit::UIFileSource {
  public:
    PackedUiFiles();
    ~PackedUiFiles() override;
    PackedUiFiles(const PackedUiFiles&) = delete;
    PackedUiFiles& operator=(const PackedUiFiles&) = delete;

    std::optional<std::string> Description(std::string_view package) override;
    std::optional<std::string> File(std::string_view package, const std::string& file) override;
};

}  // namespace App
