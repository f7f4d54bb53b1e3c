/*
 * Declares a component that can be filled through the general text and icon accessors, which it
 * routes to its two named children.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/toolkit/GComponent.h"

namespace Toolkit {

// A component showing a title (child "title") and an icon (child "icon").
class GLabel : public GComponent {
  public:
    ObjectType objectType() const override { return ObjectType::Label; }

    std::string title() const;
    void SetTitle(std::string_view title);
    std::string text() const override { return title(); }
    void SetText(std::string_view text) override { SetTitle(text); }
    std::string icon() const override;
    void SetIcon(std::string_view icon) override;
    Platform::Color titleColor() const;
    void SetTitleColor(Platform::Color color);
    // Looked up on each call and null when there is no such child, so callers test the result
    // before using it.
    GObject* titleObject() const { return GetChild("title"); }
    GObject* iconObject() const { return GetChild("icon"); }

  protected:
    void ConstructExtension(const ComponentData& data) override;
};

}  // namespace Toolkit
