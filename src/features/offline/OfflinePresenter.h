#pragma once

#include "framework/SPresenter.h"

namespace Presenter {

// The presenter of offline earnings.
class OfflinePresenter : public Master::SPresenter {
  public:
    OfflinePresenter() : SPresenter("OfflinePresenter") {}

    void OnInit() override;
};

}  // namespace Presenter
