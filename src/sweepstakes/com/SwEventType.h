#pragma once

namespace Real::com {

// The events of the sweepstakes hub.
enum class SwEventType : int {
    OnFuncAbChanged = 0,      // the A/B function switch changed
    OnSecondTick = 1,         // after every second tick of the module
    OnProgressChanged = 2,    // [prize id]
    RefreshSpin = 3,          // new wheel content
    OnNewActivityComing = 4,  // a round was reset
    RewardFlyAnimation = 5,   // [PrizeRewardBean]
};

}  // namespace Real::com
