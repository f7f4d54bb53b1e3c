/*
 * Decides whether the feature is visible and whether a round may begin, from remotely supplied
 * switch values, the player's cash and the saved record. The one-second tick tries to fix the
 * start condition, which CanStartActivity then turns into a cash threshold. The switch is read
 * afresh in IsFunOpen, while lastAbFunSwitch only serves to detect a change worth announcing.
 */
#include "sweepstakes/mgr/SwFuncController.h"

#include <string>

#include "shell/GameConst.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/com/SwGameLink.h"
#include "sweepstakes/com/SwSdkHelper.h"
#include "sweepstakes/com/SwUtil.h"

namespace Real::mgr {

using com::SwUtil;

void SwFuncController::Init(SwMgr& presenter) {
    // The base must run first: the switch check may push an event through _presenter.
    SwModuleMgr::Init(presenter);
    CheckRefreshFuncSwitch();
}

void SwFuncController::OnSecondTick() {
    CheckRefreshCondition();
}

void SwFuncController::CheckRefreshFuncSwitch() {
    const int v = com::SwSdkHelper::ab_fun_switch();
    // The first reading is only remembered, so no change event is pushed for it.
    if (lastAbFunSwitch == -1) {
        lastAbFunSwitch = v;
    } else if (v != lastAbFunSwitch) {
        lastAbFunSwitch = v;
        SwUtil::Log(Tag, "实物 ab 更新 = " + std::to_string(v));
        _presenter->PushEvent(com::SwEventType::OnFuncAbChanged);
    }
}

void SwFuncController::CheckRefreshCondition() {
    // -1 means not fixed yet. Once a value is stored, later A/B values are ignored, so the
    // player's threshold no longer moves.
    if (_saveData->saveCondition != -1) return;
    const int v = com::SwSdkHelper::ab_lucky_gift_open();
    if (v < 1 || v > 3) return;
    SwUtil::Log(Tag, "Get Ab Condition=" + std::to_string(v));
    _saveData->saveCondition = v;
    SetDirty(true);
}

bool SwFuncController::IsFunOpen() const {
    return com::SwSdkHelper::ab_fun_switch() == 1 && com::SwGameLink::Current().IsShowRealMoney();
}

bool SwFuncController::IsActivityStarted() const {
    return IsFunOpen() && _saveData->isInActivity;
}

int SwFuncController::GetStartCondition() const {
    return _saveData->saveCondition == -1 ? 3 : _saveData->saveCondition;
}

int SwFuncController::GetConditionValue(int condition) {
    switch (condition) {
        case 3:
            return 130;
        case 2:
            return 90;
        default:
            // Condition 1 lands here, so any non-negative cash is enough.
            return 0;
    }
}

float SwFuncController::GetGameUsd() {
    return static_cast<float>(static_cast<double>(com::SwGameLink::Current().GetCash()) /
                              GameConst::CashSaveRatio);
}

bool SwFuncController::CanStartActivity() const {
    if (!IsFunOpen()) return false;
    const int c = GetStartCondition();
    bool result = false;
    std::string detail;
    // Any other stored condition keeps result false. With condition 2, cash of 89.5 fails and 90
    // passes.
    if (c >= 1 && c <= 3) {
        const float usd = GetGameUsd();
        const int threshold = GetConditionValue(c);
        result = usd >= static_cast<float>(threshold);
        detail = "curUsd=$" + Master::LogValue(usd).text() + " >= $" + std::to_string(threshold);
    }
    SwUtil::Log(Tag,
                std::string("Can Start Activity = ") + (result ? "True" : "False") +
                    " ———— condition=" + std::to_string(c),
                detail);
    return result;
}

void SwFuncController::RedeemGameReward() {
    com::SwGameLink::Current().AddIdleGold(86400);
}

}  // namespace Real::mgr
