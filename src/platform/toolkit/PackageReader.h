#pragma once

#include <memory>
#include <string_view>

namespace Toolkit {

class UIPackage;

// Reads and validates the JSON of one package (the format of docs/ui-packages.md). Every
// problem throws PackageError naming the package, the item and the field.
class PackageReader {
  public:
    static std::unique_ptr<UIPackage> Read(std::string_view json, std::string_view source);
};

}  // namespace Toolkit
