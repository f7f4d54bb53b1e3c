#pragma once

#include "framework/SDialog.h"

namespace Toolkit {
class GList;
}

namespace Dialogs {

// The history of cash-out orders, oldest first; "state" shows "none" before the first one.
class RedeemRecordDialog : public Master::SDialog {
  public:
    static constexpr const char* PkgName = "redeem";
    static constexpr const char* kResName = "提现记录界面";

    Toolkit::GList* list() const { return _list; }

  protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;

  private:
    void Refresh();

    Toolkit::GList* _list = nullptr;
};

}  // namespace Dialogs
