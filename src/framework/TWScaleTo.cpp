/*
 * Builds a tween of both scale axes that holds the element weakly, falling back to the captured
 * scale once it is gone.
 */
#include "framework/TWScaleTo.h"

#include "platform/toolkit/GObject.h"
#include "platform/tween/TweenManager.h"

namespace Master::tw {

TWTween TWScaleTo::ApplyTween(Toolkit::GObject& target) {
    std::weak_ptr<Toolkit::GObject> weak = target.weak_from_this();
    auto tween = Platform::TweenManager::Instance().To(
        [weak, fallback = Platform::Vec2{target.scaleX(), target.scaleY()}] {
            auto obj = weak.lock();
            return obj ? Platform::Vec2{obj->scaleX(), obj->scaleY()} : fallback;
        },
        [weak](Platform::Vec2 s) {
            if (auto obj = weak.lock()) obj->SetScale(s.x, s.y);
        },
        _scale, _duration);
    // Relative scales add and do not multiply: 0.5 on a scale of 1 ends at 1.5.
    if (relative()) tween.SetRelative();
    Configure(tween, target);
    return tween;
}

}  // namespace Master::tw
