#pragma once

#include "sweepstakes/data/BubbleInfoBean.h"
#include "sweepstakes/data/PrizeData.h"
#include "sweepstakes/data/PrizeRewardBean.h"
#include "sweepstakes/mgr/SwModuleMgr.h"

namespace Real::mgr {

// The contents of the six bubbles.
class SwBubbleMgr final : public SwModuleMgr {
  public:
    static constexpr int BubbleCount = 6;

    using SwModuleMgr::SwModuleMgr;

    // New content for bubble `index`: its own prize for bubbles 1..4 while that prize owns at
    // most 3 chips, else a random prize.
    data::PrizeData ResetBubblePrize(int index);
    data::PrizeData GetBubbleData(int index);
    data::BubbleInfoBean GetBubbleShowInfo(int index);
    // Awards the bubble (resolving a random prize) and refills it.
    data::PrizeRewardBean RewardBubble(int index);
};

}  // namespace Real::mgr
