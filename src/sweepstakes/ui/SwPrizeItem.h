#pragma once

#include "platform/toolkit/GComponent.h"

namespace Toolkit {
class GProgressBar;
}

namespace Real::ui {

// One prize row of the main screen: the picture, the name and the chips against the target.
// Follows the prize's progress while it is on the stage.
class SwPrizeItem : public Toolkit::GComponent {
  public:
    static constexpr const char* kUrl = "ui://fs_real/PrizeItem";

    ~SwPrizeItem() override;
    void Dispose() override;

    void InitData(int prizeId);
    int prizeId() const { return _prizeId; }

    // What a press on the picture opens: the redemption for a full in-game prize, else the
    // prize's detail.
    enum class Target { Redeem, PrizeInfo };
    static Target TargetOf(int prizeId);

  protected:
    void OnConstruct() override;

  private:
    void RefreshBar();
    void OnClickIcon();
    void RemoveListeners();

    Toolkit::GProgressBar* _bar = nullptr;
    int _prizeId = 0;
    bool _listening = false;
};

}  // namespace Real::ui
