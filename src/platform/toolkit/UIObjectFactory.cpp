/*
 * Keeps a table from item address to creator function, filled by the binding calls and read by
 * CreateBound.
 */
#include "platform/toolkit/UIObjectFactory.h"

#include <map>

#include "platform/toolkit/GComponent.h"

namespace Toolkit {
namespace {

std::map<std::string, UIObjectFactory::Creator, std::less<>>& Bindings() {
    // Built on the first call, so code that runs during static initialisation can already bind.
    // std::less<> lets a string_view be looked up without building a string.
    static std::map<std::string, UIObjectFactory::Creator, std::less<>> bindings;
    return bindings;
}

}  // namespace

void UIObjectFactory::SetPackageItemExtension(std::string url, Creator creator) {
    Bindings()[std::move(url)] = std::move(creator);
}

void UIObjectFactory::RemoveBinding(std::string_view url) {
    auto it = Bindings().find(url);
    if (it != Bindings().end()) Bindings().erase(it);
}

void UIObjectFactory::Clear() {
    Bindings().clear();
}

std::shared_ptr<GComponent> UIObjectFactory::CreateBound(std::string_view url) {
    auto it = Bindings().find(url);
    if (it == Bindings().end() || !it->second) return nullptr;
    return it->second();
}

}  // namespace Toolkit
