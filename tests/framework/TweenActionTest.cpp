/*
 * Runs tween actions on toolkit objects and checks both the visible result and the bookkeeping
 * around it. RunTween starts an action and registers it for its element. The entry goes when the
 * tween finishes, when the element leaves the stage or when StopAllTween is called. Time advances
 * through RunSeconds, with lengths chosen to land clearly before or after a step's end.
 */
#include <gtest/gtest.h>

#include "framework/TWBezierFromTo.h"
#include "framework/UiTestWorld.h"
#include "framework/tw.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/GTextField.h"
#include "platform/tween/TweenManager.h"

namespace Mewvale::Testing {
namespace {

namespace tw = Master::tw;

class TweenActionTest : public UiTestWorld {
  protected:
    void SetUp() override {
        UiTestWorld::SetUp();
        element_ = std::make_shared<Toolkit::GGraph>();
        element_->SetSize(10, 10);
        stage_->AddChild(element_);
    }
    std::shared_ptr<Toolkit::GGraph> element_;
};

TEST_F(TweenActionTest, SequenceRunsItsStepsInTurnAndRemovesTheElement) {
    double calledAt = -1;
    double start = wallClock();
    tw::RunTween(*element_, tw::Sequence(tw::MoveTo(0.3f, 100, 50), tw::Delay(0.2f),
                                         tw::Callback([&] { calledAt = wallClock() - start; }),
                                         tw::RemoveSelf(0)));
    std::weak_ptr<Toolkit::GObject> weak = element_;
    EXPECT_EQ(tw::RegisteredTweenCount(*element_), 1);
    // The move ends at 0.3 and the delay at 0.5, so at 0.35 the element has arrived but the
    // callback is still to come.
    RunSeconds(0.35);
    EXPECT_FLOAT_EQ(element_->x(), 100);
    EXPECT_FLOAT_EQ(element_->y(), 50);
    EXPECT_LT(calledAt, 0);
    // Gives up the fixture's own reference. Once the sequence has removed the element from the
    // stage, nothing may keep it alive, which the weak pointer confirms.
    element_.reset();
    RunSeconds(0.2);
    // The callback runs on a frame boundary, so it may come up to two frames away from 0.5.
    EXPECT_NEAR(calledAt, 0.5, 2.0 / 60);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(stage_->numChildren(), 0);
}

TEST_F(TweenActionTest, LeavingTheStageKillsTheSequenceBeforeItsCallback) {
    bool called = false;
    tw::RunTween(*element_,
                 tw::Sequence(tw::MoveTo(0.3f, 100, 0), tw::Callback([&] { called = true; })));
    RunSeconds(0.1);
    stage_->RemoveChild(element_.get());
    EXPECT_EQ(tw::RegisteredTweenCount(*element_), 0);
    EXPECT_FALSE(Platform::TweenManager::Instance().IsTweening(element_.get()));
    // Putting the element back must not revive the sequence: half a second later the callback has
    // not run and the move is still incomplete.
    stage_->AddChild(element_);
    RunSeconds(0.5);
    EXPECT_FALSE(called);
    EXPECT_LT(element_->x(), 100);
}

TEST_F(TweenActionTest, FinishedTweensLeaveTheRegistry) {
    tw::RunTween(*element_, tw::MoveBy(0.2f, 10, 0));
    tw::RunTween(*element_, tw::ScaleTo(0.4f, 2));
    EXPECT_EQ(tw::RegisteredTweenCount(*element_), 2);
    // At 0.3 the 0.2 s move has finished and the 0.4 s scale is still running. At 0.5 both are
    // done.
    RunSeconds(0.3);
    EXPECT_EQ(tw::RegisteredTweenCount(*element_), 1);
    RunSeconds(0.2);
    EXPECT_EQ(tw::RegisteredTweenCount(*element_), 0);
    EXPECT_FLOAT_EQ(element_->x(), 10);
    EXPECT_FLOAT_EQ(element_->scaleY(), 2);
}

TEST_F(TweenActionTest, StopAllTweenStopsOwnAndForeignTweensWithoutCompleting) {
    bool completed = false;
    tw::RunTween(*element_,
                 tw::Sequence(tw::MoveTo(0.3f, 100, 0), tw::Callback([&] { completed = true; })));
    auto other = std::make_shared<Toolkit::GGraph>();
    stage_->AddChild(other);
    // A tween made directly on the engine with the element as target, as the toolkit does.
    auto* raw = other.get();
    // This tween bypasses RunTween and so has no entry made by it. StopAllTween has to find it
    // through its target.
    Platform::TweenManager::Instance()
        .To([raw] { return raw->alpha(); }, [raw](float a) { raw->SetAlpha(a); }, 0.0f, 1.0f)
        .SetTarget(raw);
    RunSeconds(0.1);

    tw::StopAllTween(*element_);
    tw::StopAllTween(*other);
    // Both values are taken in mid-tween. If they stay the same for half a second, the tweens
    // neither went on nor jumped to their end.
    float x = element_->x();
    float alpha = other->alpha();
    RunSeconds(0.5);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(element_->x(), x);
    EXPECT_FLOAT_EQ(other->alpha(), alpha);
    EXPECT_EQ(Platform::TweenManager::Instance().tweensInUse(), 0);
    // A new run after a stop starts a new entry.
    tw::RunTween(*element_, tw::MoveTo(0.1f, 0, 0));
    EXPECT_EQ(tw::RegisteredTweenCount(*element_), 1);
}

TEST_F(TweenActionTest, BezierControlPointsLieOffTheSegmentByDirection) {
    struct Case {
        int dir;
        Platform::Vec2 control1;
    };
    for (const Case& c : {Case{1, {20, 50}}, Case{-1, {20, -50}}}) {
        // The control point is given as fractions of the segment's length: 0.2 * 100 = 20 along it
        // and 0.5 * 100 = 50 to the side. The direction picks the side, so -1 gives y = -50.
        tw::TWBezierFromTo path(1.0f, 0, 0, 100, 0, 0.2, 0.5, 0.8, 0.5, c.dir);
        EXPECT_FLOAT_EQ(path.control1().x, c.control1.x) << c.dir;
        EXPECT_FLOAT_EQ(path.control1().y, c.control1.y) << c.dir;
    }
}

TEST_F(TweenActionTest, BezierMovesAlongTheCurveToItsEnd) {
    tw::RunTween(*element_, tw::BezierFromTo(0.5f, 0, 0, 100, 0, 0.2f, 0.5f, 0.8f, 0.5f, 1));
    RunSeconds(0.25);
    // Half way along the bulge the element is off the straight line.
    EXPECT_GT(element_->y(), 20);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(element_->x(), 100);
    EXPECT_NEAR(element_->y(), 0, 1e-3);
}

TEST_F(TweenActionTest, AlphaIsLinearWhateverEaseIsAsked) {
    // InExpo would have covered only about 3 percent half way through, leaving alpha near 0.97. A
    // value near 0.5 shows that the requested ease is ignored.
    tw::RunTween(*element_, tw::AlphaTo(1.0f, 0.0f, tw::Ease::InExpo));
    RunSeconds(0.5);
    EXPECT_NEAR(element_->alpha(), 0.5f, 0.03f);
}

TEST_F(TweenActionTest, CountingTextShowsEachNumberMode) {
    struct Case {
        int mode;
        int64_t to;
        std::string text;
    };
    // Mode 0 prints plain digits and mode 1 groups them by thousands. Mode 2 shows 12345 as 1.235,
    // which is 1.2345 in units of ten thousand rounded to three decimals. The unknown mode 7
    // leaves the number out but keeps the prefix and suffix.
    const Case cases[] = {
        {0, 1234567, "+1234567 gold"},
        {1, 1234567, "+1,234,567 gold"},
        {2, 12345, "+1.235 gold"},
        {7, 99, "+ gold"},
    };
    for (const auto& c : cases) {
        auto field = std::make_shared<Toolkit::GTextField>();
        stage_->AddChild(field);
        tw::RunTween(*field, tw::TextIntFromTo(0.3f, 0, c.to, c.mode, "+", " gold"));
        RunSeconds(0.4);
        EXPECT_EQ(field->text(), c.text) << c.mode;
    }
}

TEST_F(TweenActionTest, LoopsAndDelayReachTheEngine) {
    tw::RunTween(*element_, tw::MoveBy(0.2f, 10, 0)->SetDelay(0.3f));
    // At 0.25 the 0.3 s delay is still running, so x has not moved. At 0.55 the delay and the 0.2
    // s move are both over.
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(element_->x(), 0);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(element_->x(), 10);

    tw::RunTween(*element_, tw::ScaleTo(0.1f, 3)->SetLoop(-1));
    RunSeconds(1.0);
    // Ten times the duration has passed and the tween is still registered, because a loop count of
    // -1 repeats without end.
    EXPECT_EQ(tw::RegisteredTweenCount(*element_), 1);
}

}  // namespace
}  // namespace Mewvale::Testing
