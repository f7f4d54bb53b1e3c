/*
 * Gives the framework's player a plain data manager and a config source that loads nothing, so it
 * can run without game data.
 */
#include "app/BootPlayer.h"

#include "framework/SDataManager.h"
#include "framework/SJsonMeta.h"
#include "framework/Util.h"

namespace App {
namespace {
class BootJsonMeta final : public Master::SJsonMeta {
public:
    // Deliberately empty: there is no config to load.
    void LoadConfig() override {}
};
}  // namespace

void BootPlayer::OnInit() { Master::Util::LogDebug("BootPlayer", "framework started"); }

std::unique_ptr<Master::SDataManager> BootPlayer::CreateDataManager() {
    return std::make_unique<Master::SDataManager>();
}

std::unique_ptr<Master::SJsonMeta> BootPlayer::CreateJsonMeta() {
    return std::make_unique<BootJsonMeta>();
}

}  // namespace App
