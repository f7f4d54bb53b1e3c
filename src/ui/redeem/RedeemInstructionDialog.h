#pragma once

#include "framework/SDialog.h"

namespace Dialogs {

// The rules of cashing out, as static text.
class RedeemInstructionDialog : public Master::SDialog {
  public:
    static constexpr const char* PkgName = "redeem";
    static constexpr const char* kResName = "弹窗_提现说明";

  protected:
    void OnInit() override { SetContentWith(PkgName, kResName, FixMode::Center); }
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override {
        AddButtonClick("node.closeBtn", [this] { Close(); });
    }
};

}  // namespace Dialogs
