/*
 * Passes a label's title, icon and title colour on to two children that are looked up by name on
 * each call. A label lacking one of them reads back an empty value, and writes to it change no
 * child.
 */
#include "platform/toolkit/GLabel.h"

#include "platform/toolkit/PackageItem.h"

namespace Toolkit {

void GLabel::ConstructExtension(const ComponentData& data) {
    // An empty string in the data leaves what the child already shows.
    if (!data.button.title.empty()) SetTitle(data.button.title);
    if (!data.button.icon.empty()) SetIcon(data.button.icon);
}

std::string GLabel::title() const {
    const GObject* t = titleObject();
    return t != nullptr ? t->text() : std::string();
}

void GLabel::SetTitle(std::string_view title) {
    if (GObject* t = titleObject()) t->SetText(title);
    // Runs whether or not a title child exists.
    UpdateGear(GearText);
}

std::string GLabel::icon() const {
    const GObject* i = iconObject();
    return i != nullptr ? i->icon() : std::string();
}

void GLabel::SetIcon(std::string_view icon) {
    if (GObject* i = iconObject()) i->SetIcon(icon);
    UpdateGear(GearIcon);
}

Platform::Color GLabel::titleColor() const {
    const GObject* t = titleObject();
    return t != nullptr ? t->color() : Platform::Color{};
}

void GLabel::SetTitleColor(Platform::Color color) {
    if (GObject* t = titleObject()) t->SetColor(color);
}

}  // namespace Toolkit
