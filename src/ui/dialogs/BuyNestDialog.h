#pragma once

#include "ui/dialogs/SVideoDialog.h"

namespace Dialogs {

// Offers the next locked nest for a rewarded video. Argument: who opened it (1 the plus sign
// on the board, 2 the free-cat button, 3 the quick-buy button, 4 the shop; a nest bought from
// the shop closes the shop too).
class BuyNestDialog final : public SVideoDialog {
  public:
    static constexpr int kFromShop = 4;
    // The shop's dialog class, closed after a purchase made from it.
    static constexpr const char* kShopDialogName = "ShopDialog";

    int nestId() const { return _nestId; }

  protected:
    const AdPointId& _adVideo() const override;
    void InitData(const Args& args) override;
    void OnInit() override;
    void OnEnter2() override;
    void InitTouchListener() override;
    void OnVideoReward() override;

  private:
    int _nestId = -1;
    int _from = 0;
};

}  // namespace Dialogs
