#include "economy/EconomyLinks.h"

#include "shell/Player.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/mgr/SwFuncController.h"
#include "sweepstakes/mgr/SwPrizeMgr.h"

// TODO(sdk): GameTagHelper::isAuditModeOpen once the remote-values helper is in; until then
// the switch of the remote record decides alone.
bool EconomyLinks::IsAuditModeOpen() {
    return Player::gameSdkData().openAuditMode;
}

// TODO(ui): SDialogManager::hasAnyDialog once the dialog manager is in.
bool EconomyLinks::HasAnyDialog() {
    return false;
}

// TODO(sdk): GameStatisticsHelper::UnlockNewCat once the statistics helper is in.
void EconomyLinks::UnlockNewCat(int32_t /*catLv*/) {}

// The module is started by "[SwObject]"; before that no round runs.
bool EconomyLinks::IsSwActivityStarted() {
    if (!Real::SwMgr::HasInstance()) return false;
    const auto& mgr = Real::SwMgr::instance();
    return mgr.isInit() && mgr.FuncController->IsActivityStarted();
}

int32_t EconomyLinks::GetRandomSwPrizeId() {
    return Real::SwMgr::instance().PrizeMgr->GetRandomPrizeId(false, false, false);
}

// TODO(sdk): SdkMgr::GetCurrentRegion once the facade is in; the desktop stub reports "".
std::string EconomyLinks::GetCurrentRegion() {
    return "";
}
