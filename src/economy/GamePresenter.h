#pragma once

#include "framework/SPresenter.h"

namespace Presenter {

// The presenter of game state: buffs, guide, main-scene flags.
class GamePresenter : public Master::SPresenter {
  public:
    GamePresenter() : SPresenter("GamePresenter") {}

    void OnInit() override;
};

}  // namespace Presenter
