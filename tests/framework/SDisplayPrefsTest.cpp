#include <gtest/gtest.h>

#include "framework/SDisplayPrefs.h"
#include "framework/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/toolkit/Motion.h"
#include "shell/Player.h"
#include "support/TestWorld.h"

namespace {

using Master::SDisplayPrefs;

class SDisplayPrefsTest : public Mewvale::Testing::TestWorld {};

// The display choices come back with the next launch, before any screen is built, and a
// world that ends leaves none of them behind for the next one.
TEST_F(SDisplayPrefsTest, TheChoicesComeBackWithTheNextLaunch) {
    Player::instance().CheckInit();
    EXPECT_EQ(SDisplayPrefs::notation(), SDisplayPrefs::Notation::Letters);
    EXPECT_FALSE(SDisplayPrefs::isReduceMotion());
    EXPECT_FALSE(Toolkit::Motion::reduced());
    SDisplayPrefs::SetNotation(SDisplayPrefs::Notation::Scientific);
    SDisplayPrefs::SetReduceMotion(true);
    EXPECT_TRUE(Toolkit::Motion::reduced());

    Restart();
    EXPECT_FALSE(Toolkit::Motion::reduced());  // nothing carried over in memory
    Player::instance().CheckInit();
    EXPECT_TRUE(Toolkit::Motion::reduced());
    EXPECT_EQ(SDisplayPrefs::notation(), SDisplayPrefs::Notation::Scientific);
    EXPECT_EQ(Master::Settings::NumberNotation.GetInt(), 1);

    // A value the game never writes reads as the default.
    Master::Settings::NumberNotation.SetInt(7);
    Master::Settings::ReduceMotion.SetInt(-1);
    Platform::Engine::Prefs().Flush();
    Restart();
    Player::instance().CheckInit();
    EXPECT_EQ(SDisplayPrefs::notation(), SDisplayPrefs::Notation::Letters);
    EXPECT_FALSE(SDisplayPrefs::isReduceMotion());
}

}  // namespace
