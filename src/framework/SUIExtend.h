#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/RenderTypes.h"

namespace Toolkit {
class GComponent;
class GObject;
}  // namespace Toolkit

namespace Master {

// Small helpers on UI objects.
class SUIExtend {
  public:
    // The centre of the (scaled) object in its parent's space.
    static Platform::Vec2 GetLocalCenterXY(const Toolkit::GObject& target);
    static void SetLocalCenterXY(Toolkit::GObject& target, Platform::Vec2 centerXY);

    // Selects the page when the component has that controller and page; returns target.
    static Toolkit::GComponent* ApplyControllerPage(Toolkit::GComponent* target,
                                                    std::string_view controllerName,
                                                    std::string_view pageName);
    // Makes the object of a "ui://pkg/item" address (bound classes included) and adds it.
    static Toolkit::GObject* AddChildWithURL(Toolkit::GComponent& target, std::string_view url);
    // The same, then registers target for localization.
    static Toolkit::GObject* AddChildWithURL_RegisterLanguage(Toolkit::GComponent& target,
                                                              std::string_view url);

    // The point at (pivotX, pivotY) (fractions of the size; from the anchor when the pivot is
    // the anchor) of self, in target's local space.
    static Platform::Vec2 ConvertToTargetXY(const Toolkit::GObject& self,
                                            const Toolkit::GObject& target, float pivotX,
                                            float pivotY);

    // Every transition of the component and of its child components, recursively.
    static void StopAllTransitions(Toolkit::GComponent& self);
    static void PlayAllTransitions(Toolkit::GComponent& self);

    // A click like SDialog::AddButtonClick, debounced through one shared table of last
    // click times. A missing button is logged; returns btn.
    static Toolkit::GObject* AddButtonClick(Toolkit::GObject* btn, std::function<void()> callback,
                                            float clickInterval = 0);

    // Seconds the debounce compares (unscaled time since start).
    static double ClickClock();
};

}  // namespace Master
