#pragma once

#include "shell/PlayerModules.h"

// The game's model bound to its player: the thirteen presenters in notification order (the
// adverts and the side features between the economy's own), the SDK gateway's start-up with
// the device language, the sweepstakes module's persistent object, and the economy's links
// to all of these.
class GameModules final : public PlayerModules {
  public:
    // Once per process, before the first player: the app, the tests and the benchmarks call
    // it at start. Calling it again changes nothing.
    static void Install();

    Player::Presenters CreatePresenters() override;
    void OnInit() override;
    void OnSwitchChange(const Sdk::GameSdkData& old, const Sdk::GameSdkData& now) override;
};
