/*
 * Adds its duration to a sequence as an interval, and builds no tween.
 */
#include "framework/TWDelay.h"

namespace Master::tw {

TWTween TWDelay::ApplyTween(Toolkit::GObject&) {
    return {};
}

void TWDelay::ApplySequence(Platform::Sequence& seq, const TWTween&) {
    seq.AppendInterval(_duration);
}

}  // namespace Master::tw
