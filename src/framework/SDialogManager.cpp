#include "framework/SDialogManager.h"

#include <algorithm>

#include "framework/World.h"
#include "platform/toolkit/EventContext.h"
#include "platform/toolkit/GRoot.h"

namespace Master {

namespace {
SDialogManager* s_instance = nullptr;

// A tap on the centre of the button would reach it now: it is shown and touchable, and no
// dialog above (its dimming or its content) and no opening animation is in the way.
bool TapReaches(Toolkit::GObject& button) {
    auto* root = Toolkit::GRoot::instance();
    if (root == nullptr || !button.onStage()) return false;
    const Platform::Vec2 centre = button.LocalToGlobal({button.width() / 2, button.height() / 2});
    for (Toolkit::GObject* hit = root->HitTest(centre); hit != nullptr;
         hit = hit->displayParent()) {
        if (hit == &button) return true;
    }
    return false;
}
}  // namespace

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

std::vector<SDialog*> SDialogManager::dialogsFromTop() const {
    std::vector<std::pair<int, SDialog*>> shown;
    for (const auto& entry : _dialogs) {
        SDialog* dialog = entry.second.get();
        Toolkit::GComponent* parent = dialog->parent();
        // Dialogs share the stage; a later child is drawn above (sorting orders included).
        if (dialog->isOpen() && parent != nullptr)
            shown.emplace_back(parent->GetChildIndex(dialog), dialog);
    }
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<SDialog*> dialogs;
    for (const auto& [index, dialog] : shown)
        dialogs.push_back(dialog);
    return dialogs;
}

bool SDialogManager::OnBackKey() {
    // The close button a tap could press, of the topmost dialog that has one: a see-through
    // dialog without one (a guide step that lets touches through) leaves it to the dialog
    // below, a dimmed one covers everything under it.
    for (SDialog* dialog : dialogsFromTop()) {
        Toolkit::GObject* button = dialog->closeButton();
        if (button == nullptr || !TapReaches(*button)) continue;
        // The handlers may close and release the dialog.
        auto keep = dialog->shared_from_this();
        // As a tap's click: from the button up through its parents.
        Toolkit::EventContext click;
        click.type = Toolkit::EventType::Click;
        button->BubbleEvent(click);
        return true;
    }
    return false;
}

}  // namespace Master
