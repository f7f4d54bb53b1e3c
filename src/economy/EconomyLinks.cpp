/*
 * Forwards the economy's outward calls to one installed handler and answers with a default while
 * there is none. Notifications are then dropped, ids come back as -1, the region as an empty
 * string and the sweepstakes as not running. The dialog question goes straight to the dialog
 * manager and does not depend on the handler.
 */
#include "economy/EconomyLinks.h"

#include <utility>

#include "framework/SDialogManager.h"
#include "sdk/GameSdkData.h"
#include "shell/Player.h"

namespace {
std::unique_ptr<EconomyLinks::Handler> g_handler;
}  // namespace

void EconomyLinks::SetHandler(std::unique_ptr<Handler> handler) {
    // Takes ownership and destroys the previous handler.
    g_handler = std::move(handler);
}

bool EconomyLinks::IsAuditModeOpen() {
    return g_handler ? g_handler->IsAuditModeOpen() : Player::gameSdkData().openAuditMode;
}

bool EconomyLinks::HasAnyDialog() {
    return Master::SDialogManager::instance().hasAnyDialog();
}

void EconomyLinks::UnlockNewCat(int32_t catLv) {
    if (g_handler) g_handler->UnlockNewCat(catLv);
}

bool EconomyLinks::IsSwActivityStarted() {
    return g_handler && g_handler->IsSwActivityStarted();
}

// Asked only while a round runs, so never without a handler.
int32_t EconomyLinks::GetRandomSwPrizeId() {
    return g_handler ? g_handler->GetRandomSwPrizeId() : -1;
}

std::string EconomyLinks::GetCurrentRegion() {
    return g_handler ? g_handler->GetCurrentRegion() : std::string();
}

void EconomyLinks::OnTaskAction(int32_t taskId) {
    if (g_handler) g_handler->OnTaskAction(taskId);
}

void EconomyLinks::OnAchieveAction(int32_t achieveId) {
    if (g_handler) g_handler->OnAchieveAction(achieveId);
}

int32_t EconomyLinks::GetCollectAchieveId(int32_t catId) {
    return g_handler ? g_handler->GetCollectAchieveId(catId) : -1;
}
