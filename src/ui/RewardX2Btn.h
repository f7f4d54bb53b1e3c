#pragma once

#include "platform/toolkit/GButton.h"

namespace GameUi {

class RewardX2Btn : public Toolkit::GButton {
  public:
    static constexpr const char* kUrl = "ui://main/RewardX2Btn";
    ~RewardX2Btn() override;
};

}  // namespace GameUi
