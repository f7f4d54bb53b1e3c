#pragma once

#include "framework/SDialog.h"

namespace Dialogs {

// Confirms a newly opened nest. Argument: the nest id. The board plays the nest's unlock
// effect when this dialog closes.
class ObtainNestDialog final : public Master::SDialog {
  public:
    int nestId() const { return _nestId; }

  protected:
    void InitData(const Args& args) override;
    void OnInit() override;
    void OnEnter() override {}
    void OnExit() override {}
    void InitTouchListener() override;

  private:
    int _nestId = -1;
};

}  // namespace Dialogs
