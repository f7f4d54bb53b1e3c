#pragma once

#include <cstdint>

#include "framework/SDialog.h"

namespace Dialogs {

// The cash bonus offered after some merges. Argument: the merged level. Claiming counts the
// bonus; closing may lead to the rating prompt and an interstitial.
class MergeCashDialog final : public Master::SDialog {
  public:
    int64_t reward() const { return _reward; }

  protected:
    void InitData(const Args& args) override;
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;

  private:
    void OnClaim();

    int64_t _reward = 0;
    int _catId = 1;
};

}  // namespace Dialogs
