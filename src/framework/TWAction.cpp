/*
 * Unwraps a built tween to its common handle for appending, and stores loop and delay values that
 * are read when a tween is built.
 */
#include "framework/TWAction.h"

namespace Master::tw {

Platform::Tween BaseOf(const TWTween& tween) {
    if (const auto* t = std::get_if<Platform::Tweener>(&tween)) return *t;
    if (const auto* s = std::get_if<Platform::Sequence>(&tween)) return *s;
    return {};
}

void TWAction::ApplySequence(Platform::Sequence& seq, const TWTween& tween) {
    Platform::Tween base = BaseOf(tween);
    // Nothing built gives an inactive default handle, which must not become a step.
    if (base.IsActive()) seq.Append(base);
}

TWActionPtr TWAction::SetLoop(int loop) {
    _loop = loop;
    return shared_from_this();
}

TWActionPtr TWAction::SetDelay(float delay) {
    _delay = delay;
    return shared_from_this();
}

}  // namespace Master::tw
