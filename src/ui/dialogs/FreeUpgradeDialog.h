#pragma once

#include "ui/dialogs/SVideoDialog.h"

namespace Toolkit {
class GComponent;
}

namespace Dialogs {

// Opens a gift box: closing gives the cat in the box, a video upgrades it by the configured
// number of levels first. Arguments: the nest holding the box, the cat level in the box.
class FreeUpgradeDialog final : public SVideoDialog {
  public:
    enum CloseType {
        Video = 1,
        Closed = 2,
    };

    int oldCatId() const { return _oldCatId; }
    int newCatId() const { return _newCatId; }
    int closeType() const { return _closeType; }

  protected:
    const AdPointId& _adVideo() const override;
    void InitData(const Args& args) override;
    void OnInit() override;
    void OnEnter2() override;
    void InitTouchListener() override;
    void OnVideoReward() override;
    void OnExit() override;

  private:
    static void ShowCat(Toolkit::GComponent* label, int catId);
    void OnClickClose();

    int _oldCatId = 1;
    int _newCatId = 1;
    int _nestId = -1;
    int _closeType = Closed;
};

}  // namespace Dialogs
