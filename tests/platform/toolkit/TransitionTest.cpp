/*
 * Plays the demo panel's "come" transition and checks property values at chosen times. Play
 * applies the first keyframes, stage updates move it on, and the completion callback runs after
 * the last round or when Stop asks for it. The 0.3 s length sets the frame counts used in the
 * tests.
 */
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/Transition.h"
#include "platform/toolkit/UIPackage.h"

namespace Mewvale::Testing {
namespace {

using namespace Toolkit;

class TransitionTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        panel_ = UIPackage::CreateObject("demo", "Panel");
        root_->AddChild(panel_);
        com_ = panel_->asCom();
        come_ = com_->GetTransition("come");
        icon_ = com_->GetChild("icon");
        ok_ = com_->GetChild("okBtn");
    }
    GObjectPtr panel_;
    // This and the pointers below are borrowed from the panel's tree and hold just as long as the
    // panel lives.
    GComponent* com_ = nullptr;
    Transition* come_ = nullptr;
    GObject* icon_ = nullptr;
    GObject* ok_ = nullptr;
};

TEST_F(TransitionTest, KeyframesSetAndTweenOverTime) {
    ASSERT_NE(come_, nullptr);
    EXPECT_FLOAT_EQ(come_->totalDuration(), 0.3f);
    icon_->SetY(33);
    come_->Play();
    // Time-0 keyframes apply at once.
    EXPECT_FLOAT_EQ(panel_->alpha(), 0);
    EXPECT_FALSE(ok_->visible());
    struct Step {
        float dt;
        float alpha, iconX;
        bool okVisible;
    };
    // Alpha rises from 0 to 1 over the first 0.2 s, the icon's x goes from 0 to 100 between 0.1
    // and 0.3 s, and the button appears at 0.3 s.
    const Step steps[] = {
        {0.1f, 0.5f, 0, false},
        {0.1f, 1.0f, 50, false},
        {0.1f, 1.0f, 100, true},
    };
    for (const Step& s : steps) {
        root_->Update(s.dt);
        EXPECT_NEAR(panel_->alpha(), s.alpha, 1e-3);
        EXPECT_NEAR(icon_->x(), s.iconX, 1e-3);
        EXPECT_EQ(ok_->visible(), s.okVisible);
    }
    // The y axis was left alone.
    EXPECT_FLOAT_EQ(icon_->y(), 33);
    EXPECT_FALSE(come_->playing());
}

TEST_F(TransitionTest, CompletionRunsOnceAfterAllRounds) {
    int done = 0;
    // Two rounds of 0.3 s end at 0.6 s, so the callback falls in the second batch of frames, which
    // runs from 0.4 to 0.8 s.
    come_->Play(2, 0, [&] { ++done; });
    Frames(20, 0.02f);  // 0.4 s: in the second round
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(come_->playing());
    Frames(20, 0.02f);
    EXPECT_EQ(done, 1);
    Frames(20, 0.02f);
    EXPECT_EQ(done, 1);
}

TEST_F(TransitionTest, StopJumpsToTheEndAndRunsTheCompletionOnlyWhenAsked) {
    struct Case {
        bool setToComplete, processCallback;
        float iconX;
        int done;
    };
    const Case cases[] = {{true, false, 100, 0}, {true, true, 100, 1}, {false, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setToComplete * 2 + c.processCallback);
        int done = 0;
        // The case before may have left the icon at 100. At 0.05 s its move has not begun, so a
        // plain stop leaves it at 0.
        icon_->SetX(0);
        come_->Play([&] { ++done; });
        root_->Update(0.05f);
        come_->Stop(c.setToComplete, c.processCallback);
        EXPECT_FALSE(come_->playing());
        EXPECT_FLOAT_EQ(icon_->x(), c.iconX);
        EXPECT_EQ(ok_->visible(), c.setToComplete);
        EXPECT_EQ(done, c.done);
        Frames(30, 0.02f);
        EXPECT_EQ(done, c.done);
    }
}

TEST_F(TransitionTest, DelayAndACompletionThatDisposesTheOwner) {
    GObject* raw = panel_.get();
    come_->Play(1, 0.5f, [raw] { raw->Dispose(); });
    root_->Update(0.4f);
    EXPECT_FLOAT_EQ(panel_->alpha(), 1);  // nothing yet
    panel_.reset();                       // only the stage holds it now
    // This brings the total to 1 s, past the 0.5 s delay and 0.3 s of play, so the callback
    // disposes the panel during an update. The panel may be freed by then, so raw serves below as
    // an address to look up.
    Frames(30, 0.02f);
    EXPECT_EQ(root_->GetChildIndex(raw), -1);
}

}  // namespace
}  // namespace Mewvale::Testing
