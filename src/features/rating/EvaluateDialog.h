#pragma once

#include <cstdint>

#include "framework/SDialog.h"

namespace Toolkit {
class GComponent;
}

namespace Dialogs {

// Asks for one to five stars. The first tap rates (and marks the game as rated for good);
// five stars then offer the store's rating page, fewer a feedback mail. Argument: the
// occasion (EvaluatePresenter::kEnterNewCatLevel or kEnterMergeCash), reported with every tap.
class EvaluateDialog : public Master::SDialog {
  public:
    static constexpr const char* PkgName = "evaluate";
    static constexpr const char* kResName = "评分引导界面";
    static constexpr int32_t kStarCount = 5;

    // Whether the prompt is open now (no interstitial over it).
    static bool IsOpen();

    Toolkit::GComponent* starNode() const { return _starNode; }
    bool hasClickStar() const { return _hasClickStar; }
    int32_t enterType() const { return _enterType; }
    int32_t rateStartCount() const { return _rateStartCount; }

  protected:
    void InitData(const Args& args) override;
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;

  private:
    Toolkit::GComponent* Star(int32_t index) const;
    void OnRate(int32_t stars);

    Toolkit::GComponent* _starNode = nullptr;
    bool _hasClickStar = false;
    int32_t _enterType = 0;
    int32_t _rateStartCount = 0;
};

}  // namespace Dialogs
