#pragma once

#include "ui/BoostBtn.h"

namespace GameUi {

// The auto-merge boost button.
class AutoMergeBtn final : public BoostBtn {
  public:
    static constexpr const char* kUrl = "ui://main/AutoMergeBtn";
    static constexpr int kClickIndex = 4;

    ~AutoMergeBtn() override;

  protected:
    const char* buffKey() const override;
    bool IsOpen() const override;
    int openCatLv() const override;
    int clickIndex() const override { return kClickIndex; }
    void OpenDialog() override;
};

}  // namespace GameUi
