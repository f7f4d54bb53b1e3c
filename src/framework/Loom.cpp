#include "framework/Loom.h"

#include <chrono>
#include <exception>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"

namespace Master {

std::atomic<int> Loom::s_numThreads{0};

namespace {
std::mutex g_instanceLock;
Loom* g_current = nullptr;

// The engine time of the current frame, readable from any thread.
std::atomic<double> g_frameTime{0.0};
std::thread::id g_mainThread;

std::mutex g_threadsLock;
std::vector<std::thread> g_threads;

void RunSafely(const Loom::Action& action, const char* where) {
    try {
        action();
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("Loom: ") + where + " action failed: " + e.what());
    } catch (...) {
        Platform::Log::Error(std::string("Loom: ") + where + " action failed");
    }
}
}  // namespace

Loom* Loom::Current() {
    std::lock_guard lock(g_instanceLock);
    if (!g_current && Platform::Engine::IsRunning()) {
        auto& object = Platform::Engine::Loop().CreatePersistentObject("Loom");
        g_current = &object.AddComponent<Loom>();
        g_frameTime.store(Platform::Engine::Clock().time());
        g_mainThread = std::this_thread::get_id();
    }
    return g_current;
}

bool Loom::initialized() {
    std::lock_guard lock(g_instanceLock);
    return g_current != nullptr;
}

Loom::~Loom() {
    std::lock_guard lock(g_instanceLock);
    if (g_current == this) g_current = nullptr;
}

void Loom::QueueOnMainThread(Action action, float delaySeconds) {
    Loom* loom = Current();
    if (!loom || !action) return;
    if (delaySeconds != 0.0f) {
        bool onMain = std::this_thread::get_id() == g_mainThread;
        double due =
            (onMain ? Platform::Engine::Clock().time() : g_frameTime.load()) + delaySeconds;
        std::lock_guard lock(loom->delayedLock_);
        loom->delayed_.push_back(DelayedQueueItem{due, std::move(action)});
    } else {
        std::lock_guard lock(loom->actionsLock_);
        loom->actions_.push_back(std::move(action));
    }
}

void Loom::RunAsync(Action action) {
    while (s_numThreads.load() >= maxThreads)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    s_numThreads.fetch_add(1);
    std::lock_guard lock(g_threadsLock);
    g_threads.emplace_back([action = std::move(action)] {
        RunSafely(action, "background");
        s_numThreads.fetch_sub(1);
    });
}

void Loom::Update() {
    double now = Platform::Engine::Clock().time();
    g_frameTime.store(now);
    {
        std::lock_guard lock(actionsLock_);
        currentActions_.clear();
        currentActions_.swap(actions_);
    }
    for (auto& action : currentActions_)
        RunSafely(action, "queued");
    currentActions_.clear();

    {
        std::lock_guard lock(delayedLock_);
        currentDelayed_.clear();
        auto keep = delayed_.begin();
        for (auto it = delayed_.begin(); it != delayed_.end(); ++it) {
            if (it->time <= now) {
                currentDelayed_.push_back(std::move(*it));
            } else {
                if (keep != it) *keep = std::move(*it);
                ++keep;
            }
        }
        delayed_.erase(keep, delayed_.end());
    }
    for (auto& item : currentDelayed_)
        RunSafely(item.action, "delayed");
    currentDelayed_.clear();
}

void Loom::ResetStatics() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(g_threadsLock);
        threads.swap(g_threads);
    }
    for (auto& t : threads) {
        if (t.joinable()) t.join();
    }
    std::lock_guard lock(g_instanceLock);
    g_current = nullptr;
}

}  // namespace Master
