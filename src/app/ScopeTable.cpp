#include "app/ScopeTable.h"

#include "framework/SDialogManager.h"

namespace App {

void ScopeTable::Register(std::string name, Resolver resolver) {
    scopes_[std::move(name)] = std::move(resolver);
}

void ScopeTable::Unregister(std::string_view name) {
    if (auto it = scopes_.find(name); it != scopes_.end()) scopes_.erase(it);
}

Toolkit::GComponent* ScopeTable::Resolve(std::string_view scope, std::string& why) const {
    if (auto it = scopes_.find(scope); it != scopes_.end()) {
        if (Toolkit::GComponent* root = it->second()) return root;
        why = std::string(scope) + " is not shown";
        return nullptr;
    }
    // A closing dialog has left the manager: it takes no more taps.
    if (Master::SDialog* dialog = Master::SDialogManager::instance().GetDialog(scope)) {
        if (Toolkit::GComponent* content = dialog->contentPane()) return content;
    }
    std::string known;
    for (const auto& name : names())
        known += (known.empty() ? "" : ", ") + name;
    why = "no screen or open dialog '" + std::string(scope) + "' (screens: " + known + ")";
    return nullptr;
}

std::vector<std::string> ScopeTable::names() const {
    std::vector<std::string> out;
    for (const auto& [name, resolver] : scopes_)
        out.push_back(name);
    return out;
}

}  // namespace App
