#include "shell/GameEconomyLinks.h"

#include "features/achievements/AchievementPresenter.h"
#include "features/tasks/TaskPresenter.h"
#include "sdk/GameSdkData.h"
#include "sdk/GameStatisticsHelper.h"
#include "sdk/GameTagHelper.h"
#include "sdk/SdkMgr.h"
#include "shell/Player.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/mgr/SwFuncController.h"
#include "sweepstakes/mgr/SwPrizeMgr.h"

// Before the SDK is started (tools, early start-up) the remote record's switch decides alone.
bool GameEconomyLinks::IsAuditModeOpen() {
    auto& helper = GameTagHelper::instance();
    return helper.isInit() ? helper.isAuditModeOpen() : Player::gameSdkData().openAuditMode;
}

void GameEconomyLinks::UnlockNewCat(int32_t catLv) {
    GameStatisticsHelper::instance().UnlockNewCat(catLv);
}

// The module is started by "[SwObject]"; before that no round runs.
bool GameEconomyLinks::IsSwActivityStarted() {
    if (!Real::SwMgr::HasInstance()) return false;
    const auto& mgr = Real::SwMgr::instance();
    return mgr.isInit() && mgr.FuncController->IsActivityStarted();
}

int32_t GameEconomyLinks::GetRandomSwPrizeId() {
    return Real::SwMgr::instance().PrizeMgr->GetRandomPrizeId(false, false, false);
}

// No region before the SDK is started: the currency falls back to the dollar.
std::string GameEconomyLinks::GetCurrentRegion() {
    if (!GameTagHelper::instance().isInit()) return "";
    return Sdk::SdkMgr::Instance().GetCurrentRegion();
}

void GameEconomyLinks::OnTaskAction(int32_t taskId) {
    Player::task().OnTaskAction(taskId);
}

void GameEconomyLinks::OnAchieveAction(int32_t achieveId) {
    Player::achievement().OnAchieveAction(achieveId);
}

int32_t GameEconomyLinks::GetCollectAchieveId(int32_t catId) {
    return Player::achievement().GetCollectAchieveId(catId);
}
