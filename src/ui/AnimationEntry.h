#pragma once

#include <cstdint>

#include "economy/BigInt.h"
#include "ui/AnimationType.h"

namespace GameUi {

// One balance counter rolling from the value it shows to a target. Cash uses the 64-bit
// fields, gold the big-integer ones; the type says which.
class AnimationEntry {
  public:
    static constexpr double kRollDuration = 0.5;

    explicit AnimationEntry(AnimationType entryType) : type(entryType) {}

    // Shows the value at once, without a roll.
    void SetCash(int64_t value);
    void SetGold(const BigInt& value);
    // Rolls from the shown value to the target when they differ; a roll under way restarts
    // from where it is, so the counter chases the model while coins keep landing.
    void RollCashTo(int64_t target);
    void RollGoldTo(const BigInt& target);

    void Update(double dt);

    AnimationType type;
    double passTime = 0;
    int64_t targetValue = 0;
    int64_t startValue = 0;
    int64_t deltaValue = 0;
    bool running = false;
    double duration = kRollDuration;
    int64_t curValue = 0;
    bool isValueChange = false;
    BigInt deltaGold;
    BigInt curGold;
    BigInt startGold;
    BigInt targetGold;
};

}  // namespace GameUi
