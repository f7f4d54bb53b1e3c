#pragma once

#include <stdexcept>
#include <string>

namespace Toolkit {

// A package that cannot be used. The message names the package, the item and the field
// ("ui package 'main', item 'Shop', field 'children[3].src': ...").
class PackageError : public std::runtime_error {
  public:
    PackageError(std::string package, std::string item, std::string field,
                 const std::string& problem);

    const std::string& package() const { return package_; }
    const std::string& item() const { return item_; }
    const std::string& field() const { return field_; }

  private:
    std::string package_;
    std::string item_;
    std::string field_;
};

}  // namespace Toolkit
