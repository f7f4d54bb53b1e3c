#include "economy/EconomyLinks.h"

#include "framework/SDialogManager.h"
#include "sdk/GameStatisticsHelper.h"
#include "sdk/GameTagHelper.h"
#include "sdk/SdkMgr.h"
#include "shell/Player.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/mgr/SwFuncController.h"
#include "sweepstakes/mgr/SwPrizeMgr.h"

// Before the SDK is started (tools, early start-up) the remote record's switch decides alone.
bool EconomyLinks::IsAuditModeOpen() {
    auto& helper = GameTagHelper::instance();
    return helper.isInit() ? helper.isAuditModeOpen() : Player::gameSdkData().openAuditMode;
}

bool EconomyLinks::HasAnyDialog() {
    return Master::SDialogManager::instance().hasAnyDialog();
}

void EconomyLinks::UnlockNewCat(int32_t catLv) {
    GameStatisticsHelper::instance().UnlockNewCat(catLv);
}

// The module is started by "[SwObject]"; before that no round runs.
bool EconomyLinks::IsSwActivityStarted() {
    if (!Real::SwMgr::HasInstance()) return false;
    const auto& mgr = Real::SwMgr::instance();
    return mgr.isInit() && mgr.FuncController->IsActivityStarted();
}

int32_t EconomyLinks::GetRandomSwPrizeId() {
    return Real::SwMgr::instance().PrizeMgr->GetRandomPrizeId(false, false, false);
}

// No region before the SDK is started: the currency falls back to the dollar.
std::string EconomyLinks::GetCurrentRegion() {
    if (!GameTagHelper::instance().isInit()) return "";
    return Sdk::SdkMgr::Instance().GetCurrentRegion();
}
