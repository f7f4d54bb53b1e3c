#pragma once

#include <cstdint>

#include "economy/BigInt.h"
#include "ui/dialogs/SVideoDialog.h"

namespace Dialogs {

// The gold the cats earned while the player was away, paid once on "claimBtn" or, after an
// absence of three hours or more, twice for a rewarded video. Argument: the absence in
// seconds (int64_t).
class OfflineDialog : public SVideoDialog {
  public:
    static constexpr const char* PkgName = "main";
    static constexpr const char* kResName = "弹窗-离线";

    const BigInt& rewardGold() const { return _rewardGold; }
    int64_t offlineTime() const { return _offlineTime; }
    // 1 after an absence under three hours, 2 (the video doubles) from three hours on.
    int32_t from() const { return _from; }
    // The multiplier paid; 1 also when the dialog closed without either button.
    int32_t closeType() const { return _closeType; }

  protected:
    const AdPointId& _adVideo() const override;
    void InitData(const Args& args) override;
    void OnInit() override;
    void OnEnter2() override;
    void OnVideoReward() override;
    void OnExit() override;
    void InitTouchListener() override;

  private:
    void Reward(int32_t mul);

    BigInt _rewardGold;
    int64_t _offlineTime = 0;
    int32_t _closeType = 1;
    int32_t _from = 1;
};

}  // namespace Dialogs
