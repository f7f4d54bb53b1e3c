#pragma once

#include <functional>

namespace Toolkit {
class GObject;
}

namespace GameUi {

// What the board needs from the screen that holds it: the recycle target, the quick-buy
// button, and the dialogs a drop or a tap opens. The main scene implements it; the board
// never owns it.
class BoardScene {
  public:
    using Closed = std::function<void()>;

    virtual ~BoardScene() = default;

    virtual Toolkit::GObject* recycleArea() = 0;
    virtual Toolkit::GObject* quickBuyButton() = 0;

    // Each `onClosed` runs once when the dialog closes.
    virtual void OpenObtainNestDialog(int nestId, Closed onClosed) = 0;
    virtual void OpenUnlockCatDialog(int catId, Closed onClosed) = 0;
    virtual void OpenGuideDialog(int guideId) = 0;
    virtual void OpenEvaluateDialog(int enterType) = 0;
    virtual void OpenMergeCashDialog(int catId) = 0;
    virtual void OpenBuyNestDialog(int way) = 0;
    virtual void OpenFreeUpgradeDialog(int nestId, int catId, Closed onClosed) = 0;
    // False when the dialog could not open: the chip then stays on its nest.
    virtual bool OpenSwChipDialog(int prizeId) = 0;
    // The analytics click report ("c_index").
    virtual void ReportClick(int index) = 0;
};

}  // namespace GameUi
