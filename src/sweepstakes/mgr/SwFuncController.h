#pragma once

#include "sweepstakes/mgr/SwModuleMgr.h"

namespace Real::mgr {

// Whether the module is shown, and when a round may start.
class SwFuncController final : public SwModuleMgr {
  public:
    using SwModuleMgr::SwModuleMgr;

    void Init(SwMgr& presenter) override;
    void OnSecondTick() override;

    // Re-reads the A/B switch; a change is announced as OnFuncAbChanged.
    void CheckRefreshFuncSwitch();
    // Fixes the start condition from A/B once a valid value (1..3) arrives.
    void CheckRefreshCondition();
    // A/B switch on and money features shown.
    bool IsFunOpen() const;
    // Shown and a round has been started.
    bool IsActivityStarted() const;
    // The fixed condition, or 3 while none is fixed.
    int GetStartCondition() const;
    bool CanStartActivity() const;
    // The cash threshold of a condition, in whole money units.
    static int GetConditionValue(int condition);
    // The player's cash in money units.
    static float GetGameUsd();
    // Pays one day of idle gold (the in-game prize).
    void RedeemGameReward();

    int lastAbFunSwitch = -1;
};

}  // namespace Real::mgr
