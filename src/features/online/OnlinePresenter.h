#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/SDataOption.h"
#include "framework/SEventDispatch.h"
#include "framework/SPresenter.h"

namespace SaveData {
struct GameData;
}

namespace Presenter {

// The rewards for time online: configured rounds of play seconds on the main screen, each
// paying cash once per day, while the money and online switches are on and cash is below
// the ceiling.
class OnlinePresenter : public Master::SPresenter {
  public:
    enum class EventType {
        OnOnlineRewardTimeTick = 0,
        OnOnlineRewardSwitchChange = 1,
    };

    class Listener : public Master::SEventDispatch<EventType> {
      public:
        void OnOnlineRewardTimeTick(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnOnlineRewardTimeTick, std::move(cb));
        }
        void OnOnlineRewardSwitchChange(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnOnlineRewardSwitchChange, std::move(cb));
        }
    };

    OnlinePresenter() : SPresenter("OnlinePresenter") {}
    ~OnlinePresenter() override;

    void OnInit() override;
    void OnEnter() override;
    void OnSecondTick() override;
    void OnNewDay() override;
    // A remote switch of this presenter changed (called by the player).
    void OnSwitchChange();

    bool canShowIcon() const;
    bool canOpenReward() const { return canShowIcon() && _isInOpenWaitting; }
    // "00:00" while the reward waits, else the time left of the current round.
    std::string countdownStr() const;
    int32_t dailyCurrentRewardCount() const;
    int64_t intervalOnlineRewardSecond() const;
    bool isOverCash() const;
    int32_t curRoundIndex() const { return _curRoundIndex; }
    int64_t curRoundRewardNeedSecond() const { return _curRoundRewardNeedSecond; }

    // The cash of the current round in stored units; 0 when nothing can be opened.
    int64_t GetCurrentReward() const;
    // Pays the waiting round and starts the next; false (nothing paid) when none waits.
    bool DoClaimOnlineReward();

    // "mm:ss" under an hour, else "hh:mm:ss"; negative counts as 0.
    static std::string ConvertSecondString(int64_t seconds);

    void CheckOnlineRewardUpdate();
    void CheckOverCash();

    // Test tools.
    void FinishCurRound_Test();
    void FinishAllRound_Test();
    void FinishLastRound_Test();

    Listener listener;
    Master::ISRemoveAbleContainer* listenerContainer() override { return &listener; }

  private:
    int32_t RoundCount() const;

    Master::SDataOption<SaveData::GameData>* _option = nullptr;
    SaveData::GameData* _data = nullptr;
    int64_t _curRoundRewardNeedSecond = 0;
    int32_t _curRoundIndex = 1;
    bool _isInOpenWaitting = false;
    bool _isFinisToday = false;
    bool _isCloseToday = false;
    bool _subscribed = false;
};

}  // namespace Presenter
