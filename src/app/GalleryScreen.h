#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Toolkit {
class GComponent;
class GObject;
class GRoot;
}  // namespace Toolkit

namespace App {

// The UI toolkit's gallery (mewvale --gallery): the component "ui://gallery/Gallery" on the
// stage, with the behaviour its controls show off. Texts in the package name language keys
// as "@key"; they are shown in the current language and follow the language switch.
class GalleryScreen {
  public:
    static constexpr int kListItems = 50;
    static constexpr const char* kDialogName = "GalleryDialog";
    static constexpr const char* kLanguages[] = {"en", "fr", "de", "es", "pt", "ja", "ms", "in"};

    // Loads the package (throws Toolkit::PackageError) and shows the gallery on `stage`.
    explicit GalleryScreen(Toolkit::GRoot& stage);
    ~GalleryScreen();
    GalleryScreen(const GalleryScreen&) = delete;
    GalleryScreen& operator=(const GalleryScreen&) = delete;

    Toolkit::GComponent& root() { return *root_; }
    const std::string& language() const { return language_; }
    // One of kLanguages; others are ignored (false).
    bool SetLanguage(std::string_view code);
    // The text of a language key in the current language (the key itself when missing).
    std::string Text(std::string_view key) const;

    // Open dialogs, bottom first, by class name; the view of one by name or null.
    std::vector<std::string> openDialogs() const;
    Toolkit::GComponent* dialog(std::string_view className) const;
    void OpenDialog();
    void CloseDialog();
    void ShowToast(std::string_view key);

  private:
    void Collect(Toolkit::GObject& object);
    void Localize();
    void RenderItem(int index, Toolkit::GObject& item) const;
    void Wire();

    Toolkit::GRoot& stage_;
    std::shared_ptr<Toolkit::GComponent> root_;
    std::shared_ptr<Toolkit::GComponent> dialog_;
    std::shared_ptr<Toolkit::GComponent> toast_;
    std::string language_ = "en";
    std::string toastKey_;
    int clicks_ = 0;
    // Objects whose text is a language key, with that key.
    std::vector<std::pair<std::weak_ptr<Toolkit::GObject>, std::string>> texts_;
};

}  // namespace App
