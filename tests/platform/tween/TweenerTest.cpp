/*
 * Checks tweens by running simulated frames of a sixtieth of a second and comparing the animated
 * value and callback counts with hand-computed results. Tests create a tween through Prop or
 * directly on the shared manager from tweens(), configure it by chained calls, then advance time
 * with Frames or RunFrame. Settings belong before the first frame, since a started tween ignores
 * them. Midpoints are compared with a tolerance, while end values must be hit exactly.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/engine/RenderTypes.h"
#include "platform/tween/Tweener.h"

namespace {
using Mewvale::Testing::TweenFixture;
using Platform::Color;
using Platform::Ease;
using Platform::LoopType;
using Platform::Vec2;

class TweenerTest : public TweenFixture {};

TEST_F(TweenerTest, PlaysFromCurrentValueToEndAndFinishes) {
    Prop p{2.0f};
    int completed = 0, killed = 0;
    auto t = p.To(tweens(), 12.0f, 1.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Frames(30);
    // Half of the one-second tween has passed: 2 + (12 - 2) * 0.5 = 7.
    EXPECT_NEAR(p.value, 7.0f, 1e-3f);
    EXPECT_TRUE(t.IsActive());
    Frames(30);
    EXPECT_EQ(p.value, 12.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(t.IsActive());
    // Extra frames after the end must neither repeat the callback nor move the value.
    Frames(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(p.value, 12.0f);
}

TEST_F(TweenerTest, TimeStartsOnTheFrameAfterCreation) {
    Prop p;
    p.To(tweens(), 60.0f, 1.0f);
    Frames(1);
    // 60 units over 60 frames is one unit per frame, so creation itself must take up no time.
    EXPECT_NEAR(p.value, 1.0f, 1e-3f);
}

TEST_F(TweenerTest, EaseShapesTheWay) {
    Prop p;
    p.To(tweens(), 10.0f, 1.0f).SetEase(Ease::OutQuad);
    Frames(30);
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75 of the way.
    EXPECT_NEAR(p.value, 7.5f, 1e-3f);
}

TEST_F(TweenerTest, UnsetEaseIsTheManagersDefault) {
    tweens().SetDefaultEase(Ease::InQuad);
    float v = 0.0f;
    tweens().To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f);
    Frames(30);
    // InQuad at half time gives 0.5 * 0.5 = 0.25 of the way; a linear tween would show 5 here.
    EXPECT_NEAR(v, 2.5f, 1e-3f);
}

TEST_F(TweenerTest, RelativeEndIsAddedToTheStart) {
    Prop p{3.0f};
    p.To(tweens(), 4.0f, 0.5f).SetRelative();
    Frames(30);
    EXPECT_EQ(p.value, 7.0f);
}

TEST_F(TweenerTest, FromShowsItsValueAtOnceAndStartsThere) {
    Prop p{100.0f};
    p.To(tweens(), 10.0f, 1.0f).From(0.0f).SetDelay(0.5f);
    EXPECT_EQ(p.value, 0.0f);
    // 30 frames go to the delay and 30 to the tween, which is then halfway from 0 to 10.
    Frames(60);
    EXPECT_NEAR(p.value, 5.0f, 1e-3f);
}

TEST_F(TweenerTest, DelayWaitsAndStartValueIsReadWhenItEnds) {
    Prop p;
    int started = 0;
    p.To(tweens(), 10.0f, 1.0f).SetDelay(0.5f).OnStart([&] { ++started; });
    // One frame short of the half-second delay, so OnStart must not have fired yet.
    Frames(29);
    EXPECT_EQ(started, 0);
    p.value = 4.0f;  // changed during the delay: the tween starts from here
    Frames(1);
    EXPECT_EQ(started, 1);
    Frames(30);
    // Halfway from the changed start: 4 + (10 - 4) * 0.5 = 7.
    EXPECT_NEAR(p.value, 7.0f, 1e-3f);
    Frames(30);
    EXPECT_EQ(p.value, 10.0f);
    EXPECT_EQ(started, 1);
}

TEST_F(TweenerTest, TweensVectorsColoursAndLargeCounts) {
    Vec2 pos{0, 0};
    Color tint{0, 0, 0, 255};
    int64_t count = 0;
    auto& m = tweens();
    m.To([&] { return pos; }, [&](Vec2 v) { pos = v; }, Vec2{10, -20}, 1.0f).SetEase(Ease::Linear);
    m.To([&] { return tint; }, [&](Color c) { tint = c; }, Color{200, 100, 50, 0}, 1.0f)
        .SetEase(Ease::Linear);
    m.To([&] { return count; }, [&](int64_t c) { count = c; }, int64_t{1'000'000'000'000}, 1.0f)
        .SetEase(Ease::Linear);
    RunFrame(0.25);
    EXPECT_NEAR(pos.x, 2.5f, 1e-4f);
    EXPECT_NEAR(pos.y, -5.0f, 1e-4f);
    EXPECT_EQ(tint.r, 50);
    EXPECT_EQ(tint.a, 191);  // 255 * 0.75 rounded
    // The tolerance spans a few steps of float precision at this size; the final count below must
    // be exact, though a float cannot hold 10^12.
    EXPECT_NEAR(static_cast<double>(count), 2.5e11, 1e5);
    RunFrame(0.75);
    EXPECT_EQ(pos.x, 10.0f);
    EXPECT_EQ(pos.y, -20.0f);
    EXPECT_EQ(tint.r, 200);
    EXPECT_EQ(tint.a, 0);
    EXPECT_EQ(count, 1'000'000'000'000);
}

TEST_F(TweenerTest, ColourChannelsClampWhenTheEaseOvershoots) {
    Color tint{0, 0, 0, 0};
    tweens()
        .To([&] { return tint; }, [&](Color c) { tint = c; }, Color{255, 255, 255, 255}, 1.0f)
        .SetEase(Ease::OutBack);
    // OutBack is already past its end here, at about 1.09, so an unclamped channel would be near
    // 277 and not fit in a byte.
    RunFrame(0.5);
    EXPECT_EQ(tint.r, 255);
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    // Seconds to play before checking; use multiples of 0.25, the frame length of the test.
    double at;
    float expected;
    bool activeAfter;
};

class TweenerLoopTest : public TweenerTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenerLoopTest, PlaysTheLoopsAsConfigured) {
    const LoopCase& c = GetParam();
    Prop p;
    int completed = 0;
    auto t = p.To(tweens(), 10.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
    // Quarter-second frames land exactly on loop boundaries.
    for (double time = 0.0; time < c.at - 1e-9; time += 0.25)
        RunFrame(0.25);
    EXPECT_NEAR(p.value, c.expected, 1e-3f);
    EXPECT_EQ(t.IsActive(), c.activeAfter);
    // OnComplete belongs to the whole tween, not to each loop, so a running tween has counted
    // none.
    EXPECT_EQ(completed, c.activeAfter ? 0 : 1);
}

// A Yoyo play with an odd index runs backwards: at 1.75 s the second play is 0.75 done, leaving 10
// * (1 - 0.75) = 2.5. At 100.25 s, 100 plays are over and the next runs forwards, also giving 2.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenerLoopTest,
    ::testing::Values(LoopCase{"ZeroPlaysOnce", 0, LoopType::Restart, 1.0, 10.0f, false},
                      LoopCase{"RestartMidSecondPlay", 3, LoopType::Restart, 1.5, 5.0f, true},
                      LoopCase{"RestartEndsOnEnd", 3, LoopType::Restart, 3.0, 10.0f, false},
                      LoopCase{"YoyoOnTheWayBack", 2, LoopType::Yoyo, 1.75, 2.5f, true},
                      LoopCase{"YoyoEvenEndsAtStart", 2, LoopType::Yoyo, 2.0, 0.0f, false},
                      LoopCase{"YoyoOddEndsAtEnd", 3, LoopType::Yoyo, 3.0, 10.0f, false},
                      LoopCase{"EndlessKeepsGoing", -1, LoopType::Yoyo, 100.25, 2.5f, true}),
    [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

TEST_F(TweenerTest, PauseHoldsTimeUntilPlay) {
    Prop p;
    auto t = p.To(tweens(), 10.0f, 1.0f);
    Frames(30);
    t.Pause();
    Frames(30);
    EXPECT_NEAR(p.value, 5.0f, 1e-3f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Frames(30);
    EXPECT_EQ(p.value, 10.0f);
}

TEST_F(TweenerTest, ZeroDurationLandsOnTheFirstFrame) {
    Prop p;
    int completed = 0;
    p.To(tweens(), 5.0f, 0.0f).OnComplete([&] { ++completed; });
    EXPECT_EQ(p.value, 0.0f);
    Frames(1);
    EXPECT_EQ(p.value, 5.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenerTest, UpdateRunsOncePerFrameAfterTheValueIsSet) {
    Prop p;
    std::vector<float> seen;
    p.To(tweens(), 3.0f, 3.0f / 60.0f).OnUpdate([&] { seen.push_back(p.value); });
    Frames(5);
    // Three frames of tween within five frames run must give three calls; the assertion also
    // guards the indexing below.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 1.0f, 1e-3f);
    EXPECT_EQ(seen[2], 3.0f);
}

TEST_F(TweenerTest, SettingsAfterTheStartAreIgnoredWithAWarning) {
    Prop p;
    auto t = p.To(tweens(), 10.0f, 1.0f);
    Frames(30);
    t.SetDelay(5.0f).SetLoops(3);
    Frames(30);
    EXPECT_EQ(p.value, 10.0f);
    // Had the new delay or the loops been applied, the tween would still be active after its
    // original second.
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(HasLogLine("SetDelay ignored"));
}

}  // namespace
