#pragma once

#include <functional>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace Platform {

// A timeline of child tweens and callbacks. Children are driven with positions in their own
// time, so nested sequences, delays and loops of children all work the same way.
class SequenceCore final : public TweenCore {
  public:
    struct Item {
        double at = 0.0;
        TweenCore* child = nullptr;  // or a callback
        std::function<void()> callback;
    };
    SequenceCore() : TweenCore(Kind::Sequence) {}

    double LoopDuration() const override { return duration; }
    void Rewind() override;
    void Reset() override;

    // Timeline edits; the caller has checked that both sides may still change.
    void Insert(double at, TweenCore& child);
    void Append(TweenCore& child);
    void Join(TweenCore& child);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void InsertCallback(double at, std::function<void()> callback);

    double duration = 0.0;
    std::vector<Item> items;  // ordered by start time, ties in insertion order

  private:
    void Segment(double from, double to, bool inclusive) override;
    void RestartLoop() override;
    void RetireParts() override;
    void Step(double from, double to, bool inclusive);
    void DriveChild(TweenCore& child, double position);
    void Add(Item item);

    double lastStart_ = 0.0;
};

}  // namespace Platform
