#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "economy/NestPresenter.h"
#include "economy/RewardPresenter.h"
#include "economy/records/GameData.h"
#include "framework/SDataOption.h"
#include "framework/SDialogManager.h"
#include "framework/UiTestWorld.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/UIPackage.h"
#include "sdk/FakeSdk.h"
#include "sdk/SdkMgr.h"
#include "shell/DataManager.h"
#include "shell/Player.h"

namespace Mewvale::Testing {

// A started game over a fake SDK, with the game's packages on a 720 x 1280 stage: the
// side features' dialogs open here as they do over the main screen.
class FeatureDialogWorld : public UiTestWorld {
  protected:
    void SetUp() override {
        UiTestWorld::SetUp();
        auto fake = std::make_unique<FakeSdk>();
        sdk_ = fake.get();
        Sdk::SdkMgr::Instance().SetImplementation(std::move(fake));
        Player::instance().CheckInit();
        RunSeconds(1.1);
        stage_->SetScreenSize(720, 1280);
        Toolkit::UIPackage::SetResourceRoot(resourceDir_);
        for (const char* name : {"common", "cat", "effect", "main", "achievement"})
            Toolkit::UIPackage::AddPackage(name);
    }

    static SaveData::GameData& gameData() {
        return *DataManager::instance().gameDataOption->data();
    }
    // Cats of these levels in the first nests, the rest of the board empty.
    static void PutCats(std::initializer_list<int> levels) {
        int nest = 0;
        for (int level : levels) {
            auto& item = gameData().nestDict[nest++];
            item.isUnlock = true;
            item.type = "cat";
            item.catId = level;
        }
        for (; nest < Presenter::NestPresenter::MAX_NEST_COUNT; ++nest) {
            auto& item = gameData().nestDict[nest];
            item.type = "empty";
            item.catId = -1;
        }
    }
    static BigInt gold() { return Player::reward().gold(); }
    static Master::SDialogManager& dialogs() { return Master::SDialogManager::instance(); }

    // Runs past the opening animation, after which the dialog takes touches.
    void Settle() { RunSeconds(0.5); }

    bool HasStatics(const std::string& event, const std::string& params) const {
        return std::any_of(sdk_->statics.begin(), sdk_->statics.end(), [&](const auto& call) {
            return call.eventName == event && call.params == params;
        });
    }
    // The parameters of every report of that event, in order.
    std::vector<std::string> StaticsOf(const std::string& event) const {
        std::vector<std::string> params;
        for (const auto& call : sdk_->statics) {
            if (call.eventName == event) params.push_back(call.params);
        }
        return params;
    }

    FakeSdk* sdk_ = nullptr;
};

}  // namespace Mewvale::Testing
