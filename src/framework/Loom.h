#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace Master {

// The hand-over point from other threads to the main thread: actions queued from any thread
// run on the main thread at the next frame, or once their delay has passed.
class Loom final : public Platform::Behaviour {
  public:
    using Action = std::function<void()>;

    static constexpr int maxThreads = 8;

    // The instance on the persistent object "Loom", created on first use while the app runs.
    static Loom* Current();
    static bool initialized();

    static void QueueOnMainThread(Action action, float delaySeconds = 0.0f);
    // Runs the action on a background thread, at most maxThreads at a time (waits for a slot).
    static void RunAsync(Action action);
    static int numThreads() { return s_numThreads.load(); }

    void Update() override;

    // Forgets the instance and waits for background runs (the world is torn down).
    static void ResetStatics();

    ~Loom() override;

  private:
    struct DelayedQueueItem {
        double time;
        Action action;
    };

    static std::atomic<int> s_numThreads;

    std::mutex _actionsLock;
    std::vector<Action> _actions;
    std::mutex _delayedLock;
    std::vector<DelayedQueueItem> _delayed;
    std::vector<Action> _currentActions;
    std::vector<DelayedQueueItem> _currentDelayed;
};

}  // namespace Master
