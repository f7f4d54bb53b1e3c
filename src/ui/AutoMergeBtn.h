#pragma once

#include "ui/BoostBtn.h"

namespace GameUi {

// The auto-merge boost button.
class AutoMergeBtn final : public BoostBtn {
  public:
    static constexpr const char* kUrl = "ui://main/AutoMergeBtn";
    static constexpr int kClickIndex = 4;

    AutoMergeBtn();
    ~AutoMergeBtn() override;
};

}  // namespace GameUi
