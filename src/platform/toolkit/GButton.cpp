/*
 * Drives a button's look and selection from touches, clicks and a related controller. Touch and
 * click handlers change the pressed and selected flags, and UpdateState turns those flags and the
 * grayed state into a page of the "button" controller. Selection also picks which title and icon
 * the children show. The link to the related controller runs both ways: selecting the button
 * selects its page, and a page change sets the flag again.
 */
#include "platform/toolkit/GButton.h"

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/PackageItem.h"
#include "platform/toolkit/UIContext.h"

namespace Toolkit {

void GButton::ConstructExtension(const ComponentData& data) {
    const ButtonData& b = data.button;
    mode_ = b.mode;
    sound_ = b.sound;
    soundVolume_ = b.soundVolume;
    changeStateOnClick_ = b.changeStateOnClick;
    downScale_ = b.downScale;
    buttonController_ = GetController("button");
    titleObject_ = GetChild("title");
    iconObject_ = GetChild("icon");
    // An empty title in the data takes over the child's own text; otherwise UpdateTitle below
    // would blank it. The icon works the same way.
    title_ = b.title.empty() && titleObject_ != nullptr ? titleObject_->text() : b.title;
    selectedTitle_ = b.selectedTitle;
    icon_ = b.icon.empty() && iconObject_ != nullptr ? iconObject_->icon() : b.icon;
    selectedIcon_ = b.selectedIcon;
    UpdateTitle();
    UpdateIcon();
    // The button's own handlers run before any added later.
    On(
        EventType::TouchBegin,
        [this](EventContext&) {
            pressed_ = true;
            UpdateState();
            if (downScale_ != 1) SetScale(downScale_, downScale_);
        },
        this);
    // A touch's end goes to the objects it began on, so releasing the finger elsewhere still
    // clears the pressed look and the scale.
    On(
        EventType::TouchEnd,
        [this](EventContext&) {
            pressed_ = false;
            UpdateState();
            if (downScale_ != 1) SetScale(1, 1);
        },
        this);
    On(
        EventType::Click, [this](EventContext&) { OnClicked(); }, this);
    UpdateState();
}

void GButton::OnClicked() {
    const std::string& sound = sound_.empty() ? UIContext::buttonSound() : sound_;
    if (!sound.empty()) UIContext::PlaySound(sound, soundVolume_);
    // Checked after the sound, so a button that leaves its state to other code is still heard.
    if (!changeStateOnClick_) return;
    if (mode_ == ButtonMode::Check) {
        // The state changes before the event goes out, so listeners read the new selected(). A
        // radio button already selected stays so and sends nothing: a click can't turn it off.
        SetSelected(!selected_);
        DispatchEvent(EventType::StatusChanged);
    } else if (mode_ == ButtonMode::Radio && !selected_) {
        SetSelected(true);
        DispatchEvent(EventType::StatusChanged);
    }
}

void GButton::SetSelected(bool selected) {
    // A common button can't be selected here; asking for it counts as deselecting.
    if (mode_ == ButtonMode::Common) selected = false;
    if (selected == selected_) return;
    selected_ = selected;
    UpdateState();
    // Without a selected title the title object keeps what it shows: a localized text set
    // on it directly must survive a change of selection.
    if (!selectedTitle_.empty()) UpdateTitle();
    UpdateIcon();
    // Deselecting leaves the controller's page alone. As selected_ is already set, a controller
    // change that comes back to this button finds the same value.
    if (selected_ && relatedController_ != nullptr) {
        relatedController_->SetSelectedPage(relatedPage_);
    }
}

void GButton::SetRelatedController(Controller* controller, std::string page) {
    relatedController_ = controller;
    relatedPage_ = std::move(page);
    // The controller's current page decides at once: a button whose page isn't showing is
    // deselected. A null controller ends the link and keeps the selection as it is.
    if (controller != nullptr) SetSelected(controller->selectedPage() == relatedPage_);
}

void GButton::HandleControllerChanged(const Controller& controller) {
    GComponent::HandleControllerChanged(controller);
    if (&controller == relatedController_) {
        // Written directly, not through SetSelected, which would select the page on the controller
        // again while it is still reporting its change.
        selected_ = controller.selectedPage() == relatedPage_;
        UpdateState();
        if (!selectedTitle_.empty()) UpdateTitle();
        UpdateIcon();
    }
}

void GButton::SetTitle(std::string_view title) {
    // This is the normal title. While the button is selected and has a selected title, the child
    // goes on showing that one, and the new text appears on deselection.
    title_ = std::string(title);
    UpdateTitle();
    UpdateGear(GearText);
}

void GButton::SetSelectedTitle(std::string_view title) {
    selectedTitle_ = std::string(title);
    UpdateTitle();
}

void GButton::SetIcon(std::string_view icon) {
    icon_ = std::string(icon);
    UpdateIcon();
    UpdateGear(GearIcon);
}

void GButton::SetSelectedIcon(std::string_view icon) {
    selectedIcon_ = std::string(icon);
    UpdateIcon();
}

void GButton::UpdateTitle() {
    if (titleObject_ == nullptr) return;
    titleObject_->SetText(selected_ && !selectedTitle_.empty() ? selectedTitle_ : title_);
}

void GButton::UpdateIcon() {
    if (iconObject_ == nullptr) return;
    iconObject_->SetIcon(selected_ && !selectedIcon_.empty() ? selectedIcon_ : icon_);
}

Platform::Color GButton::titleColor() const {
    return titleObject_ != nullptr ? titleObject_->color() : Platform::Color{};
}

void GButton::SetTitleColor(Platform::Color color) {
    if (titleObject_ != nullptr) titleObject_->SetColor(color);
}

void GButton::SetState(std::string_view page) {
    // Asking first avoids the warning the controller logs for unknown pages; a button without the
    // page just keeps its look.
    if (buttonController_ != nullptr && buttonController_->HasPage(page)) {
        buttonController_->SetSelectedPage(page);
    }
}

void GButton::UpdateState() {
    if (buttonController_ == nullptr) return;
    // Disabled wins over pressed and selected. Without a "disabled" page a grayed button goes on
    // using "up" and "down", and drawsGrayed asks for the tint instead.
    if (grayed_ && buttonController_->HasPage("disabled")) {
        SetState(selected_ && buttonController_->HasPage("selectedDisabled") ? "selectedDisabled"
                                                                             : "disabled");
        return;
    }
    SetState(pressed_ || selected_ ? "down" : "up");
}

void GButton::HandleGrayedChanged() {
    UpdateState();
}

bool GButton::drawsGrayed() const {
    // A "disabled" page already shows the state, so graying is left to the tint only when there is
    // no such page.
    return grayed_ && (buttonController_ == nullptr || !buttonController_->HasPage("disabled"));
}

}  // namespace Toolkit
