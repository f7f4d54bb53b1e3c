#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/RenderTypes.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/Ease.h"
#include "platform/toolkit/GObject.h"

namespace Toolkit {

struct GearData;

// Ties one aspect of an object (display, position, size, look, text, icon or colour) to a
// controller of its parent: each page has a value, and selecting the page applies it. Pages
// without a value use the object's state when the gear was made; code that changes the aspect
// while a page is selected updates that page's value.
class Gear {
  public:
    Gear(GObject& owner, GObject::GearSlot slot, Controller& controller);
    ~Gear();
    Gear(const Gear&) = delete;
    Gear& operator=(const Gear&) = delete;

    GObject::GearSlot slot() const { return slot_; }
    Controller& controller() const { return *controller_; }

    void Setup(const GearData& data);
    // Display gears: the pages where the object shows (empty = every page).
    void SetDisplayPages(std::vector<std::string> pages) {
        pages_ = std::move(pages);
        shownFor_ = kUnknown;
    }
    bool IsShown() const {
        if (pages_.empty()) return true;
        return controller_->selectedIndex() == shownFor_ ? shown_ : FindShown();
    }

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
    bool FindShown() const;
    Value Capture() const;
    const Value& ValueFor(std::string_view page) const;
    void ApplyValue(const Value& value, float t);
    // Keeps the owner's record of its tweening gears in step.
    void SetTweening(bool tweening);

    GObject& owner_;
    GObject::GearSlot slot_;
    Controller* controller_;
    std::vector<std::string> pages_;
    // IsShown is asked for every frame: the answer is kept for the page it was found for.
    static constexpr int kUnknown = -2;
    mutable int shownFor_ = kUnknown;
    mutable bool shown_ = true;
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
