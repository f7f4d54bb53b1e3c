#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Toolkit {

class GComponent;

// Resource bindings: components of a package item are made as a game class instead of the
// toolkit's own ("ui://main/Ufo" -> Ufo). The class derives from the item's kind (GComponent,
// or GButton for a button item, ...) and sets itself up in OnConstruct.
class UIObjectFactory {
  public:
    using Creator = std::function<std::shared_ptr<GComponent>()>;

    static void SetPackageItemExtension(std::string url, Creator creator);
    template <class T>
    static void Bind(std::string url) {
        SetPackageItemExtension(std::move(url), [] { return std::make_shared<T>(); });
    }
    static void RemoveBinding(std::string_view url);
    static void Clear();
    // The bound class's new object, or null when the address has no binding.
    static std::shared_ptr<GComponent> CreateBound(std::string_view url);
};

}  // namespace Toolkit
