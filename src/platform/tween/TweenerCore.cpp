/*
 * Turns a position in time into channel values for the setter. Setup fixes the start and the
 * change per channel once; after that Segment and Rewind both write through Apply.
 */
#include "platform/tween/TweenerCore.h"

namespace Platform {

void TweenerCore::Rewind() {
    // Before Setup no start has been captured, so writing would send out zeros.
    if (setupDone) Apply(0.0);
    TweenCore::Rewind();
}

void TweenerCore::Reset() {
    TweenCore::Reset();
    duration = 0.0;
    ease = Ease::Linear;
    dims = 1;
    relative = false;
    hasFrom = false;
    for (int i = 0; i < kMaxDims; ++i)
        endInput[i] = from[i] = start_[i] = change_[i] = 0.0;
    get = nullptr;
    set = nullptr;
}

// Drops whatever the callables captured without waiting for Reset; Apply does nothing from then
// on.
void TweenerCore::RetireParts() {
    get = nullptr;
    set = nullptr;
}

void TweenerCore::Setup() {
    if (hasFrom) {
        for (int i = 0; i < dims; ++i)
            start_[i] = from[i];
    } else if (get) {
        get(start_);
    }
    for (int i = 0; i < dims; ++i) {
        // With a start of 10 and an end input of 5, a relative tween changes by 5 up to 15, an
        // absolute one by -5 down to 5.
        double end = relative ? start_[i] + endInput[i] : endInput[i];
        change_[i] = end - start_[i];
    }
}

// The value depends on the end position alone, so the path there is not needed.
void TweenerCore::Segment(double /*from*/, double to, bool /*inclusive*/) {
    Apply(to);
}

void TweenerCore::Apply(double local) {
    if (!set) return;
    // A zero duration counts as finished, which also avoids dividing by zero. With start 10,
    // change -5 and an eased value of 0.5, the setter gets 7.5.
    float t = duration > 0.0 ? static_cast<float>(local / duration) : 1.0f;
    double e = EaseValue(ease, t);
    double value[kMaxDims];
    for (int i = 0; i < dims; ++i)
        value[i] = start_[i] + change_[i] * e;
    set(value);
}

}  // namespace Platform
