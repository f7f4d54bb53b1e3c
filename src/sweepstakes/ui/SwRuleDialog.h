#pragma once

#include "framework/SDialog.h"

namespace Real::ui {

// The event's rules on a scrolled page, with the contact address and a mail button.
class SwRuleDialog : public Master::SDialog {
  public:
    static constexpr const char* PkgName = "fs_real";
    static constexpr const char* kResName = "RuleDialog";

    Toolkit::GObject* closeButton() const override;
    int openType() const { return _openType; }

  protected:
    void InitData(const Args& args) override;
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;

  private:
    int _openType = 1;
};

}  // namespace Real::ui
