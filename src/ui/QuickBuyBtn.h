#pragma once

#include "platform/toolkit/GButton.h"

namespace GameUi {

class QuickBuyBtn : public Toolkit::GButton {
  public:
    static constexpr const char* kUrl = "ui://main/QuickBuyBtn";
    ~QuickBuyBtn() override;
};

}  // namespace GameUi
