/*
 * Creates the save-record options and keeps one manager reachable through s_instance. The first
 * instance() call builds it into s_unowned; TakeInstance moves the ownership to the caller while
 * s_instance goes on pointing at the same object.
 */
#include "shell/DataManager.h"

#include "economy/records/AchievementData.h"
#include "economy/records/AdData.h"
#include "economy/records/GameData.h"
#include "economy/records/RedeemData.h"
#include "economy/records/TaskData.h"
#include "economy/records/UnlockRedeemData.h"
#include "framework/Settings.h"
#include "framework/World.h"

DataManager* DataManager::s_instance = nullptr;
std::unique_ptr<DataManager> DataManager::s_unowned;

DataManager::DataManager() {
    using Master::Settings;
    gameDataOption = AddOption<SaveData::GameData>(Settings::GameDataRecord);
    adDataOption = AddOption<SaveData::AdData>(Settings::AdDataRecord);
    taskDataOption = AddOption<SaveData::TaskData>(Settings::TaskDataRecord);
    achieveDataOption = AddOption<SaveData::AchievementData>(Settings::AchievementDataRecord);
    redeemDataOption = AddOption<SaveData::RedeemData>(Settings::RedeemDataRecord);
    unlockRedeemDataOption =
        AddOption<SaveData::UnlockRedeemData>(Settings::UnlockRedeemDataRecord);
}

DataManager::~DataManager() {
    // Clears the pointer when a taken manager is destroyed by its owner, so the next instance()
    // call builds a new one.
    if (s_instance == this) s_instance = nullptr;
}

DataManager& DataManager::instance() {
    if (!s_instance) {
        s_unowned.reset(new DataManager());
        s_instance = s_unowned.get();
        // The options live in the save store's static list, which the world clears itself.
        Master::World::AtDestroy([] {
            // Does nothing if the manager was taken; its owner still destroys it.
            s_unowned.reset();
            s_instance = nullptr;
        });
    }
    return *s_instance;
}

// Calling instance() first makes sure there is a manager to give. A second call while the taken
// one is still current returns null.
std::unique_ptr<Master::SDataManager> DataManager::TakeInstance() {
    instance();
    return std::move(s_unowned);
}
