#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "economy/CatPresenter.h"
#include "economy/GamePresenter.h"
#include "economy/NestPresenter.h"
#include "economy/RewardPresenter.h"
#include "economy/records/GameData.h"
#include "framework/RandomSource.h"
#include "framework/RandomUtil.h"
#include "framework/SDataOption.h"
#include "shell/DataManager.h"
#include "shell/Player.h"
#include "support/TestWorld.h"

namespace Mewvale::Testing {

// Draws at a fixed position of every range: 0 takes the lowest value and makes every chance
// succeed, 0.999999 takes the highest and makes every chance fail.
class FixedPositionRandom final : public Master::RandomSource {
  public:
    explicit FixedPositionRandom(double position) : position_(position) {}
    int Range(int min, int max) override {
        if (max <= min) return min;
        return min + static_cast<int>(std::floor(position_ * (max - min)));
    }
    float FromTo(float min, float max) override {
        return min + static_cast<float>(position_) * (max - min);
    }

  private:
    double position_;
};

// A started player over a fresh data folder, with helpers to shape the game record.
class EconomyTestWorld : public TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        Player::instance().CheckInit();
        // The game clock has its time after the first second.
        RunSeconds(1.1);
        ChancesFail();
    }

    static void ChancesSucceed() {
        Master::RandomUtil::SetSource(std::make_unique<FixedPositionRandom>(0.0));
    }
    static void ChancesFail() {
        Master::RandomUtil::SetSource(std::make_unique<FixedPositionRandom>(0.999999));
    }

    static Master::SDataOption<SaveData::GameData>& option() {
        return *DataManager::instance().gameDataOption;
    }
    static SaveData::GameData& data() { return *option().data(); }
    static Presenter::GamePresenter& game() { return Player::game(); }
    static Presenter::RewardPresenter& reward() { return Player::reward(); }
    static Presenter::CatPresenter& cat() { return Player::cat(); }
    static Presenter::NestPresenter& nest() { return Player::nest(); }

    static void SetSdk(bool openMoney, bool auditMode) {
        Sdk::GameSdkData sdk = Player::gameSdkData();
        sdk.openMoney = openMoney;
        sdk.openAuditMode = auditMode;
        Player::UpdateGameSDKData(sdk);
    }

    // Unlocks nests 0..count-1 and fills them with the given levels (0 = empty).
    static void SetBoard(const std::vector<int>& levels) {
        for (int id = 0; id < static_cast<int>(levels.size()); ++id) {
            auto& n = nest().GetNestSaveData(id);
            n.isUnlock = true;
            n.type = levels[static_cast<size_t>(id)] > 0 ? "cat" : "empty";
            n.catId = levels[static_cast<size_t>(id)] > 0 ? levels[static_cast<size_t>(id)] : -1;
        }
    }

    // Counts emissions of one game-wide event, with the first int argument of each.
    struct EventLog {
        explicit EventLog(GameEventType type) {
            Player::gameListener().Add(this, type, [this](const Master::EventArgs& args) {
                ++count;
                if (!args.empty() && args[0].type() == typeid(int))
                    ints.push_back(std::any_cast<int>(args[0]));
            });
        }
        ~EventLog() { Player::RemoveAllGameListener(this); }
        EventLog(const EventLog&) = delete;
        EventLog& operator=(const EventLog&) = delete;
        int count = 0;
        std::vector<int> ints;
    };
};

}  // namespace Mewvale::Testing
