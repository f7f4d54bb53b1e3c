#pragma once

#include "ui/BoostBtn.h"

namespace GameUi {

// The double-gold boost button.
class RewardX2Btn final : public BoostBtn {
  public:
    static constexpr const char* kUrl = "ui://main/RewardX2Btn";
    static constexpr int kClickIndex = 5;

    RewardX2Btn();
    ~RewardX2Btn() override;
};

}  // namespace GameUi
