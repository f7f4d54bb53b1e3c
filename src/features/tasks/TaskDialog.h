#pragma once

#include "framework/SDialog.h"

namespace Toolkit {
class GList;
}

namespace Dialogs {

// The daily tasks: one TaskNode per configured task, in configuration order.
class TaskDialog : public Master::SDialog {
  public:
    static constexpr const char* PkgName = "task";
    static constexpr const char* kResName = "弹窗-每日任务";

    Toolkit::GList* list() const { return _list; }

  protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;

  private:
    void FillList();

    Toolkit::GList* _list = nullptr;
};

}  // namespace Dialogs
