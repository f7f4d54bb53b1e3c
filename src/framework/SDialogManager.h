#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/SDialog.h"

namespace Master {

// Opens dialogs by class, one open instance per class, and closes them by class. The open
// dialogs are kept in the order they were opened.
class SDialogManager {
  public:
    static SDialogManager& instance();

    // Opens a new T, or returns the open one unchanged.
    template <class T>
    std::shared_ptr<T> OpenDialog(const SDialog::Args& args = {}) {
        static_assert(std::is_base_of_v<SDialog, T>, "dialogs derive from SDialog");
        const std::string key = SDialog::ClassNameOf(typeid(T));
        auto dialog = std::dynamic_pointer_cast<T>(Find(key));
        if (!dialog) {
            dialog = std::make_shared<T>();
            _dialogs.emplace_back(key, dialog);
        }
        dialog->Open(args);
        return dialog;
    }
    // OpenDialog<T>(a, b, ...) with the values as arguments.
    template <class T, class First, class... Rest>
    requires(!std::is_same_v<std::decay_t<First>, SDialog::Args>) std::shared_ptr<T> OpenDialog(
        First&& first, Rest&&... rest) {
        return OpenDialog<T>(SDialog::Args{std::any(std::forward<First>(first)),
                                           std::any(std::forward<Rest>(rest))...});
    }

    template <class T>
    T* GetDialog() const {
        return dynamic_cast<T*>(Find(SDialog::ClassNameOf(typeid(T))).get());
    }
    template <class T>
    bool HasDialog() const {
        return GetDialog<T>() != nullptr;
    }
    template <class T>
    void CloseDialog() {
        if (auto dialog = Find(SDialog::ClassNameOf(typeid(T)))) dialog->Close();
    }

    // By class name (the scenario runner's scopes).
    SDialog* GetDialog(std::string_view className) const { return Find(className).get(); }
    bool hasAnyDialog() const { return !_dialogs.empty(); }
    // The class names of the open dialogs, in the order they were opened.
    std::vector<std::string> openDialogNames() const;

    // A dialog started closing: a later OpenDialog of its class makes a new instance.
    void OnDialogClose(SDialog& dialog);

    // The Android back key and Escape on the desktop: the close button of the topmost open
    // dialog that has one is clicked, when a tap on it would reach it, so its own handler runs
    // (statistics, follow-ups). Nothing happens when no dialog is open, when the dialogs shown
    // have no close button (a guide step, a question that wants an answer), or when a tap
    // could not press it now (covered by a dialog above, hidden, still opening). True when a
    // close button was clicked.
    bool OnBackKey();
    // The open dialogs, the one drawn above the others first.
    std::vector<SDialog*> dialogsFromTop() const;

  private:
    SDialogManager() = default;
    std::shared_ptr<SDialog> Find(std::string_view key) const;

    std::vector<std::pair<std::string, std::shared_ptr<SDialog>>> _dialogs;
};

}  // namespace Master
