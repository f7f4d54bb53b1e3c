#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Master {

// A keyed list of repeating or one-shot timers, driven by its owner's frame update.
// Callbacks may add, remove or change timers (their own included) while a pass runs.
class STimer {
  public:
    using Callback = std::function<void()>;

    STimer() = default;
    ~STimer();
    STimer(const STimer&) = delete;
    STimer& operator=(const STimer&) = delete;

    // runCount >= 1: fire that many times, then the timer is removed; <= 0: for ever.
    // A key that already names a timer reuses it in place (position and pause state kept).
    // An empty key makes an anonymous timer.
    void SetTimer(float interval, Callback callback, const std::string& key = {}, int runCount = 0);
    void RemoveTimer(const std::string& key);
    void PauseTimerByKey(const std::string& key);
    void ResumeTimerByKey(const std::string& key);
    // Elapsed time back to 0.
    void ReClock(const std::string& key);
    void SetInterval(const std::string& key, float interval);
    void SetPassTime(const std::string& key, float passTime);
    // The timer fires on the next Update.
    void CallTimer(const std::string& key);
    int GetRunIndex(const std::string& key) const;
    bool HasTimer(const std::string& key) const;
    int Count() const { return _count; }
    void Clear();

    void Update(float delta);

  private:
    struct TimerNode {
        TimerNode* next = nullptr;
        TimerNode* prev = nullptr;
        float interval = 0.0f;
        float passTime = 0.0f;
        std::string key;
        int runIndex = 0;
        int runCount = 0;
        // Shared so a pass can hold the callback without copying it, even if the callback
        // replaces or removes its own timer.
        std::shared_ptr<const Callback> listener;
        bool disposed = false;
        bool running = true;
        bool linked = false;
    };

    TimerNode* Find(const std::string& key) const;
    void Link(TimerNode* node);
    void RemoveNode(TimerNode* node);
    void Release(TimerNode* node);

    bool _isLocked = false;
    TimerNode* _head = nullptr;
    TimerNode* _tail = nullptr;
    std::unordered_map<std::string, TimerNode*> _timers;
    std::vector<TimerNode*> _delayAddList;
    // Nodes removed during a pass stay allocated until it ends: the pass may stand on them.
    std::vector<TimerNode*> _graveyard;
    int _count = 0;
};

}  // namespace Master
