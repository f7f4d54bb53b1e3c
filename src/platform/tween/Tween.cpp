/*
 * Turns calls on a handle into changes to the pooled core behind it. Each call goes through
 * Resolve, which gives null once the tween is over, so outdated handles do nothing. Timing
 * settings also pass through Editable and are refused once the tween has started or joined a
 * sequence, while target and callbacks can be set for as long as it lives.
 */
#include "platform/tween/Tween.h"

#include <utility>

#include "platform/engine/Log.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenManager.h"

namespace Platform {

TweenCore* Tween::Resolve() const {
    // The serial check comes first: a core of an earlier world no longer exists.
    TweenManager* manager = TweenManager::Current();
    if (manager == nullptr || manager->serial() != manager_ || core_ == nullptr) return nullptr;
    // Retire sets the core's id to 0, so a handle that still holds the old id stops matching even
    // though the core object remains in the pool.
    return core_->id == id_ ? core_ : nullptr;
}

bool Tween::IsActive() const {
    return Resolve() != nullptr;
}

bool Tween::IsPlaying() const {
    TweenCore* core = Resolve();
    // Only the paused flag is looked at, so a tween still waiting out its delay counts as playing.
    return core != nullptr && !core->paused;
}

const void* Tween::target() const {
    TweenCore* core = Resolve();
    return core != nullptr ? core->target : nullptr;
}

void Tween::Kill(bool complete) {
    if (TweenCore* core = Resolve()) TweenManager::Current()->KillCore(*core, complete);
}

void Tween::Pause() {
    if (TweenCore* core = Resolve()) core->paused = true;
}

void Tween::Play() {
    if (TweenCore* core = Resolve()) core->paused = false;
}

namespace {
TweenCore* Editable(TweenCore* core, const char* setting) {
    if (core == nullptr) return nullptr;
    // A tween counts as started as soon as its position leaves 0, even if its delay is not over
    // yet.
    if (!core->Editable()) {
        Log::Warning(std::string("Tween->") + setting +
                     " ignored: the tween has started or belongs to a sequence");
        return nullptr;
    }
    return core;
}
}  // namespace

void Tween::ApplyDelay(float seconds) {
    if (TweenCore* core = Editable(Resolve(), "SetDelay")) {
        // Zero, negative and NaN values all fail the comparison and give no delay.
        core->delay = seconds > 0.0f ? seconds : 0.0;
    }
}

void Tween::ApplyLoops(int loops, LoopType type) {
    if (TweenCore* core = Editable(Resolve(), "SetLoops")) {
        // Any negative count becomes -1, the endless mark, and 0 becomes a single play: -5 gives
        // -1, 0 gives 1, 3 stays 3.
        core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        core->loopType = type;
    }
}

void Tween::ApplyUnscaledTime(bool unscaled) {
    if (TweenCore* core = Editable(Resolve(), "SetUnscaledTime")) core->unscaledTime = unscaled;
}

void Tween::ApplyTarget(const void* target) {
    // Not limited to unstarted tweens, since the target plays no part in the timing.
    if (TweenCore* core = Resolve()) core->target = target;
}

// Each kind has one slot, so setting a callback replaces the earlier one.
void Tween::ApplyCallback(Callback which, std::function<void()> callback) {
    TweenCore* core = Resolve();
    if (core == nullptr) return;
    switch (which) {
        case Callback::Start:
            core->onStart = std::move(callback);
            break;
        case Callback::Update:
            core->onUpdate = std::move(callback);
            break;
        case Callback::Complete:
            core->onComplete = std::move(callback);
            break;
        case Callback::Kill:
            core->onKill = std::move(callback);
            break;
    }
}

}  // namespace Platform
