#pragma once

#include <functional>
#include <string>

#include "framework/SEventDispatch.h"
#include "framework/SPresenter.h"
#include "sdk/SdkCountIntervalFilter.h"

class AdPointId;

namespace Master {
template <class T>
class SDataOption;
}
namespace SaveData {
struct AdData;
}

namespace Presenter {

// The rewarded-video counters (per placement, all time and today), the announcement of a
// finished video to whoever offered it, the daily quick-buy video limit and the interstitial
// gates that follow the closing of the reward dialogs.
class AdPresenter : public Master::SPresenter {
  public:
    enum class EventType {
        OnVideoAdReward = 0,
    };

    class Listener : public Master::SEventDispatch<EventType> {
      public:
        using VideoAdReward = std::function<void(const AdPointId&)>;

        // Every finished video reaches every subscriber; each checks the placement.
        void OnVideoAdReward(const void* objKey, VideoAdReward callback);
        void EmitAdReward(const AdPointId& pointId);
    };

    AdPresenter();
    ~AdPresenter() override;

    void OnInit() override;
    void OnNewDay() override;

    static std::string GetSaveKey(const AdPointId& pointId);

    void AddAdPlayCount(const AdPointId& pointId, int count);
    void AddTotalCount(const std::string& key, int count);
    void AddDailyCount(const std::string& key, int count);
    int GetTotalCount(const std::string& key) const;
    int GetDailyCount(const std::string& key) const;
    int totalAdPlayCount() const;
    int dailyAdPlayCount() const;

    void AddAdUseFreeCount(const AdPointId& pointId, int count);
    int GetUseFreeCount(const AdPointId& pointId) const;
    int GetUseFreeCount(const std::string& key) const;

    // A rewarded video of the placement has been completed: count, save, announce.
    void OnVideoAdFinish(const AdPointId& pointId);
    bool AllowShowQuickBuyCatAd() const;

    // Tries an interstitial behind the gate; never asks the caller to do anything (false).
    bool CheckShowFullAd(const AdPointId& pointId, SdkCountIntervalFilter& gate);
    void CloseFreeUpgradeDialog();
    void CloseMergeCashDialog();
    void CloseOnlineRewardDialog();

    // The dialog layer tells whether the rating prompt is open: no interstitial over it.
    void SetRatingPromptOpenQuery(std::function<bool()> isOpen);

    Listener listener;
    Master::ISRemoveAbleContainer* listenerContainer() override { return &listener; }

    SdkCountIntervalFilter AD_FULL_COUNT_FILTER_FreeUpgrade;
    SdkCountIntervalFilter AD_FULL_COUNT_FILTER_MergeCash;
    SdkCountIntervalFilter AD_FULL_COUNT_FILTER_Online;

  private:
    SaveData::AdData& data() const;
    void SetDirty();

    static constexpr const char* _saveKeyPrefix = "AD_";
    static constexpr const char* _useFreeKeyPrefix = "AdUseFree_";

    Master::SDataOption<SaveData::AdData>* _option = nullptr;
    SaveData::AdData* _data = nullptr;
    std::function<bool()> _isRatingPromptOpen;
};

}  // namespace Presenter
