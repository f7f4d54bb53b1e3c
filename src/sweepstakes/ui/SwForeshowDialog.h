#pragma once

#include "framework/SDialog.h"

namespace Real::ui {

// Shown by the event button while no round runs: the cash that opens the event and how far
// the player is.
class SwForeshowDialog : public Master::SDialog {
  public:
    static constexpr const char* PkgName = "fs_real";
    static constexpr const char* kResName = "ForeshowDialog";

    // The cash threshold of the start condition, in whole money units.
    static int Threshold(int saveCondition);

    Toolkit::GObject* closeButton() const override;

  protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;
};

}  // namespace Real::ui
