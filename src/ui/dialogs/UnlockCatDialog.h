#pragma once

#include <cstdint>

#include "ui/dialogs/SVideoDialog.h"

namespace Toolkit {
class GObject;
}

namespace Dialogs {

// Celebrates a cat level reached for the first time and pays its unlock cash, doubled by a
// video. The second level offers only the plain claim, the third a free double claim. With
// real money hidden nothing is paid. Argument: the new cat level.
class UnlockCatDialog final : public SVideoDialog {
  public:
    enum CloseType {
        Claim = 1,
        Video = 2,
        FreeDouble = 3,
    };

    // The guide points at it.
    Toolkit::GObject* claimBtn() const { return _claimBtn; }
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
    void OnClickVideo();
    void Pay(bool twice);

    Toolkit::GObject* _claimBtn = nullptr;
    Toolkit::GObject* _videoBtn = nullptr;
    int _catId = 1;
    int64_t _reward = 0;
    bool _isFreeX2 = false;
    bool _isFree = false;
    int _closeType = Claim;
};

}  // namespace Dialogs
