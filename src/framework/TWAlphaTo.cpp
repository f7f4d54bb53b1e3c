/*
 * Builds a fade that holds the element weakly, so a tween outliving it reads the alpha captured at
 * build time and writes nothing.
 */
#include "framework/TWAlphaTo.h"

#include "platform/toolkit/GObject.h"
#include "platform/tween/TweenManager.h"

namespace Master::tw {

TWTween TWAlphaTo::ApplyTween(Toolkit::GObject& target) {
    std::weak_ptr<Toolkit::GObject> weak = target.weak_from_this();
    auto tween = Platform::TweenManager::Instance().To(
        [weak, fallback = target.alpha()] {
            auto obj = weak.lock();
            return obj ? obj->alpha() : fallback;
        },
        [weak](float a) {
            if (auto obj = weak.lock()) obj->SetAlpha(a);
        },
        _alpha, _duration);
    // Fades are linear whatever the caller asks for.
    tween.SetEase(Platform::Ease::Linear);
    // False stops Configure from putting the action's own ease over the linear one.
    Configure(tween, target, false);
    return tween;
}

}  // namespace Master::tw
