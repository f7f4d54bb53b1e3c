/*
 * Checks two gates that decide whether something may be shown again, one by counting questions and
 * one by elapsed time, over a fake SDK and the world's saved preferences. Each gate stores its
 * state under the given name plus a suffix, so a test can read that state or damage it directly.
 * The fixture starts the facade after the fake is installed, because a gate may take its interval
 * from remote content.
 */
#include <gtest/gtest.h>

#include "framework/World.h"
#include "platform/prefs/PrefsStore.h"
#include "sdk/SdkCountIntervalFilter.h"
#include "sdk/SdkMgr.h"
#include "sdk/SdkTimeIntervalFilter.h"
#include "sdk/SdkWorld.h"

namespace {

using Mewvale::Testing::SdkWorld;

class SdkIntervalFilterTest : public SdkWorld {
  protected:
    void SetUp() override {
        SdkWorld::SetUp();
        Sdk::SdkMgr::Instance().OnGameInit();
    }
};

TEST_F(SdkIntervalFilterTest, CountGateWritesItsDebugLines) {
    auto gate = SdkCountIntervalFilter::Create("fl_9", 1, "fun_game", "none");
    EXPECT_EQ(gate.key(), "fl_9count");
    EXPECT_FALSE(gate.NeedShow());
    // A count of 1 against an interval of 1 is still refused; the next question passes.
    EXPECT_TRUE(HasLogLine("SdkManager_Game--NeedShow:-key:fl_9count--showTime:1--interval:1"));
    EXPECT_TRUE(gate.NeedShow());
    gate.OnShow();
    EXPECT_TRUE(HasLogLine("SdkManager_Game--OnShow:-key:fl_9count"));
    EXPECT_EQ(Master::World::prefs().GetInt("fl_9count", -1), 0);
}

TEST_F(SdkIntervalFilterTest, TimeGateOpensOnceTheIntervalHasPassed) {
    auto gate = SdkTimeIntervalFilter::Create("fl_9", 30, "fun_game", "none");
    EXPECT_EQ(gate.key(), "fl_9time");
    EXPECT_TRUE(gate.NeedShow());  // never shown
    gate.OnShow();
    EXPECT_EQ(Master::World::prefs().GetString("fl_9time"),
              std::to_string(SdkTimeIntervalFilter::GetLocalTime()));
    RunSeconds(29.9);
    EXPECT_FALSE(gate.NeedShow());
    RunSeconds(0.2);
    EXPECT_TRUE(gate.NeedShow());
}

TEST_F(SdkIntervalFilterTest, TimeGateTakesTheRemoteInterval) {
    sdk_->abContent["fun_game"] = R"({"full_cd":"5"})";
    auto gate = SdkTimeIntervalFilter::Create("fl_9", 300, "fun_game", "full_cd");
    gate.OnShow();
    // The remote text "5" replaces the 300 passed in, so 5.1 seconds are enough.
    RunSeconds(5.1);
    EXPECT_TRUE(gate.NeedShow());
}

TEST_F(SdkIntervalFilterTest, DamagedStoredTimeCountsAsNeverShown) {
    Master::World::prefs().SetString("fl_9time", "12x");
    auto gate = SdkTimeIntervalFilter::Create("fl_9", 30, "fun_game", "none");
    EXPECT_TRUE(gate.NeedShow());
    EXPECT_FALSE(LogLines(Platform::Log::Level::Error).empty());
    // Showing overwrites the damaged text, so the gate measures from here and is closed one second
    // later.
    gate.OnShow();
    RunSeconds(1.0);
    EXPECT_FALSE(gate.NeedShow());
}

}  // namespace
