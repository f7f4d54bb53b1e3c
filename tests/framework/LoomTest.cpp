/*
 * Checks the two ways of running work through Loom: actions queued for the main thread, which run
 * when a test advances a frame, and background runs, which share a bounded number of threads.
 * Queue tests fill the queue first, then call RunFrame and look at what ran and in which order.
 * Background tests count starts, peak and ends in atomics, as their actions run at the same time
 * on other threads. They finish with ResetStatics before reading the number of threads, which must
 * then be 0.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <latch>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/Loom.h"
#include "framework/World.h"
#include "platform/engine/EngineClock.h"
#include "support/TestWorld.h"

namespace {

using Master::Loom;

class LoomTest : public Mewvale::Testing::TestWorld {};

TEST_F(LoomTest, ActionQueuedByAQueuedActionRunsOnTheFollowingFrame) {
    std::vector<int64_t> frames;
    Loom::QueueOnMainThread([&] {
        frames.push_back(Master::World::clock().frameCount());
        // Queued while the frame's actions are being run, so it has to wait for the next frame;
        // otherwise an action that queues itself again could hold up a frame for ever.
        Loom::QueueOnMainThread([&] { frames.push_back(Master::World::clock().frameCount()); });
    });
    RunFrame(1.0 / 60.0);
    RunFrame(1.0 / 60.0);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(LoomTest, DelayedActionRunsAtTheFirstFrameAtLeastItsDelayLater) {
    RunFrame(0.1);
    double queuedAt = Master::World::clock().time();
    // A negative time stands for "not run yet", as the clock gives none.
    double ranAt = -1.0;
    Loom::QueueOnMainThread([&] { ranAt = Master::World::clock().time(); }, 0.5f);
    for (int i = 0; i < 4; ++i)
        RunFrame(0.1);
    // Four frames of 0.1 s make 0.4 s, short of the delay; the fifth reaches 0.5 s and runs the
    // action.
    EXPECT_LT(ranAt, 0.0);
    RunFrame(0.1);
    EXPECT_NEAR(ranAt, queuedAt + 0.5, 1e-6);
}

TEST_F(LoomTest, ImmediateActionsRunBeforeDelayedOnesDueInTheSameFrame) {
    std::vector<char> order;
    // Queued first and due within the 0.1 s frame, yet it must run after the immediate action: the
    // kind decides, not the order of queueing.
    Loom::QueueOnMainThread([&] { order.push_back('d'); }, 0.01f);
    Loom::QueueOnMainThread([&] { order.push_back('i'); });
    RunFrame(0.1);
    EXPECT_EQ(order, (std::vector<char>{'i', 'd'}));
}

TEST_F(LoomTest, ActionsFromManyThreadsEachRunExactlyOnceInProducerOrder) {
    constexpr int kThreads = 8;
    constexpr int kEach = 500;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([t, &seen] {
            // The index is copied into the action, as the loop has moved on when the action runs.
            // The lists need no lock, since they are filled on the main thread during RunFrame.
            for (int i = 0; i < kEach; ++i)
                Loom::QueueOnMainThread([t, i, &seen] { seen[t].push_back(i); });
        });
    }
    // Joining first makes sure that all 4000 actions are in the queue, so a single frame must run
    // them.
    for (auto& p : producers)
        p.join();
    RunFrame(1.0 / 60.0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kEach));
        for (int i = 0; i < kEach; ++i)
            EXPECT_EQ(seen[t][static_cast<size_t>(i)], i);
    }
}

TEST_F(LoomTest, FailingActionIsLoggedAndTheOthersRun) {
    int ran = 0;
    Loom::QueueOnMainThread([] { throw std::runtime_error("sdk callback broke"); });
    Loom::QueueOnMainThread([&] { ++ran; });
    RunFrame(1.0 / 60.0);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(HasLogLine("sdk callback broke"));
}

TEST_F(LoomTest, BackgroundRunsAreBoundedAndCounted) {
    std::atomic<int> running{0};
    std::atomic<int> peak{0};
    std::atomic<int> done{0};
    for (int i = 0; i < 20; ++i) {
        Loom::RunAsync([&] {
            int now = ++running;
            int old = peak.load();
            // Raises the peak without a lock. A failed exchange loads the newer value into old:
            // with now 3 and old 2, if another thread has just stored 4, the loop ends and 4
            // stays.
            while (now > old && !peak.compare_exchange_weak(old, now)) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            --running;
            // Comes last in the action, as the test goes on once it reads 20 and the counters are
            // locals of the test.
            ++done;
        });
    }
    while (done.load() < 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_LE(peak.load(), Loom::maxThreads);
    // An action counts itself as done while its thread is still in use, so the number of threads
    // is checked after the reset.
    Loom::ResetStatics();
    EXPECT_EQ(Loom::numThreads(), 0);
}

// Callers on many threads at once while every slot is busy: never more than maxThreads run,
// the others wait for a slot, and every action runs once the slots free up.
TEST_F(LoomTest, BackgroundRunsFromManyCallersNeverPassTheBound) {
    constexpr int kCallers = 32;
    std::mutex lock;
    std::condition_variable released;
    bool open = false;
    std::atomic<int> started{0};
    std::atomic<int> running{0};
    std::atomic<int> peak{0};
    std::atomic<int> done{0};
    // All callers ask at the same moment.
    std::latch go(kCallers);
    std::vector<std::thread> callers;
    for (int i = 0; i < kCallers; ++i) {
        callers.emplace_back([&] {
            go.arrive_and_wait();
            Loom::RunAsync([&] {
                ++started;
                const int now = ++running;
                int old = peak.load();
                while (now > old && !peak.compare_exchange_weak(old, now)) {
                }
                std::unique_lock wait(lock);
                // The condition is looked at before waiting, so actions that get their slot after
                // the release run straight through.
                released.wait(wait, [&] { return open; });
                --running;
                ++done;
            });
        });
    }
    while (started.load() < Loom::maxThreads)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Time for a caller that slipped past the bound to start its action.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Exactly the bound has started: the actions that hold the slots are still waiting for open,
    // so no slot has come free.
    EXPECT_EQ(started.load(), Loom::maxThreads);
    EXPECT_EQ(Loom::numThreads(), Loom::maxThreads);
    {
        // Changed under the lock, so an action can't find open false and then miss the wake-up
        // before it starts to wait.
        std::lock_guard guard(lock);
        open = true;
    }
    released.notify_all();
    for (auto& c : callers)
        c.join();
    // Joined callers have handed over their actions, but these may still be running, so done is
    // read after the reset.
    Loom::ResetStatics();
    EXPECT_EQ(done.load(), kCallers);
    EXPECT_LE(peak.load(), Loom::maxThreads);
    EXPECT_EQ(Loom::numThreads(), 0);
}

}  // namespace
