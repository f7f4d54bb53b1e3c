#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Toolkit {

// Where packaged builds keep the files of UI packages (the game routes this to its asset
// packs). Each call answers nothing when the package is not packed, and the file is then read
// from the resources folder; a packed package whose file cannot be read throws PackageError.
class UIFileSource {
  public:
    virtual ~UIFileSource() = default;
    // The package's description (what <root>/ui/<package>.json holds).
    virtual std::optional<std::string> Description(std::string_view package) = 0;
    // A picture or sound file the package refers to, by its path in the package ("art/x.png").
    virtual std::optional<std::string> File(std::string_view package, const std::string& file) = 0;
};

}  // namespace Toolkit
