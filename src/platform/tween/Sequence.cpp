/*
 * Passes timeline edits from a Sequence handle to its SequenceCore after checking that both sides
 * may still change. Buildable checks the sequence first and Nestable then checks the child, so a
 * locked sequence leaves the child untouched. A refused edit changes nothing on the timeline and
 * still returns the handle, so a chain of calls carries on.
 */
#include "platform/tween/Sequence.h"

#include <string>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/tween/SequenceCore.h"

namespace Platform {
namespace {
// An inert handle gives null silently, a locked one gives null with a warning. The cast below
// relies on Sequence handles referring to sequence cores only.
SequenceCore* Buildable(TweenCore* core, const char* operation) {
    if (core == nullptr) return nullptr;
    if (!core->Editable()) {
        Log::Warning(std::string("Tween->Sequence.") + operation +
                     " ignored: the sequence has started or is nested");
        return nullptr;
    }
    return static_cast<SequenceCore*>(core);
}

// A child must be fresh: not started, not in a sequence, not the sequence itself.
TweenCore* Nestable(SequenceCore& sequence, TweenCore* child, const char* operation) {
    if (child == nullptr || child == &sequence || !child->Editable()) {
        Log::Warning(std::string("Tween->Sequence.") + operation +
                     " ignored: the tween is gone, running or in a sequence already");
        return nullptr;
    }
    // This has to happen before the child is placed: its FullDuration goes into the sequence's
    // length, and an endless child would stretch that to a huge number.
    if (child->loops < 0) {
        Log::Warning(std::string("Tween->Sequence.") + operation +
                     ": an endless tween plays once inside a sequence");
        child->loops = 1;
    }
    return child;
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (SequenceCore* core = Buildable(Resolve(), "Append")) {
        if (TweenCore* child = Nestable(*core, tween.Resolve(), "Append")) core->Append(*child);
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (SequenceCore* core = Buildable(Resolve(), "Join")) {
        if (TweenCore* child = Nestable(*core, tween.Resolve(), "Join")) core->Join(*child);
    }
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    if (SequenceCore* core = Buildable(Resolve(), "Insert")) {
        if (TweenCore* child = Nestable(*core, tween.Resolve(), "Insert")) {
            core->Insert(seconds, *child);
        }
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* core = Buildable(Resolve(), "AppendInterval")) core->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceCore* core = Buildable(Resolve(), "PrependInterval")) {
        core->PrependInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceCore* core = Buildable(Resolve(), "AppendCallback")) {
        // Placed at the present end: after AppendInterval(2) on an empty sequence it fires at 2
        // seconds. A tween appended next starts at that same moment but sorts behind the callback,
        // so the callback runs first when playing forward.
        core->InsertCallback(core->duration, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (SequenceCore* core = Buildable(Resolve(), "InsertCallback")) {
        core->InsertCallback(seconds, std::move(callback));
    }
    return *this;
}

float Sequence::Duration() const {
    TweenCore* core = Resolve();
    return core != nullptr ? static_cast<float>(core->LoopDuration()) : 0.0f;
}

}  // namespace Platform
