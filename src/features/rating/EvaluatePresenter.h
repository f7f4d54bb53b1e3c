#pragma once

#include "framework/SPresenter.h"

namespace Presenter {

// The presenter of the rating prompt.
class EvaluatePresenter : public Master::SPresenter {
  public:
    EvaluatePresenter() : SPresenter("EvaluatePresenter") {}

    void OnInit() override;
};

}  // namespace Presenter
