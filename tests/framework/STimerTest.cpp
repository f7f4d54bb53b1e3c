/*
 * Steps a keyed timer list by hand and checks when its callbacks fire. Update adds the given
 * seconds to the running timers, fires those that have reached their interval and starts them
 * again from zero. The harder cases are callbacks that change the list while Update is walking
 * through it: removals take effect within that pass, and additions wait for the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/STimer.h"

namespace {

using Master::STimer;

TEST(STimerTest, OneShotFiresOnceAndIsGoneRepeatingTimersKeepFiring) {
    STimer timer;
    int once = 0;
    int forever = 0;
    int minusOne = 0;
    // The last argument is the number of firings. Both 0 and -1 mean no limit.
    timer.SetTimer(
        1.0f, [&] { ++once; }, "once", 1);
    timer.SetTimer(
        1.0f, [&] { ++forever; }, "forever", 0);
    timer.SetTimer(
        1.0f, [&] { ++minusOne; }, "minusOne", -1);
    timer.Update(0.5f);
    EXPECT_EQ(once, 0);
    timer.Update(0.5f);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(timer.HasTimer("once"));
    EXPECT_EQ(timer.Count(), 2);
    for (int i = 0; i < 10; ++i)
        timer.Update(1.0f);
    EXPECT_EQ(once, 1);
    // One firing from the two half-second steps plus ten from the loop makes 11.
    EXPECT_EQ(forever, 11);
    EXPECT_EQ(minusOne, 11);
    EXPECT_EQ(timer.GetRunIndex("forever"), 11);
}

TEST(STimerTest, RunCountLimitsFiringsAndOvershootIsDropped) {
    STimer timer;
    int fired = 0;
    timer.SetTimer(
        1.0f, [&] { ++fired; }, "three", 3);
    timer.Update(2.5f);  // fires once; the extra 1.5 s is not carried over
    EXPECT_EQ(fired, 1);
    // Elapsed time restarted at zero after the first firing, so 0.9 is short of the interval. The
    // next 0.1 completes the second firing and the full second after it the third, which removes
    // the timer.
    timer.Update(0.9f);
    EXPECT_EQ(fired, 1);
    timer.Update(0.1f);
    timer.Update(1.0f);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(timer.HasTimer("three"));
}

TEST(STimerTest, SetTimerWithSameKeyRestartsInPlaceAndKeepsPause) {
    STimer timer;
    std::vector<std::string> order;
    timer.SetTimer(
        1.0f, [&] { order.push_back("a"); }, "a");
    timer.SetTimer(
        1.0f, [&] { order.push_back("b"); }, "b");
    timer.Update(0.8f);
    // Restart "a" with a new interval and callback: it keeps its place before "b".
    timer.SetTimer(
        0.5f, [&] { order.push_back("a2"); }, "a");
    EXPECT_EQ(timer.Count(), 2);
    // "a" restarted from zero and reaches its new 0.5 interval, while "b" goes from 0.8 to 1.3 and
    // fires too. "a2" comes first because the restart did not move it to the end.
    timer.Update(0.5f);
    EXPECT_EQ(order, (std::vector<std::string>{"a2", "b"}));

    timer.PauseTimerByKey("b");
    timer.SetTimer(
        0.1f, [&] { order.push_back("b2"); }, "b");
    timer.Update(1.0f);
    EXPECT_EQ(order.back(), "a2");  // "b" stays paused after being set again
    timer.ResumeTimerByKey("b");
    // "b" reaches its new 0.1 interval. "a" fired in the previous pass and has only 0.1 of its
    // 0.5, so "b2" is the last entry.
    timer.Update(0.1f);
    EXPECT_EQ(order.back(), "b2");
}

TEST(STimerTest, PausedTimerKeepsElapsedTime) {
    STimer timer;
    int fired = 0;
    timer.SetTimer(
        1.0f, [&] { ++fired; }, "t");
    timer.Update(0.7f);
    timer.PauseTimerByKey("t");
    timer.Update(5.0f);
    EXPECT_EQ(fired, 0);
    timer.ResumeTimerByKey("t");
    // 0.7 from before the pause plus 0.3 reaches 1.0. The 5 s spent paused do not count.
    timer.Update(0.3f);
    EXPECT_EQ(fired, 1);
}

TEST(STimerTest, CallbackRemovingItselfOrTheNextTimerDoesNotBreakThePass) {
    STimer timer;
    std::vector<std::string> fired;
    timer.SetTimer(
        1.0f,
        [&] {
            // "second" is due in this same pass but is removed before its turn, so it does not
            // fire. "third" must still be reached, even though the entry being run and its
            // neighbour have both gone.
            fired.push_back("first");
            timer.RemoveTimer("first");
            timer.RemoveTimer("second");
        },
        "first");
    timer.SetTimer(
        1.0f, [&] { fired.push_back("second"); }, "second");
    timer.SetTimer(
        1.0f, [&] { fired.push_back("third"); }, "third");
    timer.Update(1.0f);
    timer.Update(1.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "third", "third"}));
    EXPECT_EQ(timer.Count(), 1);
    EXPECT_FALSE(timer.HasTimer("second"));
}

TEST(STimerTest, TimerAddedDuringAPassFirstCountsOnTheNextPass) {
    STimer timer;
    int added = 0;
    timer.SetTimer(
        1.0f,
        [&] {
            // The callback sets a timer on the list that is being walked. It exists at once for
            // HasTimer, but this pass does not count time for it.
            timer.SetTimer(
                0.0f, [&] { ++added; }, "added", 1);
        },
        "outer", 1);
    timer.Update(1.0f);
    EXPECT_EQ(added, 0);
    EXPECT_TRUE(timer.HasTimer("added"));
    // Zero interval: does not fire on a pass that starts from zero elapsed time.
    timer.Update(0.016f);
    EXPECT_EQ(added, 0);
    timer.Update(0.016f);
    EXPECT_EQ(added, 1);
}

TEST(STimerTest, TimerAddedAndRemovedInTheSamePassNeverRuns) {
    STimer timer;
    int ran = 0;
    timer.SetTimer(
        1.0f,
        [&] {
            // The timer is still waiting to join the list when it is removed, so RemoveTimer has
            // to find it there as well.
            timer.SetTimer(
                0.1f, [&] { ++ran; }, "ghost");
            timer.RemoveTimer("ghost");
        },
        "outer", 1);
    timer.Update(1.0f);
    for (int i = 0; i < 5; ++i)
        timer.Update(1.0f);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(timer.Count(), 0);
}

TEST(STimerTest, CallTimerFiresOnTheNextUpdateNotAtOnce) {
    STimer timer;
    int fired = 0;
    timer.SetTimer(
        10.0f, [&] { ++fired; }, "slow");
    timer.CallTimer("slow");
    EXPECT_EQ(fired, 0);
    // A step of zero seconds is enough, because CallTimer has already made the timer due. The
    // callback thus runs inside Update, not inside the caller of CallTimer.
    timer.Update(0.0f);
    EXPECT_EQ(fired, 1);
}

TEST(STimerTest, KeyedOperationsOnUnknownKeysDoNothing) {
    STimer timer;
    timer.RemoveTimer("nope");
    timer.PauseTimerByKey("nope");
    timer.SetInterval("nope", 1.0f);
    timer.SetPassTime("nope", 1.0f);
    timer.CallTimer("nope");
    // An unknown key reads as 0, the same as a timer that has not fired yet, so use HasTimer to
    // tell them apart.
    EXPECT_EQ(timer.GetRunIndex("nope"), 0);
    EXPECT_FALSE(timer.HasTimer("nope"));
}

TEST(STimerTest, ClearDuringAPassStopsEveryTimer) {
    STimer timer;
    int later = 0;
    // "later" is due in this very pass, yet clearing from the earlier callback keeps it from
    // firing.
    timer.SetTimer(
        1.0f, [&] { timer.Clear(); }, "clear");
    timer.SetTimer(
        1.0f, [&] { ++later; }, "later");
    timer.Update(1.0f);
    timer.Update(1.0f);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(timer.Count(), 0);
}

TEST(STimerTest, AnonymousTimersAreIndependent) {
    STimer timer;
    int a = 0;
    int b = 0;
    timer.SetTimer(
        0.2f, [&] { ++a; }, "", 1);
    timer.SetTimer(
        0.2f, [&] { ++b; }, "", 1);
    // Neither timer replaced the other, unlike a repeated named key. One pass fires and drops
    // both.
    EXPECT_EQ(timer.Count(), 2);
    timer.Update(0.2f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(timer.Count(), 0);
}

}  // namespace
