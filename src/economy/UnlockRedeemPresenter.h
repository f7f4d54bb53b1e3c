#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "economy/UnlockItemShowEntry.h"
#include "economy/records/UnlockRedeemConfig.h"
#include "framework/SDataOption.h"
#include "framework/SEventDispatch.h"
#include "framework/SPresenter.h"

namespace SaveData {
struct UnlockRedeemData;
}

namespace Presenter {

// The redeem milestones: each configured cat level, once reached, can be claimed for its
// gift value; with every milestone claimed, the sum can be redeemed once. The cash balance
// is never touched.
class UnlockRedeemPresenter : public Master::SPresenter {
  public:
    enum class EventType {
        OnAmazonSwitchChange = 0,
        OnUnlockStateChange = 1,
        OnRedeemChange = 2,
    };

    class Listener : public Master::SEventDispatch<EventType> {
      public:
        void OnAmazonSwitchChange(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnAmazonSwitchChange, std::move(cb));
        }
        void OnUnlockStateChange(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnUnlockStateChange, std::move(cb));
        }
        void OnRedeemChange(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnRedeemChange, std::move(cb));
        }
    };

    UnlockRedeemPresenter() : SPresenter("UnlockRedeemPresenter") {}
    ~UnlockRedeemPresenter() override;

    void OnInit() override;
    void OnEnter() override;
    // A remote switch of this presenter changed (called by the player).
    void OnSwitchChange();

    // The money and gift-card switches together.
    bool openSwitch() const;
    // The milestones, highest level first.
    const std::vector<JsonData::UnlockRedeemConfig::ItemMeta>& GetConfig() const;
    const JsonData::UnlockRedeemConfig::ItemMeta* GetConfigItem(int32_t catId) const;
    // 0 while the switches are off.
    int64_t targetReward() const;
    int64_t currentReward() const;
    UnlockState GetUnlockState(int32_t catId) const;
    std::vector<UnlockItemShowEntry> GetUnlockItemShowList() const;

    bool HasFinishRedeem() const;
    bool CanRedeem() const;
    bool DoRedeem();
    bool CanClaim(int32_t catId) const;
    bool DoClaim(int32_t catId);
    bool SaveClaimData(int32_t catId);
    bool CanClaimAnyItem() const;

    Listener listener;
    Master::ISRemoveAbleContainer* listenerContainer() override { return &listener; }

  private:
    Master::SDataOption<SaveData::UnlockRedeemData>* _option = nullptr;
    SaveData::UnlockRedeemData* _data = nullptr;
    // The configured milestones sorted once, highest level first.
    std::vector<JsonData::UnlockRedeemConfig::ItemMeta> _sorted;
    bool _subscribed = false;
};

}  // namespace Presenter
