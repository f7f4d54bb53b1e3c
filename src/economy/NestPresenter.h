#pragma once

#include "framework/SPresenter.h"

namespace Presenter {

// The presenter of the board of 25 nests and every rule that changes a nest.
class NestPresenter : public Master::SPresenter {
  public:
    NestPresenter() : SPresenter("NestPresenter") {}

    void OnInit() override;
};

}  // namespace Presenter
