#pragma once

#include "framework/SPresenter.h"

namespace Presenter {

// The presenter of the 50 cat levels: earnings, prices, recycle gold, highest level.
class CatPresenter : public Master::SPresenter {
  public:
    CatPresenter() : SPresenter("CatPresenter") {}

    void OnInit() override;
};

}  // namespace Presenter
