/*
 * Tracks which configured cat levels have been claimed and allows one redemption of their total. A
 * milestone's state is not stored but worked out on each call from the claim record, the
 * configuration and the highest unlocked cat. DoClaim and DoRedeem check their conditions again,
 * write the record, and only then notify listeners. OnInit must come first, as it sets the record
 * and the sorted list the other methods use.
 */
#include "economy/UnlockRedeemPresenter.h"

#include <algorithm>

#include "economy/CatPresenter.h"
#include "economy/records/UnlockRedeemData.h"
#include "framework/SPlayer.h"
#include "framework/Util.h"
#include "shell/DataManager.h"
#include "shell/JsonMeta.h"
#include "shell/Player.h"

namespace Presenter {

UnlockRedeemPresenter::~UnlockRedeemPresenter() {
    // The callback registered in OnEnter captures this and is keyed by it; without OnEnter there
    // is nothing to remove.
    if (_subscribed) Player::RemoveAllGameListener(this);
}

void UnlockRedeemPresenter::OnInit() {
    _option = DataManager::instance().unlockRedeemDataOption;
    _data = _option->data();
    // The configuration is read-only; the order of the screens is kept in a copy.
    _sorted = JsonMeta::unlockRedeemConfig().list;
    // Descending by catId; entries with an equal catId keep their configured order, and
    // GetConfigItem returns the first of them.
    std::stable_sort(_sorted.begin(), _sorted.end(),
                     [](const auto& a, const auto& b) { return a.catId > b.catId; });
}

void UnlockRedeemPresenter::OnEnter() {
    Master::SPlayer::listener().OnMoneySwitchChange(this, [this] { OnSwitchChange(); });
    _subscribed = true;
}

void UnlockRedeemPresenter::OnSwitchChange() {
    // The event carries no value, so a listener has to ask openSwitch for the new state.
    listener.EmitEvent(EventType::OnAmazonSwitchChange);
}

bool UnlockRedeemPresenter::openSwitch() const {
    const Sdk::GameSdkData& remote = Player::gameSdkData();
    return remote.openMoney && remote.openAmazon;
}

const std::vector<JsonData::UnlockRedeemConfig::ItemMeta>& UnlockRedeemPresenter::GetConfig()
    const {
    return _sorted;
}

const JsonData::UnlockRedeemConfig::ItemMeta* UnlockRedeemPresenter::GetConfigItem(
    int32_t catId) const {
    auto it = std::find_if(_sorted.begin(), _sorted.end(),
                           [catId](const auto& item) { return item.catId == catId; });
    // Points into _sorted, so it stays valid until OnInit fills the list again.
    return it == _sorted.end() ? nullptr : &*it;
}

int64_t UnlockRedeemPresenter::targetReward() const {
    if (!openSwitch()) return 0;
    int64_t sum = 0;
    for (const auto& item : _sorted)
        sum += item.rewardCash;
    return sum;
}

int64_t UnlockRedeemPresenter::currentReward() const {
    if (!openSwitch()) return 0;
    int64_t sum = 0;
    for (const auto& item : _sorted) {
        // Adds the configured value, not the one stored with the claim, so the sum stays
        // comparable with targetReward. With milestones worth 500 and 300 and only the second
        // claimed, this is 300 of 800.
        if (GetUnlockState(item.catId) == UnlockState::FINISH) sum += item.rewardCash;
    }
    return sum;
}

UnlockState UnlockRedeemPresenter::GetUnlockState(int32_t catId) const {
    // The claim record is asked first, so a claimed milestone stays FINISH even if the
    // configuration no longer lists it.
    if (_data && _data->claimRecord.count(catId) != 0) return UnlockState::FINISH;
    if (GetConfigItem(catId) == nullptr) return UnlockState::NOTFOUND;
    if (Player::cat().maxUnlockCatId() >= catId) return UnlockState::CLAIM;
    return UnlockState::UNDO;
}

std::vector<UnlockItemShowEntry> UnlockRedeemPresenter::GetUnlockItemShowList() const {
    std::vector<UnlockItemShowEntry> list;
    if (!openSwitch()) return list;
    for (const auto& item : _sorted) {
        list.push_back(
            UnlockItemShowEntry{item.catId, item.rewardCash, GetUnlockState(item.catId)});
    }
    return list;
}

bool UnlockRedeemPresenter::HasFinishRedeem() const {
    // A stored result with a value of 0 does not count as a redemption.
    return _data && _data->redeemResult && _data->redeemResult->rewardVal > 0;
}

bool UnlockRedeemPresenter::CanRedeem() const {
    if (!openSwitch() || HasFinishRedeem()) return false;
    const int64_t target = targetReward();
    // Without the check for a positive target, an empty configuration would pass as 0 >= 0.
    return target > 0 && currentReward() >= target;
}

bool UnlockRedeemPresenter::DoRedeem() {
    if (!openSwitch() || HasFinishRedeem() || !CanRedeem()) return false;
    SaveData::UnlockRedeemResult result;
    // CanRedeem has ensured this is above 0, so HasFinishRedeem holds from here on and blocks a
    // second redemption.
    result.rewardVal = targetReward();
    result.createTime = Master::Util::localTimeStamp();
    _data->redeemResult = result;
    _option->SetDirty(true);
    listener.EmitEvent(EventType::OnRedeemChange);
    return true;
}

bool UnlockRedeemPresenter::CanClaim(int32_t catId) const {
    return openSwitch() && GetUnlockState(catId) == UnlockState::CLAIM;
}

bool UnlockRedeemPresenter::DoClaim(int32_t catId) {
    if (!CanClaim(catId)) return false;
    if (!SaveClaimData(catId)) return false;
    listener.EmitEvent(EventType::OnUnlockStateChange);
    return true;
}

// Checks neither the switches nor the cat level; DoClaim does that through CanClaim before calling
// it.
bool UnlockRedeemPresenter::SaveClaimData(int32_t catId) {
    const auto* item = GetConfigItem(catId);
    if (item == nullptr) return false;
    SaveData::UnlockRedeemRecordData record;
    record.catId = catId;
    record.rewardVal = item->rewardCash;
    record.createTime = Master::Util::localTimeStamp();
    // A claim is stored once; a second one would rewrite the first one's time.
    if (!_data->claimRecord.emplace(catId, record).second) return false;
    _option->SetDirty(true);
    return true;
}

bool UnlockRedeemPresenter::CanClaimAnyItem() const {
    // False while the switches are off, because CanClaim tests them for each milestone.
    return std::any_of(_sorted.begin(), _sorted.end(),
                       [this](const auto& item) { return CanClaim(item.catId); });
}

}  // namespace Presenter
