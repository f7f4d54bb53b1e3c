/*
 * Answers whether to ask for a rating and stores that the player has answered. Asking needs no
 * stored answer, the remote switch on and a fitting occasion, checked in that order. OnInit must
 * run before the other calls, as it fetches the saved record.
 */
#include "features/rating/EvaluatePresenter.h"

#include "economy/records/GameData.h"
#include "framework/Util.h"
#include "shell/DataManager.h"
#include "shell/Player.h"

namespace Presenter {

void EvaluatePresenter::OnInit() {
    _option = DataManager::instance().gameDataOption;
    _data = _option->data();
}

bool EvaluatePresenter::AllShowEvaluate(int32_t enterType, int32_t catId) const {
    if (hadFinishEvaluate()) {
        if (Master::Util::IsLog) LogDebug("hadFinishEvaluate=true");
        return false;
    }
    const bool openRate = Player::gameSdkData().openRate;
    if (Master::Util::IsLog) LogDebug("ab switch = ", openRate);
    if (!openRate) return false;
    if (enterType == kEnterNewCatLevel && catId == kAskAtCatLevel) {
        if (Master::Util::IsLog) LogDebug("show evaluate, enterType=", enterType, "catId=", catId);
        return true;
    }
    // Fits only while the count is exactly 1, so later rewards do not ask again; catId plays no
    // part here.
    return enterType == kEnterMergeCash && _data->mergeCashRewardCount == 1;
}

void EvaluatePresenter::SetFinishEvaluate() {
    if (_data->hasFinishEvaluate) return;
    _data->hasFinishEvaluate = true;
    // The answer is kept at once: a prompt must not come back after a crash.
    _option->SetDirty(true);
}

bool EvaluatePresenter::hadFinishEvaluate() const {
    // Without a record this reads as not yet rated.
    return _data && _data->hasFinishEvaluate;
}

}  // namespace Presenter
