#pragma once

#include <string>
#include <string_view>

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/UITypes.h"

namespace Toolkit {

// A component that reacts to touches. Its look follows its "button" controller: pages "up",
// "down", "disabled" and "selectedDisabled" when it has them. Check buttons toggle on click,
// radio buttons select themselves (and a page of a related controller of the parent). The
// title shows in the child "title", the icon in the child "icon". A click plays the button's
// sound (or the default button sound) through the sound hook.
class GButton : public GComponent {
  public:
    ObjectType objectType() const override { return ObjectType::Button; }

    ButtonMode mode() const { return mode_; }
    void SetMode(ButtonMode mode) { mode_ = mode; }
    bool selected() const { return selected_; }
    // Code changes send no event; user clicks send StatusChanged.
    void SetSelected(bool selected);
    bool changeStateOnClick() const { return changeStateOnClick_; }
    void SetChangeStateOnClick(bool on) { changeStateOnClick_ = on; }

    const std::string& title() const { return title_; }
    void SetTitle(std::string_view title);
    void SetSelectedTitle(std::string_view title);
    std::string text() const override { return title_; }
    void SetText(std::string_view text) override { SetTitle(text); }
    std::string icon() const override { return icon_; }
    void SetIcon(std::string_view icon) override;
    void SetSelectedIcon(std::string_view icon);
    Platform::Color titleColor() const;
    void SetTitleColor(Platform::Color color);
    GObject* titleObject() const { return titleObject_; }
    GObject* iconObject() const { return iconObject_; }

    const std::string& sound() const { return sound_; }
    void SetSound(std::string url, float volume = 1) {
        sound_ = std::move(url);
        soundVolume_ = volume;
    }

    // Selecting the button selects `page` of the parent's controller, and that page
    // selects the button.
    void SetRelatedController(Controller* controller, std::string page);
    void HandleControllerChanged(const Controller& controller) override;
    bool pressed() const { return pressed_; }

  protected:
    void ConstructExtension(const ComponentData& data) override;
    void HandleGrayedChanged() override;
    bool drawsGrayed() const override;

  private:
    void SetState(std::string_view page);
    void UpdateState();
    void UpdateTitle();
    void UpdateIcon();
    void OnClicked();

    ButtonMode mode_ = ButtonMode::Common;
    bool selected_ = false;
    bool pressed_ = false;
    bool changeStateOnClick_ = true;
    std::string title_, selectedTitle_, icon_, selectedIcon_;
    std::string sound_;
    float soundVolume_ = 1;
    float downScale_ = 1;
    Controller* buttonController_ = nullptr;
    Controller* relatedController_ = nullptr;
    std::string relatedPage_;
    GObject* titleObject_ = nullptr;
    GObject* iconObject_ = nullptr;
};

}  // namespace Toolkit
