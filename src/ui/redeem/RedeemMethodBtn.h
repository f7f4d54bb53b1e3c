#pragma once

#include <string>

#include "platform/toolkit/GButton.h"

namespace Dialogs {

// One payment app of the cash-out screen: its picture (the "method" page of "icon" is the
// app's name) and a tick while it is the chosen one ("check").
class RedeemMethodBtn : public Toolkit::GButton {
  public:
    static constexpr const char* kUrl = "ui://redeem/Com_提现方式";

    void Init(const std::string& method);
    void SetCheck(bool on);
    bool isCheck() const;
    const std::string& method() const { return _method; }

  private:
    std::string _method;
};

}  // namespace Dialogs
