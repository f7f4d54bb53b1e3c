#pragma once

#include <memory>
#include <string>

#include "framework/SDataManager.h"

namespace SaveData {
struct GameData;
struct AdData;
struct TaskData;
struct AchievementData;
struct RedeemData;
struct UnlockRedeemData;
}  // namespace SaveData

// The game's save registry: six records stored under "Mewvale_" + record name, the keys
// declared in Master::Settings.
class DataManager : public Master::SDataManager {
  public:
    static constexpr const char* SaveDataKey = "Mewvale_";

    ~DataManager() override;

    // The registry; the first call creates it (with its six options). The player takes it
    // over at start-up.
    static DataManager& instance();
    // Hands the registry to its owner, the player.
    static std::unique_ptr<Master::SDataManager> TakeInstance();

    template <class T>
    static Master::SDataOption<T>* AddOption2(const std::string& name) {
        return AddOption<T>(SaveDataKey + name);
    }

    Master::SDataOption<SaveData::GameData>* gameDataOption = nullptr;
    Master::SDataOption<SaveData::AdData>* adDataOption = nullptr;
    Master::SDataOption<SaveData::TaskData>* taskDataOption = nullptr;
    Master::SDataOption<SaveData::AchievementData>* achieveDataOption = nullptr;
    Master::SDataOption<SaveData::RedeemData>* redeemDataOption = nullptr;
    Master::SDataOption<SaveData::UnlockRedeemData>* unlockRedeemDataOption = nullptr;

  private:
    DataManager();

    static DataManager* s_instance;
    static std::unique_ptr<DataManager> s_unowned;
};
