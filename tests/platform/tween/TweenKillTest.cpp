/*
 * Checks what ending a tween early does to its value, its callbacks and its handle. A plain kill
 * leaves the value where it is and skips completion, while a completing kill jumps to the end
 * first. Kills come from outside, from the tween's own callbacks and from those of other tweens,
 * and handles are also used after their tween or their world is gone. The event list shows that
 * each callback ran at most once and in order.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace {
using Mewvale::Testing::TweenFixture;
using Platform::LoopType;
using Platform::Tweener;

class TweenKillTest : public TweenFixture {
  protected:
    // A one-second tween 0 -> 10 that notes its callbacks.
    Tweener Watched(float delay = 0.0f) {
        return prop_.To(tweens(), 10.0f, 1.0f)
            .SetDelay(delay)
            .OnStart(Note("start"))
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"));
    }
    Prop prop_;
};

struct KillCase {
    const char* name;
    float delay;
    bool complete;
    float expected;
    std::vector<std::string> events;
};

// Joins the plain fixture with a parameter, so that the cases can use Watched while the TEST_F
// tests below need no parameter.
class TweenKillCaseTest : public TweenKillTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKillCaseTest, KillRunsExactlyTheCallbacksAsked) {
    const KillCase& c = GetParam();
    auto t = Watched(c.delay);
    // Half a second: a tween without delay stands at 5, and one with a delay of 1 s has not begun.
    Frames(30);
    t.Kill(c.complete);
    EXPECT_NEAR(prop_.value, c.expected, 1e-3f);
    EXPECT_FALSE(t.IsActive());
    Frames(90);  // nothing more happens afterwards
    EXPECT_NEAR(prop_.value, c.expected, 1e-3f);
    EXPECT_EQ(events_, c.events);
    t.Kill(true);  // an inert handle
    EXPECT_EQ(events_, c.events);
}

// A kill during the delay reports no start, because the tween never began. Completing during the
// delay still has to report the start before the jump to 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenKillCaseTest,
    ::testing::Values(
        KillCase{"StopKeepsTheValue", 0.0f, false, 5.0f, {"start", "kill"}},
        KillCase{"CompleteJumpsToTheEnd", 0.0f, true, 10.0f, {"start", "complete", "kill"}},
        KillCase{"StopDuringTheDelay", 1.0f, false, 0.0f, {"kill"}},
        KillCase{"CompleteDuringTheDelay", 1.0f, true, 10.0f, {"start", "complete", "kill"}}),
    [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

TEST_F(TweenKillTest, CompletingAnEndlessTweenEndsItsCurrentPlay) {
    auto t = Watched().SetLoops(-1, LoopType::Yoyo);
    Frames(90);  // halfway back in the second play
    t.Kill(true);
    // The second play runs from 10 back to 0, so its end is 0 and not the tween's end value of 10.
    EXPECT_EQ(prop_.value, 0.0f);
    EXPECT_EQ(events_, (std::vector<std::string>{"start", "complete", "kill"}));
}

TEST_F(TweenKillTest, StopFromItsOwnUpdateSkipsCompletion) {
    Tweener t = Watched();
    t.OnUpdate([&] {
        if (prop_.value >= 5.0f) t.Kill();
    });
    // Twice the length of the tween, so a completion that was merely put off would show up.
    Frames(120);
    EXPECT_NEAR(prop_.value, 5.0f, 1e-3f);
    EXPECT_EQ(events_, (std::vector<std::string>{"start", "kill"}));
}

TEST_F(TweenKillTest, CompleteFromItsOwnUpdateFinishesOnce) {
    Tweener t = Watched();
    int updates = 0;
    // The jump to the end raises this update a second time, from where Kill(true) is called twice
    // more. Those calls must not start another jump, or the count would pass 2 and the events
    // would repeat.
    t.OnUpdate([&] {
        ++updates;
        t.Kill(true);
        t.Kill(true);
    });
    Frames(5);
    EXPECT_EQ(prop_.value, 10.0f);
    EXPECT_EQ(events_, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_EQ(updates, 2);  // the frame's own update, then the one of the jump to the end
}

TEST_F(TweenKillTest, KillFromItsOwnCompletionDoesNotRepeatIt) {
    Tweener t = Watched();
    // Takes the place of the completion note set by Watched, so the event is recorded by hand.
    t.OnComplete([&] {
        events_.push_back("complete");
        t.Kill(true);
    });
    Frames(70);
    EXPECT_EQ(events_, (std::vector<std::string>{"start", "complete", "kill"}));
}

TEST_F(TweenKillTest, StopFromItsOwnStartWritesNothing) {
    // The start callback may dispose of the animated object; the tween must not touch it.
    Tweener t = Watched();
    // Replaces the start note of Watched, which is why the kill is the one event expected.
    t.OnStart([&] { t.Kill(); });
    Frames(10);
    EXPECT_EQ(prop_.value, 0.0f);
    EXPECT_EQ(events_, (std::vector<std::string>{"kill"}));
}

TEST_F(TweenKillTest, CallbackMayKillOthersAndStartNewOnes) {
    Prop other, late;
    auto victim = other.To(tweens(), 10.0f, 1.0f).OnKill(Note("victim killed"));
    // Declared outside the callback so that the handle can be checked after the frame that creates
    // the tween.
    Tweener started;
    prop_.To(tweens(), 1.0f, 0.5f).OnComplete([&] {
        victim.Kill();
        started = late.To(tweens(), 60.0f, 1.0f);
    });
    // The tween of 0.5 s completes in frame 30, in the middle of the victim's run.
    Frames(30);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(events_, (std::vector<std::string>{"victim killed"}));
    EXPECT_EQ(late.value, 0.0f);  // a tween made during the frame starts with the next one
    // One frame of the new tween is 60 / 60 = 1.
    Frames(1);
    EXPECT_NEAR(late.value, 1.0f, 1e-3f);
    EXPECT_TRUE(started.IsActive());
}

TEST_F(TweenKillTest, HandleOfAFinishedTweenDoesNotReachTheNextUserOfItsSlot) {
    auto first = prop_.To(tweens(), 1.0f, 0.1f);
    Frames(10);
    ASSERT_FALSE(first.IsActive());
    Prop other;
    auto second = other.To(tweens(), 10.0f, 1.0f);  // takes the pooled slot of the first
    // A handle that knew just its slot would complete the second tween here and move its value to
    // 10 at once.
    first.Kill(true);
    first.SetTarget(&other).OnComplete(Note("wrong"));
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(second.target(), &other);
    EXPECT_EQ(other.value, 0.0f);
    // Lets the second tween run its full second, so a completion callback wrongly attached to it
    // would be recorded.
    Frames(60);
    EXPECT_TRUE(events_.empty());
}

TEST_F(TweenKillTest, HandleFromAnEarlierWorldIsInert) {
    auto t = Watched();
    Restart();  // the world and its tweens are gone, without callbacks
    EXPECT_TRUE(events_.empty());
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);
    Prop fresh;
    // The new world's tween may take the place the old one had, and the old handle must not come
    // alive through it.
    fresh.To(tweens(), 1.0f, 1.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(events_.empty());
}

}  // namespace
