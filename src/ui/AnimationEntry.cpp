/*
 * Moves a balance counter linearly from its shown value to a target. A roll records start, target
 * and difference, and Update advances the current value by the time passed. isValueChange marks a
 * value to redraw and is cleared by the next Update without a roll, so it has to be read before
 * that.
 */
#include "ui/AnimationEntry.h"

#include "economy/BigIntUtil.h"

namespace GameUi {

void AnimationEntry::SetCash(int64_t value) {
    running = false;
    curValue = targetValue = startValue = value;
    deltaValue = 0;
    isValueChange = true;
}

void AnimationEntry::SetGold(const BigInt& value) {
    running = false;
    curGold = targetGold = startGold = value;
    deltaGold = BigInt();
    isValueChange = true;
}

void AnimationEntry::RollCashTo(int64_t target) {
    if (target == curValue) return;
    startValue = curValue;
    targetValue = target;
    deltaValue = target - curValue;
    passTime = 0;
    duration = kRollDuration;
    running = true;
}

void AnimationEntry::RollGoldTo(const BigInt& target) {
    if (target == curGold) return;
    startGold = curGold;
    targetGold = target;
    deltaGold = target - curGold;
    passTime = 0;
    duration = kRollDuration;
    running = true;
}

void AnimationEntry::Update(double dt) {
    if (!running) {
        isValueChange = false;
        return;
    }
    passTime += dt;
    isValueChange = true;
    // The end value is assigned outright, free of the rounding in the fraction.
    if (passTime >= duration) {
        curValue = targetValue;
        curGold = targetGold;
        running = false;
        return;
    }
    double fraction = passTime / duration;
    if (type == AnimationType::Cash) {
        // Rolling from 100 to 300, 0.125 of the 0.5 duration is a fraction of 0.25, so 100 + 200 *
        // 0.25 shows 150.
        curValue = startValue + static_cast<int64_t>(static_cast<double>(deltaValue) * fraction);
    } else {
        curGold = startGold + BigIntUtil::Mul(deltaGold, fraction);
    }
}

}  // namespace GameUi
