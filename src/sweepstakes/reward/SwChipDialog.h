#pragma once

#include "ui/dialogs/SVideoDialog.h"

namespace Real::reward {

// A chip found on the board: the first two claims of a save are free, later ones are paid for
// a video. A claim adds the prize's chips (a random chip draws its prize only then), plays the
// global fly-in and closes; the close button leaves without a reward.
class SwChipDialog : public Dialogs::SVideoDialog {
  public:
    static constexpr const char* ResName = "SwChipDialog";
    static constexpr const char* ListItemUrl = "ui://fs_real/新实物弹窗-底部item";
    static constexpr int kFreeClaims = 2;
    static constexpr float kVideoClickInterval = 1;

    int prizeId() const { return _prizeId; }
    bool isFree() const { return _isFree; }

  protected:
    // The screen's own shade covers the board.
    float modalLayerAlpha() const override { return 0; }
    const AdPointId& _adVideo() const override;
    void InitData(const Args& args) override;
    void OnInit() override;
    void OnEnter2() override;
    void OnVideoReward() override;
    void InitTouchListener() override;

  private:
    void FillList();
    void OnVideoBtn();

    int _prizeId = 0;
    bool _isFree = false;
    bool _claimed = false;
    Toolkit::GObject* _videoBtn = nullptr;
};

}  // namespace Real::reward
