#pragma once

#include <string>

#include "framework/SDialog.h"

namespace Dialogs {

// Confirms that a cash-out request was stored and is under review.
class RedeemSuccessDialog : public Master::SDialog {
  public:
    static constexpr const char* PkgName = "redeem";
    static constexpr const char* kResName = "弹窗_提交成功";

    const std::string& from() const { return _from; }

  protected:
    void InitData(const Args& args) override { _from = TryGetArgs<std::string>(args, 0, ""); }
    void OnInit() override { SetContentWith(PkgName, kResName, FixMode::Center); }
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;

  private:
    std::string _from;
};

}  // namespace Dialogs
