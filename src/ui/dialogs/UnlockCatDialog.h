#pragma once

#include <cstdint>

#include "ui/dialogs/RewardChoiceDialog.h"

namespace Toolkit {
class GObject;
}

namespace Dialogs {

// Celebrates a cat level reached for the first time and pays its unlock cash, doubled by a
// video. The second level offers only the plain claim, the third a free double claim. With
// real money hidden nothing is paid. Argument: the new cat level.
class UnlockCatDialog final : public RewardChoiceDialog {
  public:
    enum CloseType {
        Claim = 1,
        Video = 2,
        FreeDouble = 3,
    };

    UnlockCatDialog();

    // The guide points at it.
    Toolkit::GObject* claimBtn() const { return _claimBtn; }

  protected:
    void InitData(const Args& args) override;
    void OnEnter2() override;
    // The unlock cash, twice that for the better reward; nothing while real money is hidden.
    void GrantPlain() override;
    void GrantBetter() override;
    void OnClickVideo() override;
    void ReportClose() override;

  private:
    Toolkit::GObject* _claimBtn = nullptr;
    Toolkit::GObject* _videoBtn = nullptr;
    int _catId = 1;
    int64_t _reward = 0;
    bool _isFreeX2 = false;
    bool _isFree = false;
};

}  // namespace Dialogs
