/*
 * Keeps children and callbacks sorted by start time and plays any stretch of that timeline,
 * forward or backward. While building, each edit updates the total duration and the start that
 * Join reuses. While playing, Segment cuts a stretch at item boundaries, Step visits the items for
 * each piece, and DriveChild moves a child to its own local time. Retired children stay in the
 * list and are skipped, so the timing of the rest does not shift.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>
#include <utility>

namespace Platform {

void SequenceCore::Rewind() {
    // Segment runs only after setup, so before that this sequence has moved no child and there is
    // nothing to put back.
    if (setupDone) {
        // Latest first, so where children share a property the earliest start value wins.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (it->child != nullptr && it->child->alive()) it->child->Rewind();
        }
    }
    TweenCore::Rewind();
}

void SequenceCore::Reset() {
    TweenCore::Reset();
    duration = 0.0;
    items.clear();  // keeps its capacity for the next sequence
    lastStart_ = 0.0;
}

void SequenceCore::Add(Item item) {
    // upper_bound finds the place behind items with an equal start, which keeps ties in insertion
    // order: a new item at 1 added to starts 0, 1, 2 lands between 1 and 2.
    auto pos = std::upper_bound(items.begin(), items.end(), item.at,
                                [](double at, const Item& i) { return at < i.at; });
    items.insert(pos, std::move(item));
}

void SequenceCore::Insert(double at, TweenCore& child) {
    at = std::max(0.0, at);
    // Having a parent makes the child no longer Editable, so its delay and loops, and with them
    // the length counted below, stay fixed. With a duration of 2, a child of length 1 inserted at
    // 1.5 extends the sequence to 2.5.
    child.parent = this;
    lastStart_ = at;
    duration = std::max(duration, at + child.FullDuration());
    Add(Item{at, &child, nullptr});
}

void SequenceCore::Append(TweenCore& child) {
    Insert(duration, child);
}

void SequenceCore::Join(TweenCore& child) {
    // Joining leaves the remembered start as it is, so several joins in a row line up: after
    // appending a 1 second tween at 0 and joining a 3 second one, both start at 0 and the next
    // append goes to 3.
    double at = lastStart_;
    Insert(at, child);
}

void SequenceCore::AppendInterval(double seconds) {
    duration += std::max(0.0, seconds);
}

void SequenceCore::PrependInterval(double seconds) {
    seconds = std::max(0.0, seconds);
    for (auto& item : items)
        item.at += seconds;
    duration += seconds;
    // Shifted along with the items, or a later Join would miss the tween it should run beside.
    lastStart_ += seconds;
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    at = std::max(0.0, at);
    duration = std::max(duration, at);
    Add(Item{at, nullptr, std::move(callback)});
}

void SequenceCore::RestartLoop() {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->child != nullptr && it->child->alive()) it->child->Rewind();
    }
}

void SequenceCore::Segment(double from, double to, bool inclusive) {
    // Split the stretch at every start and end of an item inside it, so that what happens
    // within one frame still happens in time order.
    bool forward = to >= from;
    double cur = from;
    while (true) {
        double next = to;
        for (const auto& item : items) {
            double bounds[2] = {
                item.at, item.child != nullptr ? item.at + item.child->FullDuration() : item.at};
            for (double b : bounds) {
                bool inside = forward ? (b > cur + kEpsilon && b < next - kEpsilon)
                                      : (b < cur - kEpsilon && b > next + kEpsilon);
                if (inside) next = b;
            }
        }
        Step(cur, next, inclusive);
        if (Aborted() || next == to) return;
        cur = next;
        // The step just made already fired what sits on its end, so the next one must not fire it
        // again.
        inclusive = false;
    }
}

void SequenceCore::Step(double from, double to, bool inclusive) {
    bool forward = to >= from;
    size_t count = items.size();
    for (size_t n = 0; n < count; ++n) {
        // Backward play visits the items in reverse, undoing the latest first.
        Item& item = items[forward ? n : count - 1 - n];
        if (item.child == nullptr) {
            bool crossed =
                forward
                    ? (item.at > from + kEpsilon || (inclusive && item.at >= from - kEpsilon)) &&
                          item.at <= to + kEpsilon
                    : (item.at < from - kEpsilon || (inclusive && item.at <= from + kEpsilon)) &&
                          item.at >= to - kEpsilon;
            if (crossed && item.callback) item.callback();
        } else if (item.child->alive()) {
            double local = to - item.at;
            if (local < -kEpsilon) {
                // Not reached yet; going backwards, put it back to its start.
                if (!forward && item.child->startFired && item.child->position != 0.0) {
                    DriveChild(*item.child, 0.0);
                }
            } else {
                local = std::clamp(local, 0.0, item.child->FullDuration());
                // Once a child has been clamped to its end its position no longer changes, so
                // later steps leave it alone and its onUpdate stops. A child that has not fired
                // its start is still driven, even to the position it already holds.
                if (!item.child->startFired || item.child->position != local) {
                    DriveChild(*item.child, local);
                }
            }
        }
        if (Aborted()) return;
    }
}

void SequenceCore::DriveChild(TweenCore& child, double position) {
    child.Drive(position);
    // A child that asked for its own kill leaves the timeline; the sequence keeps its timing.
    if (child.killRequested) child.Retire();
}

// Retire ignores children that are already gone. Clearing the callbacks releases whatever they
// captured.
void SequenceCore::RetireParts() {
    for (auto& item : items) {
        if (item.child != nullptr) item.child->Retire();
        item.callback = nullptr;
    }
}

}  // namespace Platform
