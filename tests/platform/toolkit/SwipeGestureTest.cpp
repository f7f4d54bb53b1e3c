/*
 * Drives a swipe gesture with simulated fingers and checks what it reports at release. SetUp
 * stacks a box on a panel and attaches the gesture to the panel; the tests send touches through
 * the stage, the gesture's callbacks fill actions_ and ends_, and the box counts clicks_. Time
 * advances through Update alone, directly or inside Drag and Frames, so expected speeds follow
 * from distance and seconds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ToolkitFixture.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/SwipeGesture.h"

namespace Mewvale::Testing {
namespace {

using namespace Toolkit;

// A 400 x 400 panel at (100, 100) with a swipe of action length 100 and a button-like box on it.
class SwipeGestureTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        panel_ = std::make_shared<GComponent>();
        panel_->SetXY(100, 100);
        panel_->SetSize(400, 400);
        panel_->SetOpaque(true);
        box_ = std::make_shared<GGraph>();
        // Local to the panel, so on the stage the box covers 250 to 350 on both axes: a touch at
        // (300, 300) lands on it, one at (400, 300) on bare panel.
        box_->SetXY(150, 150);
        box_->SetSize(100, 100);
        box_->OnClick([this](EventContext&) { ++clicks_; });
        panel_->AddChild(box_);
        root_->AddChild(panel_);
        swipe_ = std::make_unique<SwipeGesture>(*panel_);
        swipe_->SetActionLength(100);
        swipe_->OnAction([this](SwipeGesture& g) { actions_.push_back(g.velocity()); });
        swipe_->OnEnd([this](SwipeGesture&) { ++ends_; });
    }

    std::shared_ptr<GComponent> panel_;
    std::shared_ptr<GGraph> box_;
    // Built from a reference to the panel. Members are destroyed in reverse order, so the gesture
    // goes before the panel it is attached to.
    std::unique_ptr<SwipeGesture> swipe_;
    std::vector<Platform::Vec2> actions_;
    int ends_ = 0;
    int clicks_ = 0;
};

TEST_F(SwipeGestureTest, ReleaseReportsTravelAndEndVelocity) {
    struct Case {
        const char* what;
        Platform::Vec2 from, to;
        int steps;
        float seconds;
        bool action;
        float minSpeedX, maxSpeedX;  // signed horizontal velocity at release
    };
    // The speed bounds bracket distance over time: 200 pixels in 0.2 s is 1000 a second, 150 in 3
    // s is 50, and 60 in 0.1 s is 600, with no action since 60 is below the length of 100.
    const Case cases[] = {
        {"a quick swipe to the left", {400, 300}, {200, 300}, 12, 0.2f, true, -1100, -900},
        {"a quick swipe to the right", {200, 300}, {400, 300}, 12, 0.2f, true, 900, 1100},
        {"a slow swipe", {400, 300}, {250, 300}, 30, 3.0f, true, -60, -40},
        {"too short to act", {300, 300}, {240, 300}, 12, 0.1f, false, -700, -500},
        {"vertical travel counts towards the length",
         {300, 150},
         {300, 450},
         12,
         0.2f,
         true,
         -1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        actions_.clear();
        ends_ = 0;
        Drag(0, c.from, c.to, c.steps, c.seconds);
        EXPECT_EQ(ends_, 1);
        EXPECT_FLOAT_EQ(swipe_->delta().x, c.to.x - c.from.x);
        EXPECT_FLOAT_EQ(swipe_->delta().y, c.to.y - c.from.y);
        EXPECT_GE(swipe_->velocity().x, c.minSpeedX);
        EXPECT_LE(swipe_->velocity().x, c.maxSpeedX);
        EXPECT_EQ(actions_.size(), c.action ? 1u : 0u);
        EXPECT_FALSE(swipe_->active());
    }
}

TEST_F(SwipeGestureTest, AFingerRestingBeforeTheReleaseHasNoVelocity) {
    root_->TouchBegin(0, {400, 300});
    for (int i = 1; i <= 10; ++i) {
        root_->Update(0.02f);
        root_->TouchMove(0, {400.0f - 20.0f * static_cast<float>(i), 300});
    }
    // Half a second of updates without a move lets the earlier speed lapse, while the 200 pixels
    // travelled still count.
    Frames(30);
    root_->TouchEnd(0, {200, 300});
    ASSERT_EQ(actions_.size(), 1u) << "still far enough to act";
    EXPECT_EQ(actions_[0].x, 0);
}

TEST_F(SwipeGestureTest, ASwipeOverAButtonDoesNotClickItButATapDoes) {
    Drag(0, {300, 300}, {100 + 20, 300}, 12, 0.2f);
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(actions_.size(), 1u) << "the swipe began on the box and bubbled to the panel";
    Drag(0, {300, 300}, {310, 300}, 3, 0.1f);
    EXPECT_EQ(clicks_, 1) << "a short move under the action length is still a tap";
}

TEST_F(SwipeGestureTest, OnlyTouchesBegunOnTheHostAndOnlyUntilDisposed) {
    Drag(0, {50, 50}, {700, 50}, 12, 0.2f);
    EXPECT_EQ(ends_, 0) << "began outside the panel";
    // A second finger while the first is down is not followed.
    root_->TouchBegin(0, {400, 300});
    root_->TouchBegin(1, {200, 300});
    root_->Update(0.05f);
    root_->TouchMove(1, {450, 300});
    root_->TouchEnd(1, {450, 300});
    EXPECT_EQ(ends_, 0);
    // Released where it began: the end is reported even without travel.
    root_->TouchEnd(0, {400, 300});
    EXPECT_EQ(ends_, 1);
    swipe_->Dispose();
    Drag(0, {400, 300}, {150, 300}, 12, 0.2f);
    EXPECT_EQ(ends_, 1);
    EXPECT_FALSE(panel_->HasListener(EventType::TouchBegin));
}

}  // namespace
}  // namespace Mewvale::Testing
