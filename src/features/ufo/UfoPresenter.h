#pragma once

#include <cstdint>
#include <functional>

#include "framework/SDataOption.h"
#include "framework/SEventDispatch.h"
#include "framework/SPresenter.h"

namespace SaveData {
struct GameData;
}

namespace Presenter {

// The passing UFO: a remote cooldown between UFOs, a daily limit of claims, a cash ceiling,
// and its cash reward (the first claim of a save is free, later ones need a video).
class UfoPresenter : public Master::SPresenter {
  public:
    enum class EventType {
        OnCreateUfo = 0,
    };

    class Listener : public Master::SEventDispatch<EventType> {
      public:
        void OnCreateUfo(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnCreateUfo, std::move(cb));
        }
    };

    UfoPresenter() : SPresenter("UfoPresenter") {}

    void OnInit() override;
    void OnSecondTick() override;
    void OnNewDay() override;

    // Emits OnCreateUfo when a UFO may appear now.
    void CheckCreateUfo();
    void OnUfoAppear();
    void OnUfoDisappear();
    // The cooldown starts again from the remote value.
    void SetUfoCd();
    bool isUfoAlive() const { return _isUfoAlive; }
    // Seconds until the next UFO; -1 before the first count-down.
    int64_t ufoCd() const;

    // The cash of one claim, in stored units.
    int64_t GetUfoRewardCash() const;
    int32_t ufoDailyClaimCount() const;
    void SetUfoDailyClaimCount(int32_t count);

    // The first claim of a save needs no video.
    bool IsFreeClaim() const;
    // Uses up the free claim (the dialog then pays at once).
    void UseFreeClaim();
    // Pays a claim and counts it towards the daily limit; a negative amount is refused.
    bool ClaimReward(int64_t rewardCash);

    // Test tools: the next UFO may come at once.
    void ClearCd_Test();

    Listener listener;
    Master::ISRemoveAbleContainer* listenerContainer() override { return &listener; }

  private:
    Master::SDataOption<SaveData::GameData>* _option = nullptr;
    SaveData::GameData* _data = nullptr;
    bool _isUfoAlive = false;
};

}  // namespace Presenter
