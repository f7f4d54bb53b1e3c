/*
 * Checks that player start-up overwrites the modal layer colour and the tween engine's capacities.
 */
#include <gtest/gtest.h>

#include "framework/UiTestWorld.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GRoot.h"
#include "platform/tween/TweenManager.h"
#include "support/BarePlayer.h"

namespace Mewvale::Testing {
namespace {

using SPlayerStartupTest = UiTestWorld;

TEST_F(SPlayerStartupTest, StartUpSetsTheModalLayerColourAndTweenCapacities) {
    // The colour and the capacities start at values other than the expected ones, so the checks
    // below pass only if CheckInit sets them.
    stage_->SetModalLayerColor({255, 0, 0, 10});
    auto& tweens = Platform::TweenManager::Instance();
    tweens.SetCapacity(10, 5);

    BarePlayer player;
    player.CheckInit();

    Platform::Color c = stage_->modalLayer().color();
    EXPECT_EQ(c.r, 0);
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(c.b, 0);
    // 0.6 * 255 = 153.
    EXPECT_EQ(c.a, 153);  // alpha 0.6
    EXPECT_EQ(tweens.tweenCapacity(), 750);
    EXPECT_EQ(tweens.sequenceCapacity(), 300);
}

}  // namespace
}  // namespace Mewvale::Testing
