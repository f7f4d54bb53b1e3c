/*
 * Builds the started game that feature tests run in, on a private copy of the resource files. The
 * other helpers reach into that running game for its switches, save data and main-scene flag, so
 * they belong after StartGame.
 */
#include "features/FeatureWorld.h"

#include <filesystem>
#include <fstream>

#include "economy/GamePresenter.h"
#include "economy/records/GameData.h"
#include "framework/SDataOption.h"
#include "shell/DataManager.h"
#include "shell/Player.h"

namespace Mewvale::Testing {

void FeatureWorld::StartGame(const std::map<std::string, std::string>& configOverrides) {
    // The old world goes before its files are deleted, and resourceDir_ must point at the new copy
    // before CreateWorld runs.
    DestroyWorld();
    const std::filesystem::path copy = dataDir_ / "resources";
    std::filesystem::remove_all(copy);
    std::filesystem::copy(MEWVALE_RESOURCE_DIR, copy, std::filesystem::copy_options::recursive);
    for (const auto& [name, text] : configOverrides) {
        // Opening the stream empties the file, so an override replaces the whole table and is not
        // merged with it.
        std::ofstream(copy / "jsonmeta" / (name + ".json")) << text;
    }
    resourceDir_ = copy;
    CreateWorld(kStartTime);
    Player::instance().CheckInit();
}

Sdk::GameSdkData FeatureWorld::MoneyOn() {
    Sdk::GameSdkData data;
    data.openMoney = true;
    data.openOnline = true;
    data.openAmazon = true;
    data.openRate = true;
    data.openAuditMode = false;
    return data;
}

void FeatureWorld::SetSwitches(const Sdk::GameSdkData& data) {
    Player::UpdateGameSDKData(data);
}

SaveData::GameData& FeatureWorld::gameData() {
    return *DataManager::instance().gameDataOption->data();
}

void FeatureWorld::EnterMainScene() {
    Player::game().isEnterMainScene = true;
}

}  // namespace Mewvale::Testing
