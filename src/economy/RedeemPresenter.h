#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "economy/RedeemRecordShowEntry.h"
#include "economy/records/RedeemConfig.h"
#include "framework/ResultCode.h"
#include "framework/SDataOption.h"
#include "framework/SEventDispatch.h"
#include "framework/SPresenter.h"

namespace SaveData {
struct RedeemData;
}

namespace Presenter {

// Cash-out orders: an order takes its amount from the cash balance and is kept as a record
// under review. Nothing leaves the device.
class RedeemPresenter : public Master::SPresenter {
  public:
    enum class EventType {
        OnRedeemSuccess = 0,
    };

    class Listener : public Master::SEventDispatch<EventType> {
      public:
        void OnRedeemSuccess(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnRedeemSuccess, std::move(cb));
        }
    };

    RedeemPresenter() : SPresenter("RedeemPresenter") {}

    void OnInit() override;

    // The money switch.
    bool openSwitch() const;
    // The configured amounts (entry "1"), or null.
    const JsonData::RedeemConfig::ItemMeta* GetConfig() const;
    bool AllowAmountRedeem(int64_t amount) const;

    // Why an order would be refused now, or Ok. Checked by DoRedeem before any cash is taken.
    Master::ResultCode CheckRedeem(const std::string& method, int64_t amount,
                                   const std::string& accountMsg) const;
    // Takes the cash and stores the order; false (nothing changed) when CheckRedeem refuses,
    // including a second order of the same method and amount within the same second.
    bool DoRedeem(const std::string& method, int64_t amount, const std::string& accountMsg);
    // Stores an order record; false if an order with the same key exists.
    bool SaveRedeemData(const std::string& method, int64_t amount, int64_t rewardVal,
                        const std::string& accountMsg);

    // Every stored order, oldest first.
    std::vector<RedeemRecordShowEntry> GetRedeemRecordShowList() const;
    std::vector<RedeemAmountShowEntry> GetRedeemAmountShowList() const;
    std::vector<std::string> GetRedeemMethodShowList() const;

    // The key of an order: method + "_" + amount + "_" + time.
    static std::string OrderKey(const std::string& method, int64_t amount, int64_t createTime);
    // The account as the history shows it: the first two and the last two characters, the
    // rest as "*"; an e-mail keeps its domain and the first character of its name.
    static std::string MaskAccount(const std::string& account);

    Listener listener;
    Master::ISRemoveAbleContainer* listenerContainer() override { return &listener; }

  private:
    Master::SDataOption<SaveData::RedeemData>* _option = nullptr;
    SaveData::RedeemData* _data = nullptr;
};

}  // namespace Presenter
