#include "features/offline/OfflinePresenter.h"

namespace Presenter {

void OfflinePresenter::OnInit() {}
void OfflinePresenter::OnOfflineTimeTick(int64_t offlineTime) {
    _offlineTime = offlineTime;
}
void OfflinePresenter::OnSecondTick() {}
BigInt OfflinePresenter::GetOfflineReward(int64_t) const {
    return BigInt(0);
}
int32_t OfflinePresenter::GetOfferType(int64_t offlineTime) {
    return offlineTime >= kDoubleOfferFrom ? 2 : 1;
}
bool OfflinePresenter::PayDialogReward(const BigInt&, int32_t) {
    return false;
}

}  // namespace Presenter
