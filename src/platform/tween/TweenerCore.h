#pragma once

#include <functional>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"

namespace Platform {

// A property tween: reads its start through the getter when it starts, then writes
// start + (end - start) * ease(t) through the setter, channel by channel.
class TweenerCore final : public TweenCore {
  public:
    static constexpr int kMaxDims = 4;
    using Getter = std::function<void(double*)>;
    using Setter = std::function<void(const double*)>;

    TweenerCore() : TweenCore(Kind::Tweener) {}

    double LoopDuration() const override { return duration; }
    void Rewind() override;
    void Reset() override;

    double duration = 0.0;
    Ease ease = Ease::Linear;
    int dims = 1;
    bool relative = false;
    bool hasFrom = false;
    double endInput[kMaxDims] = {};
    double from[kMaxDims] = {};
    Getter get;
    Setter set;

  private:
    void Setup() override;
    void Segment(double from, double to, bool inclusive) override;
    void RetireParts() override;
    void Apply(double local);

    double start_[kMaxDims] = {};
    double change_[kMaxDims] = {};
};

}  // namespace Platform
