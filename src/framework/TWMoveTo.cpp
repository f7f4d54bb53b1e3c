/*
 * Builds a position tween that holds the element weakly: once it is gone, reads give the captured
 * position and writes do nothing.
 */
#include "framework/TWMoveTo.h"

#include "platform/toolkit/GObject.h"
#include "platform/tween/TweenManager.h"

namespace Master::tw {

TWTween TWMoveTo::ApplyTween(Toolkit::GObject& target) {
    std::weak_ptr<Toolkit::GObject> weak = target.weak_from_this();
    auto tween = Platform::TweenManager::Instance().To(
        [weak, fallback = target.xy()] {
            auto obj = weak.lock();
            return obj ? obj->xy() : fallback;
        },
        [weak](Platform::Vec2 p) {
            if (auto obj = weak.lock()) obj->SetXY(p.x, p.y);
        },
        _position, _duration);
    // Relative, an end of (10, 0) from a start of (5, 5) leads to (15, 5).
    if (relative()) tween.SetRelative();
    Configure(tween, target);
    return tween;
}

}  // namespace Master::tw
