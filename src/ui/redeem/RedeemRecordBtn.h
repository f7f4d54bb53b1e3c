#pragma once

#include <cstdint>

#include "economy/RedeemRecordShowEntry.h"
#include "platform/toolkit/GButton.h"

namespace Dialogs {

// One order of the history: paid value, account (as the history masks it), time and the
// app's picture. Every order is under review; a tap says so.
class RedeemRecordBtn : public Toolkit::GButton {
  public:
    static constexpr const char* kUrl = "ui://redeem/Com_提现记录";

    void Init(const Presenter::RedeemRecordShowEntry& entry);
    int64_t amount() const { return _amount; }

  private:
    int64_t _amount = 0;
};

}  // namespace Dialogs
