#pragma once

#include "platform/toolkit/GButton.h"

namespace GameUi {

class AutoMergeBtn : public Toolkit::GButton {
  public:
    static constexpr const char* kUrl = "ui://main/AutoMergeBtn";
    ~AutoMergeBtn() override;
};

}  // namespace GameUi
