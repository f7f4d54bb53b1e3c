#include "features/online/OnlinePresenter.h"

namespace Presenter {

OnlinePresenter::~OnlinePresenter() = default;
void OnlinePresenter::OnInit() {}
void OnlinePresenter::OnEnter() {}
void OnlinePresenter::OnSecondTick() {}
void OnlinePresenter::OnNewDay() {}
void OnlinePresenter::OnSwitchChange() {}
bool OnlinePresenter::canShowIcon() const {
    return false;
}
std::string OnlinePresenter::countdownStr() const {
    return "00:00";
}
int32_t OnlinePresenter::dailyCurrentRewardCount() const {
    return 0;
}
int64_t OnlinePresenter::intervalOnlineRewardSecond() const {
    return 0;
}
bool OnlinePresenter::isOverCash() const {
    return false;
}
int64_t OnlinePresenter::GetCurrentReward() const {
    return 0;
}
bool OnlinePresenter::DoClaimOnlineReward() {
    return false;
}
std::string OnlinePresenter::ConvertSecondString(int64_t) {
    return "00:00";
}
void OnlinePresenter::CheckOnlineRewardUpdate() {}
void OnlinePresenter::CheckOverCash() {}
void OnlinePresenter::FinishCurRound_Test() {}
void OnlinePresenter::FinishAllRound_Test() {}
void OnlinePresenter::FinishLastRound_Test() {}
int32_t OnlinePresenter::RoundCount() const {
    return 0;
}

}  // namespace Presenter
