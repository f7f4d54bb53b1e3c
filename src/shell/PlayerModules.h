#pragma once

#include "shell/Player.h"

namespace Sdk {
struct GameSdkData;
}  // namespace Sdk

// What the player holds above the economy: the presenters of the economy, the adverts and the
// side features, the SDK gateway and the sweepstakes module. The game supplies it
// (GameModules), so the player and its registries build on nothing above them.
class PlayerModules {
  public:
    virtual ~PlayerModules() = default;

    // Creates the thirteen presenters, adding each through SPlayer::AddPresenter in
    // notification order.
    virtual Player::Presenters CreatePresenters() = 0;
    // Player::OnInit: the SDK with its remote switches, then "[SwObject]", which starts the
    // sweepstakes module.
    virtual void OnInit() = 0;
    // New remote switches were stored (after OnMoneySwitchChange, before
    // OnAuditModeStateChange): the redeem unlock and the online rewards follow theirs.
    virtual void OnSwitchChange(const Sdk::GameSdkData& old, const Sdk::GameSdkData& now) = 0;
};
