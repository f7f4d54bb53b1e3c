/*
 * Covers the tween manager as a whole: its lifetime within the world, kills by target, time scale
 * and pool capacity. The manager comes into being with the first call of the fixture's tweens()
 * and is gone after a restart. Most tests start tweens on local properties, run frames at 60 to
 * the second and then read values, counts and events.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/engine/EngineClock.h"
#include "platform/engine/Log.h"
#include "platform/tween/TweenManager.h"

namespace {
using Mewvale::Testing::TweenFixture;
using Platform::TweenManager;

class TweenManagerTest : public TweenFixture {};

TEST_F(TweenManagerTest, IsMadeOnFirstUseWithItsFrameObjectAndGoesWithTheWorld) {
    // Current just looks, while Instance, called through tweens(), creates. Both checks for
    // absence must therefore come before the first use of tweens().
    EXPECT_EQ(TweenManager::Current(), nullptr);
    EXPECT_EQ(Master::World::frameLoop().Find("[Tween]"), nullptr);
    TweenManager& m = tweens();
    EXPECT_EQ(TweenManager::Current(), &m);
    EXPECT_EQ(m.tweenCapacity(), 750);
    EXPECT_EQ(m.sequenceCapacity(), 300);
    EXPECT_NE(Master::World::frameLoop().Find("[Tween]"), nullptr);
    Restart();
    EXPECT_EQ(TweenManager::Current(), nullptr);
}

TEST_F(TweenManagerTest, KillByTargetTouchesOnlyThatTargetLatestFirst) {
    Prop a, b;
    a.To(tweens(), 10.0f, 1.0f).OnKill(Note("a1"));
    b.To(tweens(), 10.0f, 1.0f).OnKill(Note("b"));
    a.To(tweens(), 10.0f, 1.0f).OnKill(Note("a2"));
    Frames(30);
    EXPECT_EQ(tweens().TweenCount(&a), 2);
    EXPECT_EQ(tweens().Kill(&a), 2);
    // The tween made last is killed first, and the other target's tween is left out of the count
    // and the events.
    EXPECT_EQ(events_, (std::vector<std::string>{"a2", "a1"}));
    EXPECT_FALSE(tweens().IsTweening(&a));
    EXPECT_TRUE(tweens().IsTweening(&b));
    // The tweens would have another half second to run, so an unchanged value shows that neither
    // writes any more.
    float held = a.value;
    Frames(30);
    EXPECT_EQ(a.value, held);
    EXPECT_EQ(b.value, 10.0f);
    EXPECT_EQ(tweens().Kill(nullptr), 0);
}

TEST_F(TweenManagerTest, KillByTargetWithCompletionJumpsToTheEnd) {
    Prop a;
    a.To(tweens(), 10.0f, 1.0f).OnComplete(Note("complete"));
    // A tenth of the way, so the value of 10 can come only from the jump.
    Frames(6);
    tweens().Kill(&a, true);
    EXPECT_EQ(a.value, 10.0f);
    EXPECT_EQ(events_, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenManagerTest, KillByTargetFromACallbackOfThatTargetsTween) {
    // What a disposing element does: its own tween's callback kills all of its tweens.
    Prop a;
    a.To(tweens(), 10.0f, 1.0f).OnKill(Note("long killed"));
    // Both tweens have the same target, so the kill also reaches the one whose callback is
    // running.
    a.To(tweens(), 1.0f, 0.5f).OnComplete([&] { tweens().Kill(&a); }).OnKill(Note("short killed"));
    Frames(30);
    EXPECT_FALSE(tweens().IsTweening(&a));
    // The calling tween goes as soon as its callback returns, after the other one.
    EXPECT_EQ(events_, (std::vector<std::string>{"long killed", "short killed"}));
    float held = a.value;
    Frames(30);
    EXPECT_EQ(a.value, held);
}

TEST_F(TweenManagerTest, ScaledTweensFreezeAtTimeScaleZeroUnscaledOnesGoOn) {
    Prop scaled, unscaled, halved;
    scaled.To(tweens(), 10.0f, 1.0f);
    unscaled.To(tweens(), 10.0f, 1.0f).SetUnscaledTime();
    // Set after the tweens were made, so the scale must apply to tweens already running.
    Master::World::clock().SetTimeScale(0.0f);
    Frames(30);
    EXPECT_EQ(scaled.value, 0.0f);
    EXPECT_NEAR(unscaled.value, 5.0f, 1e-3f);
    Master::World::clock().SetTimeScale(0.5f);
    halved.To(tweens(), 10.0f, 1.0f);
    Frames(30);
    // 30 frames at half speed are 0.25 s, which gives 2.5. The older scaled tween reaches the same
    // value because it gained nothing while the scale was 0.
    EXPECT_NEAR(scaled.value, 2.5f, 1e-3f);
    EXPECT_NEAR(halved.value, 2.5f, 1e-3f);
    EXPECT_EQ(unscaled.value, 10.0f);
}

TEST_F(TweenManagerTest, ExceedingTheCapacityGrowsWithAWarning) {
    TweenManager& m = tweens();
    m.SetCapacity(2, 1);
    // Sized up front because each tween keeps the address of its property, and a vector that grew
    // later would move them.
    std::vector<Prop> props(3);
    for (auto& p : props)
        p.To(m, 6.0f, 0.1f);
    m.CreateSequence();
    m.CreateSequence();
    // The third tween passes the capacity of 2 and the second sequence that of 1. Each pool grows
    // once, with one warning each.
    EXPECT_EQ(m.tweenCapacity(), 4);
    EXPECT_EQ(m.sequenceCapacity(), 2);
    EXPECT_EQ(LogLines(Platform::Log::Level::Warning).size(), 2u);
    EXPECT_EQ(m.tweensInUse(), 3);
    Frames(6);
    for (auto& p : props)
        EXPECT_EQ(p.value, 6.0f);
    // Finished tweens go back to the pool: running as many again does not grow it.
    EXPECT_EQ(m.tweensInUse(), 0);
    // The two empty sequences have ended by themselves and gone back as well.
    EXPECT_EQ(m.sequencesInUse(), 0);
    for (auto& p : props)
        p.To(m, 0.0f, 0.1f);
    EXPECT_EQ(m.tweenCapacity(), 4);
}

TEST_F(TweenManagerTest, KillAllStopsEverything) {
    Prop a, b;
    a.To(tweens(), 10.0f, 1.0f);
    auto s = tweens().CreateSequence();
    s.Append(b.To(tweens(), 10.0f, 1.0f)).AppendCallback(Note("step"));
    Frames(3);
    tweens().KillAll();
    // Long enough for both tweens and the step to have finished, had they still been running.
    Frames(60);
    EXPECT_TRUE(events_.empty());
    EXPECT_FALSE(s.IsActive());
    // Three frames are 0.05 s, so the value stands near 0.5 and stays there: killing everything
    // does not complete it.
    EXPECT_LT(a.value, 1.0f);
    EXPECT_LT(b.value, 1.0f);
}

}  // namespace
