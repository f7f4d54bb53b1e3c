/*
 * Applies tweener settings through a handle. Each call resolves the handle to its core again and
 * does nothing if that gives no tweener, so chaining goes on either way.
 */
#include "platform/tween/Tweener.h"

#include "platform/engine/Log.h"
#include "platform/tween/TweenerCore.h"

namespace Platform {
namespace {
// The kind is checked before the cast, so a sequence core gives nullptr.
TweenerCore* AsTweener(TweenCore* core) {
    return core != nullptr && core->kind == TweenCore::Kind::Tweener
               ? static_cast<TweenerCore*>(core)
               : nullptr;
}
}  // namespace

Tweener& Tweener::SetEase(Ease ease) {
    // Allowed during play as well: Apply reads the ease on each write, so a change shows from the
    // next one.
    if (TweenerCore* core = AsTweener(Resolve())) core->ease = ease;
    return *this;
}

Tweener& Tweener::SetRelative(bool relative) {
    TweenerCore* core = AsTweener(Resolve());
    if (core == nullptr) return *this;
    // Setup has already worked the flag into the change per channel, so setting it later would
    // have no effect.
    if (core->setupDone) {
        Log::Warning("Tween->SetRelative ignored: the tween has started");
    } else {
        core->relative = relative;
    }
    return *this;
}

void Tweener::ApplyFrom(int dims, const double* value) {
    TweenerCore* core = AsTweener(Resolve());
    if (core == nullptr) return;
    // Compares channel counts: a Vec2 has two and is turned away by a float tween with one.
    if (core->setupDone || dims != core->dims) {
        Log::Warning("Tween->From ignored: the tween has started or the value type differs");
        return;
    }
    core->hasFrom = true;
    for (int i = 0; i < dims; ++i)
        core->from[i] = value[i];
    if (core->set) core->set(core->from);
}

}  // namespace Platform
