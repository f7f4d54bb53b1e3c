/*
 * Times the wait with an empty tween and disposes the element on completion, unless it is already
 * gone, which the weak pointer tells.
 */
#include "framework/TWRemoveSelf.h"

#include "platform/toolkit/GObject.h"
#include "platform/tween/TweenManager.h"

namespace Master::tw {

TWTween TWRemoveSelf::ApplyTween(Toolkit::GObject& target) {
    std::weak_ptr<Toolkit::GObject> weak = target.weak_from_this();
    auto tween = Platform::TweenManager::Instance().Virtual(0.0f, 1.0f, _duration, [](float) {});
    tween.SetDelay(_delay).SetTarget(&target).OnComplete([weak] {
        if (auto obj = weak.lock()) obj->Dispose();
    });
    return tween;
}

}  // namespace Master::tw
