#pragma once

#include "framework/SPresenter.h"

namespace Presenter {

// The presenter of gold and cash balances and the reward rules.
class RewardPresenter : public Master::SPresenter {
  public:
    RewardPresenter() : SPresenter("RewardPresenter") {}

    void OnInit() override;
};

}  // namespace Presenter
