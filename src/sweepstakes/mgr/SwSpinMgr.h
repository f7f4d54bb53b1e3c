#pragma once

#include <string>
#include <vector>

#include "sweepstakes/data/SpinInfoBean.h"
#include "sweepstakes/mgr/SwModuleMgr.h"

namespace Real::mgr {

// The spin wheel's rules: six slots, drawn by slot type, each won once; refilled when all are
// won, on a new day, or by the refresh button once an hour.
class SwSpinMgr final : public SwModuleMgr {
  public:
    static constexpr const char* spin_type_random = "random";
    static constexpr const char* spin_type_dice = "dice";
    static constexpr const char* spin_type_low_value = "low_value";
    static constexpr const char* spin_type_high_value = "high_value";
    static constexpr int SPIN_REFRESH_CD = 3600;
    static constexpr int SlotCount = 6;

    using SwModuleMgr::SwModuleMgr;

    void OnSecondTick() override;
    void OnNewDay() override;

    // Refills after a day change or when every slot is won.
    void CheckRefreshSpinData();
    void RefreshSpinData();
    std::vector<int> GetNotClaimedSpinIndexList() const;
    // The slot the next spin wins; a random slot's prize is resolved here.
    int RandomSpinRewardIndex();
    static int GetSpinWeight(const std::string& type);
    // Awards the slot's chips and marks it won; 0 for a slot that does not exist.
    float RewardSpin(int spinIndex);
    void OnClickRefreshBtn();
    bool AllowClickRefreshBtn() const;
    std::string GetRefreshCdStr() const;
    data::SpinInfoBean GetSpinShowInfo(int spinIndex) const;

  private:
    void CheckSpinRefreshBtnCd();
};

}  // namespace Real::mgr
