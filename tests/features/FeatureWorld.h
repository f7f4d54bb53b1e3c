#pragma once

#include <map>
#include <string>

#include "sdk/GameSdkData.h"
#include "support/TestWorld.h"

namespace SaveData {
struct GameData;
}

namespace Mewvale::Testing {

// A started game over its own copy of the configuration files, so that a test can replace
// one file with a table of its own.
class FeatureWorld : public TestWorld {
  protected:
    // Starts a fresh world whose config files are the built ones, except those named here
    // (file name without ".json" -> JSON text).
    void StartGame(const std::map<std::string, std::string>& configOverrides = {});
    // The money, online, gift-card and rating switches on, audit mode off.
    static Sdk::GameSdkData MoneyOn();
    static void SetSwitches(const Sdk::GameSdkData& data);
    static SaveData::GameData& gameData();
    // The main scene counts as shown (the per-second work of the side features needs it).
    static void EnterMainScene();
};

}  // namespace Mewvale::Testing
