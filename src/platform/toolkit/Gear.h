#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/RenderTypes.h"
#include "platform/toolkit/Ease.h"
#include "platform/toolkit/GObject.h"

namespace Toolkit {

class Controller;
struct GearData;

// Ties one aspect of an object (display, position, size, look, text, icon or colour) to a
// controller of its parent: each page has a value, and selecting the page applies it. Pages
// without a value use the object's state when the gear was made; code that changes the aspect
// while a page is selected updates that page's value.
class Gear {
  public:
    Gear(GObject& owner, GObject::GearSlot slot, Controller& controller);

    GObject::GearSlot slot() const { return slot_; }
    Controller& controller() const { return *controller_; }

    void Setup(const GearData& data);
    // Display gears: the pages where the object shows (empty = every page).
    void SetDisplayPages(std::vector<std::string> pages) { pages_ = std::move(pages); }
    bool IsShown() const;

    void Apply();
    void UpdateState();
    bool tweening() const { return tweening_; }
    void Advance(float dt);

  private:
    struct Value {
        float x = 0, y = 0, width = 0, height = 0, scaleX = 1, scaleY = 1;
        float alpha = 1, rotation = 0;
        bool grayed = false, touchable = true;
        std::string text, icon;
        Platform::Color color{};
    };
    Value Capture() const;
    const Value& ValueFor(std::string_view page) const;
    void ApplyValue(const Value& value, float t);

    GObject& owner_;
    GObject::GearSlot slot_;
    Controller* controller_;
    std::vector<std::string> pages_;
    std::vector<std::pair<std::string, Value>> values_;
    Value default_;
    bool tween_ = false;
    float duration_ = 0.3f;
    Ease::Type ease_ = Ease::QuadOut;
    bool tweening_ = false;
    float elapsed_ = 0;
    Value from_, to_;
};

}  // namespace Toolkit
