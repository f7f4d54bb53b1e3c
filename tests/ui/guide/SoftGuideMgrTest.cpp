/*
 * Runs the merge hint on a test board and checks when its finger appears, how it travels and what
 * ends it. The fixture puts a driver component into the frame loop, and Start then opens a board
 * and builds the manager on its layer. From there RunSeconds moves the clock and the driver passes
 * each frame's delta time to the manager. Most tests wait a little over three seconds for the
 * hint, disturb it, and compare the manager's own state with what hangs on the board.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "economy/GamePresenter.h"
#include "economy/NestPresenter.h"
#include "framework/SDialog.h"
#include "framework/SDialogManager.h"
#include "framework/World.h"
#include "framework/tw.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "platform/engine/FrameLoop.h"
#include "ui/BoardTestWorld.h"
#include "ui/guide/SoftGuideMgr.h"

namespace {

using GameUi::SoftGuideMgr;
using Mewvale::Testing::BoardTestWorld;

// Any dialog of the game stops the hint; this one just sits there.
class IdlePopup final : public Master::SDialog {
  protected:
    void OnInit() override { SetContentWith("main", "弹窗-离线", FixMode::Center); }
    void OnEnter() override {}
    void OnExit() override {}
    void InitTouchListener() override {}
};

// Calls the manager every frame, as the main scene does, while it exists.
class ManagerDriver final : public Platform::Behaviour {
  public:
    // Holds the address of the fixture's pointer rather than of a manager, so the driver can be
    // registered before Start builds one and idles again once the pointer is reset.
    explicit ManagerDriver(std::unique_ptr<SoftGuideMgr>* mgr) : mgr_(mgr) {}
    void Update() override {
        if (*mgr_) (*mgr_)->Update(Platform::Engine::Clock().deltaTime());
    }

  private:
    std::unique_ptr<SoftGuideMgr>* mgr_;
};

class SoftGuideMgrTest : public BoardTestWorld {
  protected:
    void SetUp() override {
        BoardTestWorld::SetUp();
        Master::World::frameLoop()
            .CreatePersistentObject("[SoftGuideDriver]")
            .AddComponent<ManagerDriver>(&mgr_);
    }
    // The manager was built on the board's layer, so it is released before the base class takes
    // the world down.
    void TearDown() override {
        mgr_.reset();
        BoardTestWorld::TearDown();
    }

    // Takes one level per nest. Two zeros do not make a pair: {50, 50, 0, 0} is expected to give
    // no hint.
    void Start(const std::vector<int>& levels) {
        Open(levels);
        mgr_ = std::make_unique<SoftGuideMgr>(*layer_);
    }
    // Converts into the layer's coordinates, the space in which the finger, a child of that layer,
    // has its x and y.
    Platform::Vec2 NestCentreOnBoard(int id) {
        auto& n = Node(id);
        return n.TransformPoint({n.width() / 2, n.height() / 2}, layer_);
    }
    // A touch on the board's backdrop, away from every nest and button.
    void TouchNothing() {
        stage_->TouchBegin(3, {5, 5});
        stage_->TouchEnd(3, {5, 5});
    }
    // Searches the layer itself by resource URL, so a finger left behind is found even when the
    // manager no longer reports one.
    bool FingerOnBoard() const {
        for (const auto& child : layer_->children()) {
            if (child->resourceURL() == SoftGuideMgr::kFingerUrl) return true;
        }
        return false;
    }
    // Seconds of one glide of the finger from nest a to nest b and back.
    double PassSeconds(int a, int b) {
        // Straight-line distance divided by the speed gives the gliding time; the pause and the
        // fade are added on top. Nests two speeds' worth apart give 2 s plus both extras.
        const auto p = NestCentreOnBoard(a), q = NestCentreOnBoard(b);
        return std::hypot(q.x - p.x, q.y - p.y) / SoftGuideMgr::kFingerSpeed +
               SoftGuideMgr::kPassPause + SoftGuideMgr::kPassFade;
    }

    std::unique_ptr<SoftGuideMgr> mgr_;
};

struct HintCase {
    const char* name;
    std::vector<int> levels;
    bool dialogOpen;
    bool autoMerge;
    bool expectHint;
};

class SoftGuideHintTest : public SoftGuideMgrTest,
                          public ::testing::WithParamInterface<HintCase> {};

TEST_P(SoftGuideHintTest, AfterThreeIdleSecondsOnlyWhenNothingElseWantsTheScreen) {
    const HintCase& c = GetParam();
    Start(c.levels);
    if (c.dialogOpen) Master::SDialogManager::instance().OpenDialog<IdlePopup>();
    if (c.autoMerge) {
        // Locked nests are left alone by the automatic merge, so the pair stays.
        Player::nest().Add2LockList(0);
        Player::nest().Add2LockList(1);
        Player::game().RewardBuffDuration("auto_merge", 180);
        ASSERT_TRUE(Player::game().HasBuffDuration("auto_merge"));
    }
    // The first check comes at 2.5 s, inside the three-second wait, and the second at 2.5 + 1.6 =
    // 4.1 s, well after it.
    RunSeconds(2.5);
    EXPECT_FALSE(mgr_->isShowingMergeGuide()) << "too early";
    RunSeconds(1.6);
    EXPECT_EQ(mgr_->isShowingMergeGuide(), c.expectHint);
    EXPECT_EQ(FingerOnBoard(), c.expectHint);
}

INSTANTIATE_TEST_SUITE_P(
    Board, SoftGuideHintTest,
    ::testing::Values(HintCase{"TwoEqualCats", {2, 5, 2, 0}, false, false, true},
                      HintCase{"NoEqualCats", {1, 2, 3, 4}, false, false, false},
                      HintCase{"EqualCatsAtTheTopLevel", {50, 50, 0, 0}, false, false, false},
                      HintCase{"DialogOpen", {2, 2, 0, 0}, true, false, false},
                      HintCase{"AutoMergeRuns", {2, 2, 0, 0}, false, true, false}),
    [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

TEST_F(SoftGuideMgrTest, FingerGlidesThreeTimesFromTheFirstCatToItsTwinThenGoes) {
    Start({4, 1, 4, 0});
    // Stops just 0.05 s past the wait, so the finger has hardly left the first nest; the tolerance
    // of 20 below covers that short way.
    RunSeconds(3.05);
    ASSERT_TRUE(mgr_->isShowingMergeGuide());
    auto* finger = mgr_->finger();
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->parent(), layer_);
    EXPECT_FLOAT_EQ(finger->scaleX(), SoftGuideMgr::kFingerScale);
    EXPECT_FALSE(finger->touchable()) << "the hint must not take the touch meant for the cats";
    const auto from = NestCentreOnBoard(0), to = NestCentreOnBoard(2);
    EXPECT_NEAR(finger->x(), from.x, 20);
    EXPECT_NEAR(finger->y(), from.y, 20);

    const double pass = PassSeconds(0, 2);
    // Within the pause at the twin.
    RunSeconds(pass - SoftGuideMgr::kPassFade - SoftGuideMgr::kPassPause + 0.1);
    EXPECT_NEAR(finger->x(), to.x, 1);
    EXPECT_NEAR(finger->y(), to.y, 1);

    // The previous run ended one glide plus 0.1 s in, so this one reaches two full passes and a
    // third glide. Pause, fade and 0.1 s more then complete the third pass.
    RunSeconds(2 * pass - 0.1);
    EXPECT_TRUE(mgr_->isShowingMergeGuide()) << "the third glide is still running";
    RunSeconds(SoftGuideMgr::kPassPause + SoftGuideMgr::kPassFade + 0.1);
    EXPECT_FALSE(mgr_->isShowingMergeGuide());
    // Asks the manager again instead of using the saved pointer, which must not be read after the
    // hint has ended.
    EXPECT_EQ(mgr_->finger(), nullptr);
    EXPECT_FALSE(FingerOnBoard());

    // The idle wait starts again when the hint ends.
    RunSeconds(2.0);
    EXPECT_FALSE(mgr_->isShowingMergeGuide());
    RunSeconds(2.0);
    EXPECT_TRUE(mgr_->isShowingMergeGuide());
}

// The touch at 2.0 s restarts the wait: 2.5 s later the board has run 4.5 s but been idle for just
// 2.5 s. Another 1.5 s makes 4.0 s of idling and the hint shows.
TEST_F(SoftGuideMgrTest, AnyTouchPostponesTheHint) {
    Start({3, 3, 0, 0});
    RunSeconds(2.0);
    TouchNothing();
    RunSeconds(2.5);
    EXPECT_FALSE(mgr_->isShowingMergeGuide());
    RunSeconds(1.5);
    EXPECT_TRUE(mgr_->isShowingMergeGuide());

    mgr_->StopFingerGuide();
    mgr_->ClearLastHandleTime();
    RunSeconds(2.5);
    EXPECT_FALSE(mgr_->isShowingMergeGuide()) << "a cleared idle time waits again";
}

class SoftGuideStopTest : public SoftGuideMgrTest,
                          public ::testing::WithParamInterface<GameEventType> {};

TEST_P(SoftGuideStopTest, ARunningHintStops) {
    Start({3, 3, 0, 0});
    RunSeconds(3.1);
    ASSERT_TRUE(mgr_->isShowingMergeGuide());
    // The checks follow without a frame in between, so the stop has to happen inside the event's
    // own call.
    Player::gameListener().EmitEvent(GetParam());
    EXPECT_FALSE(mgr_->isShowingMergeGuide());
    EXPECT_FALSE(FingerOnBoard());
    // Lets further frames pass after the stop, so that work still scheduled for the finger would
    // run within this test.
    RunSeconds(1.0);
}

INSTANTIATE_TEST_SUITE_P(Events, SoftGuideStopTest,
                         ::testing::Values(GameEventType::OnMergeFinish,
                                           GameEventType::OnNestNodeDragBegin));

TEST_F(SoftGuideMgrTest, DraggingACatEndsTheHint) {
    Start({3, 3, 5, 0});
    RunSeconds(3.1);
    ASSERT_TRUE(mgr_->isShowingMergeGuide());
    // Drags the level 5 cat, which is no part of the hinted pair. The hint must end during the
    // move, before the touch is released.
    const auto start = Centre(Node(2));
    stage_->TouchBegin(0, start);
    stage_->TouchMove(0, {start.x + 40, start.y + 40});
    EXPECT_FALSE(mgr_->isShowingMergeGuide());
    stage_->TouchEnd(0, {start.x + 40, start.y + 40});
}

TEST_F(SoftGuideMgrTest, NothingIsLeftWhenTheManagerGoes) {
    Start({3, 3, 0, 0});
    RunSeconds(3.1);
    ASSERT_TRUE(FingerOnBoard());
    // OnDestroy is called twice and followed by the reset, so cleaning up has to bear repetition.
    mgr_->OnDestroy();
    EXPECT_FALSE(FingerOnBoard());
    mgr_->OnDestroy();
    mgr_.reset();
    // Touches and the board's events find nobody listening any more.
    TouchNothing();
    Player::gameListener().EmitEvent(GameEventType::OnMergeFinish);
    Player::gameListener().EmitEvent(GameEventType::OnNestNodeDragBegin);
    RunSeconds(4.0);
    EXPECT_FALSE(FingerOnBoard());
}

TEST_F(SoftGuideMgrTest, TheSceneMayGoBeforeTheManager) {
    Start({3, 3, 0, 0});
    RunSeconds(3.1);
    ASSERT_TRUE(mgr_->isShowingMergeGuide());
    // Disposes the scene while the hint is running and the driver keeps updating the manager.
    // Nothing is asserted afterwards: the updates, a direct request for the hint and the late
    // reset just have to get through without a crash.
    root_->Dispose();
    RunSeconds(0.5);
    mgr_->ShowMergeGuide();
    RunSeconds(4.0);
    mgr_.reset();
    RunSeconds(0.1);
}

}  // namespace
