#include "economy/UnlockRedeemPresenter.h"

#include "economy/records/UnlockRedeemData.h"

namespace Presenter {

UnlockRedeemPresenter::~UnlockRedeemPresenter() = default;
void UnlockRedeemPresenter::OnInit() {}
void UnlockRedeemPresenter::OnEnter() {}
void UnlockRedeemPresenter::OnSwitchChange() {
    listener.EmitEvent(EventType::OnAmazonSwitchChange);
}
bool UnlockRedeemPresenter::openSwitch() const {
    return false;
}
const std::vector<JsonData::UnlockRedeemConfig::ItemMeta>& UnlockRedeemPresenter::GetConfig()
    const {
    return _sorted;
}
const JsonData::UnlockRedeemConfig::ItemMeta* UnlockRedeemPresenter::GetConfigItem(int32_t) const {
    return nullptr;
}
int64_t UnlockRedeemPresenter::targetReward() const {
    return 0;
}
int64_t UnlockRedeemPresenter::currentReward() const {
    return 0;
}
UnlockState UnlockRedeemPresenter::GetUnlockState(int32_t) const {
    return UnlockState::NOTFOUND;
}
std::vector<UnlockItemShowEntry> UnlockRedeemPresenter::GetUnlockItemShowList() const {
    return {};
}
bool UnlockRedeemPresenter::HasFinishRedeem() const {
    return false;
}
bool UnlockRedeemPresenter::CanRedeem() const {
    return false;
}
bool UnlockRedeemPresenter::DoRedeem() {
    return false;
}
bool UnlockRedeemPresenter::CanClaim(int32_t) const {
    return false;
}
bool UnlockRedeemPresenter::DoClaim(int32_t) {
    return false;
}
bool UnlockRedeemPresenter::SaveClaimData(int32_t) {
    return false;
}
bool UnlockRedeemPresenter::CanClaimAnyItem() const {
    return false;
}

}  // namespace Presenter
