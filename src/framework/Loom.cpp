/*
 * Runs queued actions in Update and others on threads of their own. Callers append to locked
 * queues, from which Update takes first the immediate actions, then the delayed ones that are due.
 * RunAsync bounds how many background actions run at once, and ResetStatics joins their threads.
 */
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
// Set by whichever thread first gets a Loom from Current, so that first call has to come from the
// main thread.
std::thread::id g_mainThread;

std::mutex g_threadsLock;
std::vector<std::thread> g_threads;

// An exception leaving a thread function would end the process, and one leaving Update would skip
// the remaining actions.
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
        // Delays count in engine time: 0.5 at time 10.0 is due at 10.5 and runs in the first
        // Update from then on. Other threads use the frame time last stored by Update.
        double due =
            (onMain ? Platform::Engine::Clock().time() : g_frameTime.load()) + delaySeconds;
        std::lock_guard lock(loom->_delayedLock);
        loom->_delayed.push_back(DelayedQueueItem{due, std::move(action)});
    } else {
        std::lock_guard lock(loom->_actionsLock);
        loom->_actions.push_back(std::move(action));
    }
}

// Blocks the caller, polling about each millisecond, while the bound is reached. A failed exchange
// reloads running, so the bound is checked again before the next try.
void Loom::RunAsync(Action action) {
    // The slot is taken in the same step as the check: callers on several threads never
    // pass the bound together.
    int running = s_numThreads.load();
    for (;;) {
        if (running >= maxThreads) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            running = s_numThreads.load();
        } else if (s_numThreads.compare_exchange_weak(running, running + 1)) {
            break;
        }
    }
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
        std::lock_guard lock(_actionsLock);
        _currentActions.clear();
        // Swapped out under the lock and run without it, so an action can queue another; that one
        // waits for the next Update.
        _currentActions.swap(_actions);
    }
    for (auto& action : _currentActions)
        RunSafely(action, "queued");
    _currentActions.clear();

    {
        std::lock_guard lock(_delayedLock);
        _currentDelayed.clear();
        // Due items move out and the others close up in order: with now 5.5, times 5.2, 9.0 and
        // 5.1 give 5.2 and 5.1 to run, in queuing order, and leave 9.0.
        auto keep = _delayed.begin();
        for (auto it = _delayed.begin(); it != _delayed.end(); ++it) {
            if (it->time <= now) {
                _currentDelayed.push_back(std::move(*it));
            } else {
                if (keep != it) *keep = std::move(*it);
                ++keep;
            }
        }
        _delayed.erase(keep, _delayed.end());
    }
    for (auto& item : _currentDelayed)
        RunSafely(item.action, "delayed");
    _currentDelayed.clear();
}

void Loom::ResetStatics() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(g_threadsLock);
        // Taken out here and joined without the lock, so a background action that itself calls
        // RunAsync can still take it and finish.
        threads.swap(g_threads);
    }
    for (auto& t : threads) {
        if (t.joinable()) t.join();
    }
    std::lock_guard lock(g_instanceLock);
    g_current = nullptr;
}

}  // namespace Master
