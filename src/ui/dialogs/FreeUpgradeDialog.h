#pragma once

#include "ui/dialogs/RewardChoiceDialog.h"

namespace Toolkit {
class GComponent;
}

namespace Dialogs {

// Opens a gift box: closing gives the cat in the box, a video upgrades it by the configured
// number of levels first. Arguments: the nest holding the box, the cat level in the box.
class FreeUpgradeDialog final : public RewardChoiceDialog {
  public:
    enum CloseType {
        Video = 1,
        Closed = 2,
    };

    FreeUpgradeDialog();

    int oldCatId() const { return _oldCatId; }
    int newCatId() const { return _newCatId; }

  protected:
    void InitData(const Args& args) override;
    void OnEnter2() override;
    // The cat in the box, or the upgraded one.
    void GrantPlain() override;
    void GrantBetter() override;
    void ReportClose() override;

  private:
    static void ShowCat(Toolkit::GComponent* label, int catId);

    int _oldCatId = 1;
    int _newCatId = 1;
    int _nestId = -1;
};

}  // namespace Dialogs
