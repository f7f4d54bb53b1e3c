#pragma once

#include <memory>

#include "framework/SDataManager.h"
#include "framework/SJsonMeta.h"
#include "framework/SPlayer.h"

namespace Mewvale::Testing {

// A player with the framework's loop, clock and save store and no game modules: for tests of
// what the framework does on its own.
class BarePlayer final : public Master::SPlayer {
  protected:
    void OnInit() override {}
    std::unique_ptr<Master::SDataManager> CreateDataManager() override {
        return std::make_unique<Master::SDataManager>();
    }
    std::unique_ptr<Master::SJsonMeta> CreateJsonMeta() override {
        class NoConfigs final : public Master::SJsonMeta {
          public:
            void LoadConfig() override {}
        };
        return std::make_unique<NoConfigs>();
    }
};

}  // namespace Mewvale::Testing
