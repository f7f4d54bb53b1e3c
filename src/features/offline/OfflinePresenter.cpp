/*
 * Holds one reported absence and looks at it on every second tick. A long one is announced by
 * event until it is cleared from outside, a middling one is paid on the spot, and one of a minute
 * or less stays in the field unpaid.
 */
#include "features/offline/OfflinePresenter.h"

#include <algorithm>

#include "economy/BigIntUtil.h"
#include "economy/CatPresenter.h"
#include "economy/RewardPresenter.h"
#include "framework/Util.h"
#include "shell/GameConst.h"
#include "shell/GameEventType.h"
#include "shell/Player.h"

namespace Presenter {

void OfflinePresenter::OnInit() {}

void OfflinePresenter::OnOfflineTimeTick(int64_t offlineTime) {
    // A clock that went backwards is no absence.
    _offlineTime = std::max<int64_t>(offlineTime, 0);
}

void OfflinePresenter::OnSecondTick() {
    const int64_t t = _offlineTime;
    // 600 seconds are still paid silently; 601 go to the dialog.
    if (t > kDialogAbove) {
        // Repeats every second until the dialog takes the absence (the guide may hold it).
        Player::gameListener().EmitEvent(GameEventType::ShowOfflineDialog, {t});
    } else if (t > kSilentAbove) {
        const BigInt reward = GetOfflineReward(t);
        Player::reward().AddGold(reward, false, false);
        if (Master::Util::IsLog) {
            LogDebug("1-10min，reward with no dialog, offlineTime=", t,
                     "s，gold=", BigIntUtil::ToUnitStr(reward));
        }
        // Cleared after paying, or the next tick would pay the same absence again.
        _offlineTime = 0;
    }
}

BigInt OfflinePresenter::GetOfflineReward(int64_t offlineTime) const {
    // At 5 gold per second, 100 seconds give 500; a negative time gives 0.
    const int64_t seconds =
        std::clamp<int64_t>(offlineTime, 0, static_cast<int64_t>(GameConst::offlineTime_max));
    return Player::cat().GetTotalSecondAutoGold() * BigInt(seconds);
}

int32_t OfflinePresenter::GetOfferType(int64_t offlineTime) {
    return offlineTime >= kDoubleOfferFrom ? 2 : 1;
}

bool OfflinePresenter::PayDialogReward(const BigInt& rewardGold, int32_t mul) {
    if ((mul != 1 && mul != 2) || rewardGold.sign() < 0) return false;
    Player::reward().AddGold(rewardGold * BigInt(mul), true, true);
    return true;
}

}  // namespace Presenter
