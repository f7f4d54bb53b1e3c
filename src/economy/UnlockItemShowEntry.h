#pragma once

#include <cstdint>

namespace Presenter {

// The state of one redeem milestone.
enum class UnlockState : int32_t {
    NOTFOUND = -1,  // no such milestone
    UNDO = 0,       // the cat level is still below the milestone
    CLAIM = 1,      // reached, not claimed
    FINISH = 2,     // claimed
};

// One milestone row of the redeem-unlock screen.
struct UnlockItemShowEntry {
    int32_t catId = 0;
    int64_t rewardCash = 0;  // 1/10000 money units
    UnlockState state = UnlockState::UNDO;
};

}  // namespace Presenter
