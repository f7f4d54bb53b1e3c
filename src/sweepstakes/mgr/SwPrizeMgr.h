#pragma once

#include <array>

#include "sweepstakes/data/RealPrizeItem.h"
#include "sweepstakes/mgr/SwModuleMgr.h"

namespace Real::mgr {

// Which prize an award is for, how many chips it gives, and adding them.
class SwPrizeMgr final : public SwModuleMgr {
  public:
    static constexpr float TARGET_PROGRESS = 0.4f;
    static constexpr std::array<float, 5> RewardCountList = {1.0f, 0.5f, 0.2f, 0.1f, 0.01f};
    static constexpr std::array<float, 4> ProgressList = {0.0f, 0.89f, 0.93f, 0.99f};
    static constexpr int SpecialPrizeWeight = 500;

    using SwModuleMgr::SwModuleMgr;

    // The configuration of a prize, or nothing for an id outside the configuration.
    const data::RealPrizeItem* GetPrizeConfigById(int id) const;
    float GetCurPrizeCount(int id) const;
    int GetTargetPrizeCount(int id) const;
    // Owned chips / needChip (+ 0.0001).
    float CalcCurRewardProgress(int id) const;
    // Like CalcCurRewardProgress, counting what bubbles and unclaimed wheel slots hold too.
    float CalcRewardProgressWithNotObtained(int id) const;
    // The chips an award of the prize gives; isNotObtained estimates a pending award (the
    // largest amount that can come up) instead of drawing.
    float CalcRewardChipCount(int id, bool isNotObtained) const;
    // Adds the chips of one award and returns them; 0 and nothing changed for an id without
    // configuration.
    float RewardPrizeChip(int id);
    // The first prize reaching TARGET_PROGRESS becomes the special prize, once.
    void SetSpecialPrizeId(int id);
    // A prize drawn by progress-dependent weights; -1 when every weight is 0.
    int GetRandomPrizeId(bool isHighValue, bool isLowValue, bool isExceptDice) const;

    int prizeCount() const;
};

}  // namespace Real::mgr
