/*
 * Drives a small player with two recording presenters through start-up, frames, pauses and day
 * changes. Presenters and player append to one journal, which shows call order across objects,
 * while counters and the offline list show how often and with what values they were called. Time
 * comes from the test world's frame loop and virtual clock, so a test decides how long a frame or
 * an absence lasts. CheckInit has to run before frames reach the presenters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/SDataManager.h"
#include "framework/SDateManager.h"
#include "framework/SJsonMeta.h"
#include "framework/SPlayer.h"
#include "framework/SPresenter.h"
#include "framework/World.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/VirtualClock.h"
#include "support/TestWorld.h"

namespace {

using Mewvale::Testing::TestWorld;

// Points at the running test's journal_. It is null outside a test, and writers check for that
// before they append.
std::vector<std::string>* g_journal = nullptr;

class RecordingPresenter final : public Master::SPresenter {
  public:
    explicit RecordingPresenter(std::string name) : Master::SPresenter(std::move(name)) {}
    void OnInit() override { Note("init"); }
    void OnEnter() override { Note("enter"); }
    void OnSecondTick() override {
        ++seconds;
        Note("second");
    }
    // Frames are counted but not journalled, so the journal holds just the rarer calls whose order
    // matters.
    void Update(float) override { ++frames; }
    void OnNewDay() override { Note("newday"); }
    void OnOfflineTimeTick(int64_t t) override {
        offline.push_back(t);
        Note("offline");
    }
    int seconds = 0;
    int frames = 0;
    std::vector<int64_t> offline;

  private:
    void Note(const std::string& what) {
        if (g_journal) g_journal->push_back(logTag() + ":" + what);
    }
};

class EmptyJsonMeta final : public Master::SJsonMeta {
  public:
    void LoadConfig() override { ++loads; }
    int loads = 0;
};

class TestPlayer final : public Master::SPlayer {
  public:
    TestPlayer() {
        a = AddPresenter(std::make_unique<RecordingPresenter>("A"));
        b = AddPresenter(std::make_unique<RecordingPresenter>("B"));
    }
    // AddPresenter takes over the unique_ptr and returns a plain pointer, so a and b are borrowed
    // and must not be deleted or used after the player is gone.
    RecordingPresenter* a;
    RecordingPresenter* b;
    int initCalls = 0;

  protected:
    void OnInit() override {
        ++initCalls;
        if (g_journal) g_journal->push_back("player:init");
    }
    std::unique_ptr<Master::SDataManager> CreateDataManager() override {
        return std::make_unique<Master::SDataManager>();
    }
    std::unique_ptr<Master::SJsonMeta> CreateJsonMeta() override {
        return std::make_unique<EmptyJsonMeta>();
    }
};

class SPlayerTest : public TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        g_journal = &journal_;
        player_ = std::make_unique<TestPlayer>();
    }
    void TearDown() override {
        // The player goes first, while the journal and the world it was created in still exist.
        // SetUp builds them in the reverse order.
        player_.reset();
        g_journal = nullptr;
        TestWorld::TearDown();
    }
    std::vector<std::string> journal_;
    std::unique_ptr<TestPlayer> player_;
};

TEST_F(SPlayerTest, StartUpCallsTheGameThenEveryPresenterInOrderOnce) {
    player_->CheckInit();
    player_->CheckInit();
    // OnInit runs for both presenters before either gets OnEnter, so a presenter can rely on the
    // others being initialised when it enters. The second CheckInit adds nothing.
    EXPECT_EQ(journal_,
              (std::vector<std::string>{"player:init", "A:init", "B:init", "A:enter", "B:enter"}));
    EXPECT_EQ(player_->initCalls, 1);
    EXPECT_EQ(static_cast<EmptyJsonMeta*>(player_->jsonMeta())->loads, 1);
    EXPECT_NE(Master::World::frameLoop().Find("[GPlayer]"), nullptr);
}

TEST_F(SPlayerTest, NothingHappensBeforeStartUp) {
    RunSeconds(2.0);
    EXPECT_EQ(player_->a->frames, 0);
    EXPECT_EQ(player_->a->seconds, 0);
}

TEST_F(SPlayerTest, LongFrameIsWorkedOffOneSecondPerFrame) {
    player_->CheckInit();
    int ticks = 0;
    Master::SPlayer::listener().OnSecondTick(this, [&] { ++ticks; });
    // Accumulator 2.5 → tick, 1.5 → tick, 0.5 → no tick.
    RunFrame(2.5);
    EXPECT_EQ(ticks, 1);
    RunFrame(1.0 / 60.0);
    EXPECT_EQ(ticks, 2);
    RunFrame(1.0 / 60.0);
    EXPECT_EQ(ticks, 2);
    // The accumulator holds 0.5 plus two frames of 1/60, about 0.533. Another 0.5 s takes it past
    // 1 and gives the third tick.
    RunSeconds(0.5);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(player_->b->seconds, 3);
    // The callback captures the local counter by reference, so it must be removed before the test
    // body returns.
    Master::SPlayer::RemoveAllListener(this);
}

TEST_F(SPlayerTest, SameUpdateCallbackTwiceRunsOncePerFrame) {
    player_->CheckInit();
    int calls = 0;
    Master::SPlayer::AddUpdate(this, [&] { ++calls; });
    Master::SPlayer::AddUpdate(this, [&] { ++calls; });
    // Ten frames of 1/60 s give 10 calls. If both callbacks had been kept, the count would be 20.
    RunSeconds(10.0 / 60.0);
    EXPECT_EQ(calls, 10);
    Master::SPlayer::RemoveUpdate(this);
    RunSeconds(1.0);
    EXPECT_EQ(calls, 10);
}

TEST_F(SPlayerTest, OfflineTicksStartAtElevenSeconds) {
    player_->CheckInit();
    RunSeconds(2.0);
    auto& clock = Master::SDateManager::instance();
    // An absence of 10 s is still recorded in offlineTime but sends no tick, and 11 s is the first
    // that does. The list of b is not cleared between rounds, so finding just 11 in it shows that
    // the first round sent b nothing either.
    for (int64_t away : {10, 11}) {
        player_->a->offline.clear();
        // The app comes back `away` seconds after the clock record was last saved.
        Master::World::virtualClock()->SetWallClock(static_cast<double>(clock.data().time + away));
        clock.EnterForeground();
        EXPECT_EQ(clock.offlineTime(), away);
        if (away == 10) {
            EXPECT_TRUE(player_->a->offline.empty());
        } else {
            EXPECT_EQ(player_->a->offline, std::vector<int64_t>{11});
            EXPECT_EQ(player_->b->offline, std::vector<int64_t>{11});
        }
    }
}

TEST_F(SPlayerTest, ReturnFromBackgroundDeliversTheAbsenceAsOfflineTime) {
    player_->CheckInit();
    RunSeconds(2.0);
    int foreground = 0;
    Master::SPlayer::listener().OnEnterForeground(this, [&] { ++foreground; });
    // Pausing and resuming the frame loop stands for the app going to the background and
    // returning. The wall clock moves on in between without any frames being run.
    Master::World::frameLoop().SetPaused(true);
    Master::World::virtualClock()->AdvanceWallClock(300.0);
    Master::World::frameLoop().SetPaused(false);
    EXPECT_EQ(foreground, 1);
    ASSERT_EQ(player_->a->offline.size(), 1u);
    // The absence is counted from the last saved clock record, which can be a little older than
    // the pause, hence a range instead of exactly 300.
    EXPECT_GE(player_->a->offline[0], 300);
    EXPECT_LE(player_->a->offline[0], 302);
    Master::SPlayer::RemoveAllListener(this);
}

TEST_F(SPlayerTest, RunningSwitchEmitsOnlyOnChange) {
    int changes = 0;
    Master::SPlayer::listener().OnRunningChange(this, [&] { ++changes; });
    // The switch is already on, so setting it to true is no change and emits nothing.
    Master::SPlayer::SetRunning(true);
    EXPECT_EQ(changes, 0);
    Master::SPlayer::SetRunning(false);
    Master::SPlayer::SetRunning(false);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(Master::SPlayer::isRunning());
    Master::SPlayer::RemoveAllListener(this);
}

TEST_F(SPlayerTest, NewDayReachesEveryPresenterInOrder) {
    player_->CheckInit();
    // Drops the start-up entries so that the journal covers just the frames that follow.
    journal_.clear();
    // A fresh install's first time set is a new day (the default record time is in the past).
    RunSeconds(1.1);
    std::vector<std::string> newDays;
    for (const auto& e : journal_) {
        if (e.find("newday") != std::string::npos) newDays.push_back(e);
    }
    EXPECT_EQ(newDays, (std::vector<std::string>{"A:newday", "B:newday"}));
}

}  // namespace
