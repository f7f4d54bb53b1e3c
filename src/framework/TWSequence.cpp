/*
 * Builds each non-null action for one element and lets that action append the result itself, so a
 * pause can add an interval instead.
 */
#include "framework/TWSequence.h"

#include "platform/tween/TweenManager.h"

namespace Master::tw {

TWTween TWSequence::ApplyTween(Toolkit::GObject& target) {
    Platform::Sequence seq = Platform::TweenManager::Instance().CreateSequence();
    for (const auto& action : _actionList) {
        if (!action) continue;
        action->ApplySequence(seq, action->ApplyTween(target));
    }
    seq.SetDelay(_delay).SetLoops(_loop).SetTarget(&target);
    return seq;
}

}  // namespace Master::tw
