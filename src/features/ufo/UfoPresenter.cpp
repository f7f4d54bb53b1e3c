#include "features/ufo/UfoPresenter.h"

namespace Presenter {

void UfoPresenter::OnInit() {}
void UfoPresenter::OnSecondTick() {}
void UfoPresenter::OnNewDay() {}
void UfoPresenter::CheckCreateUfo() {}
void UfoPresenter::OnUfoAppear() {
    _isUfoAlive = true;
}
void UfoPresenter::OnUfoDisappear() {
    _isUfoAlive = false;
}
void UfoPresenter::SetUfoCd() {}
int64_t UfoPresenter::ufoCd() const {
    return -1;
}
int64_t UfoPresenter::GetUfoRewardCash() const {
    return 0;
}
int32_t UfoPresenter::ufoDailyClaimCount() const {
    return 0;
}
void UfoPresenter::SetUfoDailyClaimCount(int32_t) {}
bool UfoPresenter::IsFreeClaim() const {
    return false;
}
void UfoPresenter::UseFreeClaim() {}
bool UfoPresenter::ClaimReward(int64_t) {
    return false;
}
void UfoPresenter::ClearCd_Test() {}

}  // namespace Presenter
