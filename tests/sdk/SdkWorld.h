#pragma once

#include <memory>

#include "sdk/FakeSdk.h"
#include "sdk/SdkMgr.h"
#include "shell/Player.h"
#include "support/TestWorld.h"

namespace Mewvale::Testing {

// A fresh world whose SDK is a FakeSdk; StartGame() runs the player's start-up over it.
class SdkWorld : public TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        InstallFake();
    }

    // A new launch of the app over the same saved data, with a new fake SDK.
    void RestartWithFake(int64_t secondsAway = 0) {
        Restart(secondsAway);
        InstallFake();
    }

    void StartGame() { Player::instance().CheckInit(); }

    FakeSdk* sdk_ = nullptr;

  private:
    void InstallFake() {
        auto fake = std::make_unique<FakeSdk>();
        sdk_ = fake.get();
        Sdk::SdkMgr::Instance().SetImplementation(std::move(fake));
    }
};

}  // namespace Mewvale::Testing
