#pragma once

#include "framework/SDialog.h"

namespace Toolkit {
class GList;
class GComponent;
class GProgressBar;
}  // namespace Toolkit

namespace Dialogs {

// The gift-card milestones: one row per milestone, highest level first, a bar of the claimed
// sum against the total and the button that redeems the whole sum once every milestone is
// claimed.
class UnlockRedeemDialog : public Master::SDialog {
  public:
    static constexpr const char* PkgName = "unlockredeem";
    static constexpr const char* kResName = "弹窗_解锁兑换奖励";
    static constexpr const char* Fly_Icon_URL = "ui://unlockredeem/ico_amazon";
    // The milestone flow's tag for the account input and the success dialog.
    static constexpr const char* kFrom = "2";

    Toolkit::GList* list() const { return _list; }

  protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;

  private:
    void FillList();
    void UpdateView();
    void OnClaimed();
    void OnRedeemTap();

    Toolkit::GList* _list = nullptr;
    Toolkit::GComponent* _bottom = nullptr;
    Toolkit::GProgressBar* _bar = nullptr;
};

}  // namespace Dialogs
