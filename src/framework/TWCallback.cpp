/*
 * Uses a tween with an empty setter as a timer and calls a copy of the callback when it completes;
 * loops are not applied.
 */
#include "framework/TWCallback.h"

#include "platform/toolkit/GObject.h"
#include "platform/tween/TweenManager.h"

namespace Master::tw {

TWTween TWCallback::ApplyTween(Toolkit::GObject& target) {
    auto tween = Platform::TweenManager::Instance().Virtual(0.0f, 1.0f, _duration, [](float) {});
    tween.SetDelay(_delay).SetTarget(&target).OnComplete([cb = _callback] {
        if (cb) cb();
    });
    return tween;
}

}  // namespace Master::tw
