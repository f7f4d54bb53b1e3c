#pragma once

#include "framework/SPlayer.h"

namespace App {

// The root object the app runs until the game's own player takes over: the framework's loop,
// clock and save store with no game modules yet.
class BootPlayer final : public Master::SPlayer {
protected:
    void OnInit() override;
    std::unique_ptr<Master::SDataManager> CreateDataManager() override;
    std::unique_ptr<Master::SJsonMeta> CreateJsonMeta() override;
};

}  // namespace App
