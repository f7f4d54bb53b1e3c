#pragma once

#include "framework/SDialog.h"

namespace Real::reward {

// Trades a full set of the in-game prize's chips for a day of the cats' idle gold; stays open
// when the trade is refused.
class SwRedeemDialog : public Master::SDialog {
  public:
    static constexpr const char* ResName = "PrizeRedeemDialog";
    static constexpr int64_t kRewardSeconds = 86400;

    int prizeId() const { return _prizeId; }

  protected:
    void InitData(const Args& args) override;
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;
    Toolkit::GObject* closeButton() const override;

  private:
    void OnClickClaim();

    int _prizeId = 0;
};

}  // namespace Real::reward
