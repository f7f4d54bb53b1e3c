#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Toolkit {
class GComponent;
class GObject;
class GRoot;
}  // namespace Toolkit

namespace App {

// The UI toolkit's gallery (mewvale --gallery): the component "ui://gallery/Gallery" on the
// stage, with the behaviour its controls show off. The package's texts are language keys
// registered with LanguageMgr, so they follow its language; the dialog opens through
// SDialogManager and the toast shows on the top layer.
class GalleryScreen {
  public:
    static constexpr int kListItems = 50;
    // The top layer's sub-layer of the toast.
    static constexpr const char* kToastLayer = "toast";
    // The toast's fade in, stay and fade out, in seconds.
    static constexpr float kToastIn = 0.2f;
    static constexpr float kToastStay = 1.4f;
    static constexpr float kToastOut = 0.4f;

    // Loads the package (throws Toolkit::PackageError) and shows the gallery on `stage`.
    explicit GalleryScreen(Toolkit::GRoot& stage);
    ~GalleryScreen();
    GalleryScreen(const GalleryScreen&) = delete;
    GalleryScreen& operator=(const GalleryScreen&) = delete;

    Toolkit::GComponent& root() { return *root_; }
    // Switches LanguageMgr's language; unsupported codes are refused (false).
    bool SetLanguage(std::string_view code);

    void OpenDialog();
    void CloseDialog();
    // Shows the text of a language key on the top layer for a moment; a newer toast
    // replaces a shown one.
    void ShowToast(std::string_view key);
    // The toast on the screen, or null.
    Toolkit::GComponent* toast() const;

  private:
    void RenderItem(int index, Toolkit::GObject& item) const;
    // What LanguageMgr does not reach: the input's prompt and the chosen language button.
    void ShowLanguage();
    void Wire();

    Toolkit::GRoot& stage_;
    std::shared_ptr<Toolkit::GComponent> root_;
    // Owned by the top layer, which disposes it at the end of its animation.
    std::weak_ptr<Toolkit::GComponent> toast_;
    int clicks_ = 0;
};

}  // namespace App
