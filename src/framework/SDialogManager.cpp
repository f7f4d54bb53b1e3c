#include "framework/SDialogManager.h"

#include "framework/World.h"

namespace Master {

namespace {
SDialogManager* s_instance = nullptr;
}

SDialogManager& SDialogManager::instance() {
    if (!s_instance) {
        s_instance = new SDialogManager();
        World::AtDestroy([] {
            delete s_instance;
            s_instance = nullptr;
        });
    }
    return *s_instance;
}

std::shared_ptr<SDialog> SDialogManager::Find(std::string_view key) const {
    for (const auto& [name, dialog] : _dialogs) {
        if (name == key) return dialog;
    }
    return nullptr;
}

std::vector<std::string> SDialogManager::openDialogNames() const {
    std::vector<std::string> names;
    names.reserve(_dialogs.size());
    for (const auto& entry : _dialogs)
        names.push_back(entry.first);
    return names;
}

void SDialogManager::OnDialogClose(SDialog& dialog) {
    // Only this instance: a new one of the same class may already be open.
    for (auto it = _dialogs.begin(); it != _dialogs.end(); ++it) {
        if (it->second.get() == &dialog) {
            _dialogs.erase(it);
            return;
        }
    }
}

}  // namespace Master
