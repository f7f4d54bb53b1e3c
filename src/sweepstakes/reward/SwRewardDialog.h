#pragma once

#include "framework/SDialog.h"
#include "sweepstakes/data/PrizeRewardBean.h"

namespace Real::reward {

// Shows the prize of an award whose chips were already added; when it closes it asks an
// open main screen for the fly-in (RewardFlyAnimation with its bean).
class SwRewardDialog : public Master::SDialog {
  public:
    static constexpr const char* ResName = "PrizeRewardDialog";
    static constexpr const char* Sound = "碎片弹窗_1";

    const data::PrizeRewardBean& bean() const { return _bean; }

  protected:
    void InitData(const Args& args) override;
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;
    Toolkit::GObject* closeButton() const override;

  private:
    data::PrizeRewardBean _bean;
};

}  // namespace Real::reward
