#pragma once

#include <cstdint>

#include "platform/toolkit/GButton.h"

namespace Dialogs {

// One amount of the cash-out screen: the money text ("title") and a tick while chosen.
class RedeemAmountBtn : public Toolkit::GButton {
  public:
    static constexpr const char* kUrl = "ui://redeem/Com_提现档位";

    void Init(int64_t amount);
    void SetCheck(bool on);
    bool isCheck() const;
    int64_t amount() const { return _amount; }

  private:
    int64_t _amount = 0;
};

}  // namespace Dialogs
