/*
 * Passes the sweepstakes module's requests on to the game: time, settings, video loading and
 * statistics go to GameTagHelper, while cash and gold go through the player's presenters. Nothing
 * is stored here, so each answer reflects the game at the moment of the call.
 */
#include "sweepstakes/com/SwDefaultGameLink.h"

#include "economy/BigInt.h"
#include "economy/CatPresenter.h"
#include "economy/GamePresenter.h"
#include "economy/RewardPresenter.h"
#include "sdk/GameTagHelper.h"
#include "shell/Player.h"

namespace Real::com {

int64_t SwDefaultGameLink::GetCurrentNtpTime() {
    return GameTagHelper::instance().GetCurrentNtpTime();
}

int SwDefaultGameLink::GetAbInt(const std::string& abKey, const std::string& configKey,
                                int defaultVal) {
    return GameTagHelper::instance().getAB<int>(abKey, configKey, defaultVal);
}

bool SwDefaultGameLink::IsShowRealMoney() {
    return Player::game().isShowRealMoney();
}

bool SwDefaultGameLink::IsAuditModeOpen() {
    return GameTagHelper::instance().isAuditModeOpen();
}

int64_t SwDefaultGameLink::GetCash() {
    return Player::reward().cash();
}

void SwDefaultGameLink::AddIdleGold(int64_t seconds) {
    // Pays automatic income for a stretch of time: 5 gold per second over 600 seconds gives 3000.
    // Multiplying as BigInt keeps large incomes from overflowing.
    const BigInt gold = Player::cat().GetTotalSecondAutoGold() * BigInt(seconds);
    Player::reward().AddGold(gold, true, true);
}

void SwDefaultGameLink::LoadVideo(int position) {
    GameTagHelper::instance().LoadVideo(position);
}

void SwDefaultGameLink::Statics(int channel, const std::string& eventName, const std::string& ebk1,
                                const std::string& ebk2) {
    // Only 513 selects its own call; any other channel number is reported through Statics512.
    if (channel == 513) {
        GameTagHelper::instance().Statics513(eventName, ebk1, ebk2, {});
    } else {
        GameTagHelper::instance().Statics512(eventName, ebk1, ebk2, {});
    }
}

}  // namespace Real::com
