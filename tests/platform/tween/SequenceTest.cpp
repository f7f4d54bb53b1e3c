/*
 * Plays sequences frame by frame and checks the values of their tweens and the order of their
 * callbacks. Each test builds a timeline first, because edits are refused once it has started, and
 * then runs a number of frames, where 60 make one second. Tweens are linear, so a value halfway
 * through a 0 to 10 tween is 5 and tells the position on the timeline. Callbacks append to the
 * fixture's event list, which is compared as a whole, so a repeated, lost or misplaced call fails
 * the test.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/tween/Sequence.h"

namespace {
using Mewvale::Testing::TweenFixture;
using Platform::LoopType;
using Platform::Sequence;
using Strings = std::vector<std::string>;

class SequenceTest : public TweenFixture {
  protected:
    Sequence Make() { return tweens().CreateSequence(); }
    Prop x_, y_;
};

TEST_F(SequenceTest, MoveIntervalCallbackFiresOnceOnTheRightFrame) {
    auto s = Make();
    s.Append(x_.To(tweens(), 10.0f, 0.3f)).AppendInterval(0.2f).AppendCallback(Note("callback"));
    s.AppendCallback(Note("remove")).OnComplete(Note("complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    // The tween takes 0.3 s, which is 18 frames. The next 11 stop at frame 29, one short of the
    // callbacks at 0.3 + 0.2 = 0.5 s.
    Frames(18);
    EXPECT_EQ(x_.value, 10.0f);
    Frames(11);
    EXPECT_TRUE(events_.empty());
    Frames(1);  // 30 frames = 0.5 s
    EXPECT_EQ(events_, (Strings{"callback", "remove", "complete"}));
    // Another half second shows that nothing fires again after the end.
    Frames(30);
    EXPECT_EQ(events_.size(), 3u);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AppendedRelativeTweensChainFromWhereThePreviousEnded) {
    auto s = Make();
    s.Append(x_.To(tweens(), -30.0f, 0.3f).SetRelative());
    // The start value has to be read when this tween's turn comes: -30 - 25 = -55. Read while
    // building, it would be 0 and the tween would end at -25.
    s.Append(x_.To(tweens(), -25.0f, 0.3f).SetRelative());
    Frames(18);
    EXPECT_EQ(x_.value, -30.0f);
    Frames(18);
    EXPECT_EQ(x_.value, -55.0f);
}

TEST_F(SequenceTest, JoinAndInsertPlayInParallel) {
    auto s = Make();
    s.Append(x_.To(tweens(), 10.0f, 1.0f)).Join(y_.To(tweens(), 10.0f, 0.5f));
    Prop z;
    // Runs from 0.25 s to 0.75 s, within the one second of the first tween, so the duration stays
    // 1. At frame 30 it has played 0.25 of its 0.5 s, which gives 5.
    s.Insert(0.25f, z.To(tweens(), 10.0f, 0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    Frames(30);
    EXPECT_NEAR(x_.value, 5.0f, 1e-3f);
    EXPECT_EQ(y_.value, 10.0f);
    EXPECT_NEAR(z.value, 5.0f, 1e-3f);
}

TEST_F(SequenceTest, PrependIntervalDelaysEverythingAddedSoFar) {
    auto s = Make();
    // The prepended interval moves the tween to 0.5..1.0 s and the callback to 1.0 s. Frame 45 is
    // 0.75 s, halfway through the moved tween.
    s.Append(x_.To(tweens(), 10.0f, 0.5f)).AppendCallback(Note("end")).PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    Frames(29);
    EXPECT_EQ(x_.value, 0.0f);
    Frames(16);
    EXPECT_NEAR(x_.value, 5.0f, 1e-3f);
    EXPECT_TRUE(events_.empty());
    Frames(15);
    EXPECT_EQ(events_, (Strings{"end"}));
}

TEST_F(SequenceTest, OneLongFrameStillRunsEverythingInTimeOrder) {
    auto s = Make();
    s.Append(x_.To(tweens(), 1.0f, 0.3f).OnComplete(Note("x done")));
    s.InsertCallback(0.1f, Note("at 0.1"));
    s.Insert(0.0f, y_.To(tweens(), 1.0f, 0.8f).OnComplete(Note("y done")));
    s.InsertCallback(0.5f, Note("at 0.5a"));
    s.InsertCallback(0.5f, Note("at 0.5b"));
    s.OnStart(Note("start")).OnComplete(Note("complete"));
    // One step of 5 s passes the whole 0.8 s timeline. Steps still run by their time and not by
    // the order they were added, and the two at 0.5 s keep the order of their insertion.
    RunFrame(5.0);
    EXPECT_EQ(events_,
              (Strings{"start", "at 0.1", "x done", "at 0.5a", "at 0.5b", "y done", "complete"}));
    EXPECT_EQ(x_.value, 1.0f);
    EXPECT_EQ(y_.value, 1.0f);
}

TEST_F(SequenceTest, CallbackAtTheStartFiresOnTheFirstFrame) {
    auto s = Make();
    s.AppendCallback(Note("first")).AppendInterval(1.0f);
    // Building the sequence runs nothing, not even a step at time zero.
    EXPECT_TRUE(events_.empty());
    Frames(1);
    EXPECT_EQ(events_, (Strings{"first"}));
}

TEST_F(SequenceTest, DelayOfTheSequenceComesFirst) {
    auto s = Make();
    s.Append(x_.To(tweens(), 10.0f, 0.5f)).SetDelay(0.5f).OnStart(Note("start"));
    // Frame 29 is still inside the 0.5 s delay, and the start callback waits for its end too.
    // Frame 45 is then 0.25 s into the tween.
    Frames(29);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(x_.value, 0.0f);
    Frames(16);
    EXPECT_NEAR(x_.value, 5.0f, 1e-3f);
    EXPECT_EQ(events_, (Strings{"start"}));
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartAndRepeatCallbacks) {
    auto s = Make();
    s.Append(x_.To(tweens(), 10.0f, 0.5f)).AppendCallback(Note("step")).AppendInterval(0.5f);
    s.SetLoops(3).OnComplete(Note("complete"));
    Frames(75);  // a quarter into the second play
    // One play lasts 1 s, so 75 frames are 1.25 s. The value 5 shows that the tween began again
    // from 0, and the callback, due 0.5 s into each play, has run just once so far.
    EXPECT_NEAR(x_.value, 5.0f, 1e-3f);
    EXPECT_EQ(events_, (Strings{"step"}));
    Frames(105);
    // The step repeats with each play, while completion is reported once, after the last.
    EXPECT_EQ(events_, (Strings{"step", "step", "step", "complete"}));
    EXPECT_EQ(x_.value, 10.0f);
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
    auto s = Make();
    s.Append(x_.To(tweens(), 10.0f, 0.5f)).Append(y_.To(tweens(), 10.0f, 0.5f));
    s.SetLoops(2, LoopType::Yoyo).OnComplete(Note("complete"));
    Frames(75);  // on the way back, in the second tween
    // At 1.25 s the timeline has run back to 0.75 s, where the second tween is at its middle and
    // the first is still at its end.
    EXPECT_EQ(x_.value, 10.0f);
    EXPECT_NEAR(y_.value, 5.0f, 1e-3f);
    Frames(45);
    EXPECT_EQ(x_.value, 0.0f);
    EXPECT_EQ(y_.value, 0.0f);
    EXPECT_EQ(events_, (Strings{"complete"}));
}

TEST_F(SequenceTest, NestedSequencePlaysInItsSlot) {
    auto inner = Make();
    inner.Append(y_.To(tweens(), 10.0f, 0.5f)).AppendCallback(Note("inner end"));
    auto outer = Make();
    // The inner sequence fills 0.5..1.0 s. Both end callbacks fall on 1.0 s, and the inner one has
    // to come first.
    outer.Append(x_.To(tweens(), 10.0f, 0.5f)).Append(inner).AppendCallback(Note("outer end"));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);
    Frames(45);
    EXPECT_EQ(x_.value, 10.0f);
    EXPECT_NEAR(y_.value, 5.0f, 1e-3f);
    Frames(15);
    EXPECT_EQ(events_, (Strings{"inner end", "outer end"}));
}

TEST_F(SequenceTest, KillWithCompletionRunsTheRestOfTheTimelineInOrder) {
    auto s = Make();
    s.Append(x_.To(tweens(), 10.0f, 0.5f)).AppendCallback(Note("step"));
    s.Append(y_.To(tweens(), 10.0f, 0.5f)).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(10);
    // After 10 frames the first tween is still running, so completing must finish it, run the step
    // between and play the whole second tween before the sequence reports its own end.
    s.Kill(true);
    EXPECT_EQ(x_.value, 10.0f);
    EXPECT_EQ(y_.value, 10.0f);
    EXPECT_EQ(events_, (Strings{"step", "complete", "kill"}));
}

TEST_F(SequenceTest, KillWithoutCompletionStopsEveryStep) {
    auto s = Make();
    s.Append(x_.To(tweens(), 10.0f, 0.5f).OnKill(Note("child kill")))
        .AppendCallback(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Frames(15);
    s.Kill();
    Frames(60);
    EXPECT_NEAR(x_.value, 5.0f, 1e-3f);
    // The nested tween is told of its end before the sequence is, and neither the step nor the
    // completion runs.
    EXPECT_EQ(events_, (Strings{"child kill", "kill"}));
}

TEST_F(SequenceTest, StepThatKillsItsSequenceEndsItThere) {
    // A remove-self step disposes the element, which kills the element's sequence.
    auto s = Make();
    // The sequence itself carries the target, so killing by that target ends the whole timeline
    // and not just the nested tween, which has the same target through Prop.
    s.SetTarget(&x_);
    s.AppendCallback([&] { tweens().Kill(&x_); }).Append(x_.To(tweens(), 10.0f, 0.5f));
    s.AppendCallback(Note("after")).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(60);
    EXPECT_EQ(events_, (Strings{"kill"}));
    EXPECT_EQ(x_.value, 0.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, TargetKillTakesANestedTweenOutButKeepsTheTimeline) {
    auto s = Make();
    s.Append(x_.To(tweens(), 10.0f, 0.5f)).Join(y_.To(tweens(), 10.0f, 0.5f));
    s.AppendCallback(Note("end"));
    Frames(15);
    EXPECT_EQ(tweens().TweenCount(&x_), 1);
    // The sequence has no target here, so just the nested tween matches. Its place on the timeline
    // stays, and the end callback still comes at 0.5 s.
    EXPECT_EQ(tweens().Kill(&x_), 1);
    EXPECT_FALSE(tweens().IsTweening(&x_));
    Frames(15);
    EXPECT_NEAR(x_.value, 5.0f, 1e-3f);
    EXPECT_EQ(y_.value, 10.0f);
    EXPECT_EQ(events_, (Strings{"end"}));
}

TEST_F(SequenceTest, NestedTweenKillingItselfLeavesTheRestPlaying) {
    auto s = Make();
    Platform::Tweener child = x_.To(tweens(), 10.0f, 0.5f);
    // The lambda refers to the local handle, which therefore has to outlive the frames run below.
    child.OnUpdate([&] {
        if (x_.value >= 5.0f) child.Kill();
    });
    s.Append(child).Append(y_.To(tweens(), 10.0f, 0.5f)).OnComplete(Note("complete"));
    Frames(60);
    EXPECT_NEAR(x_.value, 5.0f, 1e-3f);
    EXPECT_EQ(y_.value, 10.0f);
    EXPECT_EQ(events_, (Strings{"complete"}));
}

TEST_F(SequenceTest, EditsAreRefusedOnceItPlaysAndForRunningTweens) {
    auto s = Make();
    s.Append(x_.To(tweens(), 10.0f, 0.5f));
    auto running = y_.To(tweens(), 10.0f, 0.5f);
    // One frame is enough to start both the sequence and the loose tween, which closes them to the
    // edits that follow.
    Frames(1);
    Prop late;
    s.Append(late.To(tweens(), 1.0f, 5.0f)).AppendInterval(5.0f);
    auto fresh = Make();
    fresh.Append(running).Append(s);
    // The refused steps of 5 s leave no trace in the duration, and the new sequence stays empty
    // since it took neither of the two running items.
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    EXPECT_FLOAT_EQ(fresh.Duration(), 0.0f);
    EXPECT_TRUE(HasLogLine("the sequence has started"));
    EXPECT_TRUE(HasLogLine("running or in a sequence"));
    Frames(30);
    EXPECT_EQ(y_.value, 10.0f);
}

TEST_F(SequenceTest, EndlessChildPlaysOnce) {
    auto s = Make();
    // An endless child would leave the sequence without an end, so it counts as a single play of
    // 0.5 s.
    s.Append(x_.To(tweens(), 10.0f, 0.5f).SetLoops(-1)).OnComplete(Note("complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    Frames(30);
    EXPECT_EQ(events_, (Strings{"complete"}));
}

}  // namespace
