#pragma once

#include "framework/SDialog.h"

namespace Dialogs {

// Pays the waiting online round's cash on "okBtn"; "node.closeBtn" leaves it waiting. A claim
// may be followed by an interstitial once the dialog has closed.
class OnlineRewardDialog final : public Master::SDialog {
  public:
    static constexpr const char* PkgName = "main";
    static constexpr const char* kResName = "弹窗-在线奖励";

  protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;

  private:
    void OnClaim();
};

}  // namespace Dialogs
