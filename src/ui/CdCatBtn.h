#pragma once

#include "platform/toolkit/GButton.h"

namespace GameUi {

class CdCatBtn : public Toolkit::GButton {
  public:
    static constexpr const char* kUrl = "ui://main/CdCatBtn";
    ~CdCatBtn() override;
};

}  // namespace GameUi
