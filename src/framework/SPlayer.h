#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/SEventDispatch.h"
#include "framework/STimer.h"

namespace Master {

class SDataManager;
class SJsonMeta;
class SPresenter;
class ISRemoveAbleContainer;

// The root of the game logic: owns the presenters, the shared timer, the save store and the
// config registry, and turns frames into per-frame, per-second, new-day and offline-time
// notifications for every presenter, in the order they were added.
class SPlayer {
  public:
    enum class EventType {
        OnGameInitFinish = 0,
        OnSecondTick = 1,
        OnMoneySwitchChange = 2,
        OnRunningChange = 3,
        OnEnterForeground = 4,
    };

    class Listener : public SEventDispatch<EventType> {
      public:
        void OnGameInitFinish(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnGameInitFinish, std::move(cb));
        }
        void OnSecondTick(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnSecondTick, std::move(cb));
        }
        void OnMoneySwitchChange(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnMoneySwitchChange, std::move(cb));
        }
        void OnRunningChange(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnRunningChange, std::move(cb));
        }
        void OnEnterForeground(const void* objKey, std::function<void()> cb) {
            Add(objKey, EventType::OnEnterForeground, std::move(cb));
        }
    };

    // Offline time at or above this reaches the presenters as OnOfflineTimeTick.
    static constexpr int64_t kMinOfflineTick = 11;

    SPlayer();
    virtual ~SPlayer();
    SPlayer(const SPlayer&) = delete;
    SPlayer& operator=(const SPlayer&) = delete;

    void CheckInit();
    bool isInitValid() const { return _isInit; }
    bool isInitAllPresenter() const { return _isInitAllPresenter; }
    bool isGameInitFinish() const { return _isGameInitFinish; }

    // One frame.
    void Update();

    virtual void OnTimeUpdate(int64_t time);
    virtual void OnNewDay();
    virtual void OnGameInitFinish();
    virtual void RequestServerTime();
    virtual void ResponseServerTime(int64_t time);

    // The app came back from the background.
    void OnEnterForeground();

    SDataManager* dataManager() const { return _dataManager.get(); }
    SJsonMeta* jsonMeta() const { return _jsonMeta.get(); }

    // Takes ownership; presenters are notified in the order they were added.
    template <class T>
    static T* AddPresenter(std::unique_ptr<T> presenter) {
        T* raw = presenter.get();
        AddPresenterBase(std::move(presenter));
        return raw;
    }
    static const std::vector<std::unique_ptr<SPresenter>>& presenters() { return s_presenters; }

    // Extra per-frame callbacks, one per owner id.
    static void AddUpdate(const void* id, std::function<void()> cb);
    static void RemoveUpdate(const void* id);
    static void RemoveAllListener(const void* objKey);

    static SPlayer* player() { return s_player; }
    static STimer& timer();
    static Listener& listener() { return s_listener; }
    static int64_t curTime() { return s_curTime; }
    static bool isRunning() { return s_isRunning; }
    static void SetRunning(bool running);

    // Forgets every static list and value (the world is torn down).
    static void ResetStatics();

  protected:
    virtual void OnInit() = 0;
    virtual std::unique_ptr<SDataManager> CreateDataManager() = 0;
    virtual std::unique_ptr<SJsonMeta> CreateJsonMeta() = 0;

  private:
    static void AddPresenterBase(std::unique_ptr<SPresenter> presenter);

    std::vector<std::pair<const void*, std::function<void()>>> _updateCallback;
    STimer _timer;
    bool _isInit = false;
    float _secondTickInterval = 0.0f;
    bool _isGameInitFinish = false;
    bool _isInitAllPresenter = false;
    std::unique_ptr<SDataManager> _dataManager;
    std::unique_ptr<SJsonMeta> _jsonMeta;

    static SPlayer* s_player;
    static std::vector<std::unique_ptr<SPresenter>> s_presenters;
    static std::vector<ISRemoveAbleContainer*> s_presenterListeners;
    static Listener s_listener;
    static int64_t s_curTime;
    static bool s_isRunning;
};

}  // namespace Master
