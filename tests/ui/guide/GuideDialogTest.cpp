/*
 * Drives the guide dialog through its steps on a test board with plain grey buttons, checking what
 * it shows, which touches it lets through and which step it saves. BoardGuide swaps the lookups of
 * the board and the targets for static pointers, so a test fills those first, then opens a step
 * through Guide() and moves the clock with RunSeconds. The step appears after kStepDelay, and its
 * frame and tip follow after kTipDelay and kTipFade, so the checks depend on how far the clock has
 * run. Finished steps arrive through a game listener and collect in finished_, while the saved
 * step is read from Player::game().
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/GamePresenter.h"
#include "framework/SDialogManager.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GMovieClip.h"
#include "ui/BoardTestWorld.h"
#include "ui/guide/GuideDialog.h"
#include "ui/guide/GuideLook.h"

namespace {

using Dialogs::GuideDialog;
using Mewvale::Testing::BoardTestWorld;
namespace GuideLook = Mewvale::Testing::GuideLook;

// The guide pointed at the fixture's board and at stand-in buttons of the screen.
class BoardGuide final : public GuideDialog {
  public:
    // Static because OpenDialog builds the dialog itself and is given just the step number.
    // Neither pointer here owns its object, and both statics outlive a test, so TearDown empties
    // them.
    static inline GameUi::MergeLayer* board = nullptr;
    static inline std::map<int, Toolkit::GObject*> targets;

  protected:
    GameUi::MergeLayer* FindMergeLayer() const override { return board; }
    Toolkit::GObject* FindTarget(int step) const override {
        // The first merge takes the base class's own lookup, so an entry for it in targets would
        // have no effect. Other steps get null when nothing is registered, which is how a test
        // stages a missing element.
        if (step == kFirstMerge) return GuideDialog::FindTarget(step);
        auto it = targets.find(step);
        return it == targets.end() ? nullptr : it->second;
    }
};

struct Box {
    float x, y, w, h;
};

// Shared fixture of the dialog tests: it listens for finished steps, places buttons and holds the
// open guide.
class GuideDialogTest : public BoardTestWorld {
  protected:
    void SetUp() override {
        BoardTestWorld::SetUp();
        // Registered under this as the key, which TearDown uses to remove it. The lambda writes to
        // finished_, so it must be gone before the fixture is destroyed. Events with no argument,
        // or with a first argument that is not an int, are skipped.
        Player::gameListener().OnGuideFinish(this, [this](const Master::EventArgs& args) {
            if (!args.empty() && args[0].type() == typeid(int))
                finished_.push_back(std::any_cast<int>(args[0]));
        });
    }
    void TearDown() override {
        Player::RemoveAllGameListener(this);
        BoardGuide::board = nullptr;
        BoardGuide::targets.clear();
        // Drops the fixture's reference to the guide while the world it was opened in still
        // exists; the base TearDown comes last for that reason.
        guide_.reset();
        BoardTestWorld::TearDown();
    }

    // The levels fill the nests in order; by default nests 0 and 1 hold an equal pair of level 1.
    // The board pointer has to be set before a guide opens.
    void OpenBoard(const std::vector<int>& levels = {1, 1, 0, 0, 0, 0}) {
        Open(levels);
        BoardGuide::board = layer_;
    }
    // A button of the screen; counts the taps that reach it.
    Toolkit::GGraph* AddButton(const Box& b, int* taps) {
        // The returned raw pointer does not own the button; it stays usable while root_ keeps its
        // child. The click handler stores the counter's address, so the counter must live as long
        // as the button can be tapped.
        auto button = std::make_shared<Toolkit::GGraph>();
        const Platform::Color grey{128, 128, 128, 255};
        button->DrawRect(b.w, b.h, 0, grey, grey);
        button->SetXY(b.x, b.y);
        button->OnClick([taps](Toolkit::EventContext&) { ++*taps; });
        root_->AddChild(button);
        return button.get();
    }
    Toolkit::GGraph* AddTarget(int step, const Box& b, int* taps) {
        auto* button = AddButton(b, taps);
        BoardGuide::targets[step] = button;
        return button;
    }
    // The reference is valid only while guide_ holds that dialog. A second call replaces guide_,
    // so references from an earlier call should not be used after it.
    GuideDialog& Guide(int step) {
        guide_ = Master::SDialogManager::instance().OpenDialog<BoardGuide>(step);
        return *guide_;
    }
    // Converts the local middle through the object's transform, so it stays right for nested,
    // scaled or pivoted objects where x() and y() would not do.
    static Platform::Vec2 CentreOf(const Toolkit::GObject& o) {
        return o.LocalToGlobal({o.width() / 2, o.height() / 2});
    }
    static Platform::FRect StageRect(const Toolkit::GObject& o) {
        return o.TransformRect({0, 0, o.width(), o.height()}, nullptr);
    }
    static std::string Page(const GuideDialog& g) {
        return std::string(g.tips()->GetController("guide")->selectedPage());
    }
    // Presses at the centre, moves dx sideways, comes back and releases where it began. Start and
    // end are the same point, so just the travel in between tells this from a tap.
    void Drag(const Toolkit::GObject& o, float dx) {
        const auto c = CentreOf(o);
        stage_->TouchBegin(0, c);
        stage_->TouchMove(0, {c.x + dx, c.y});
        stage_->TouchMove(0, c);
        stage_->TouchEnd(0, c);
    }

    std::shared_ptr<GuideDialog> guide_;
    std::vector<int> finished_;
};

// ------------------------------------------------------------------ the tap steps
struct TapStep {
    int step;
    int savedBefore;
    // Added to the target's size as a total for both sides: 30 on a width of 120 gives a frame of
    // 150, or 15 on each side.
    Platform::Vec2 margin;
    // Distance from the target's centre to the frame's centre; zero when the frame is centred on
    // the element.
    Platform::Vec2 frameShift;
    // Offset of the fingertip from the frame's centre, not from the target's, so it already
    // includes frameShift.
    Platform::Vec2 finger;
    bool tip;
    // Saved value right after the tap. It can differ from both step and next: 1002 leaves 1002
    // saved although 1003 follows, and 1003 saves 1004.
    int savedAfter;
    int next;  // 0: the dialog closes
};

class GuideTapStepTest : public GuideDialogTest, public ::testing::WithParamInterface<TapStep> {};

// Runs one tap step from its delay to its end, including the wait before a following step.
TEST_P(GuideTapStepTest, HighlightsItsElementAndGoesOnWhenItIsTapped) {
    const TapStep& s = GetParam();
    OpenBoard();
    // The saved step is set before the guide opens, so the later check can tell a step that saves
    // something from one that leaves the value alone.
    Player::game().guideId(s.savedBefore);
    int taps = 0, nextTaps = 0;
    auto* target = AddTarget(s.step, {300, 700, 120, 100}, &taps);
    // The following step needs an element too, since a step whose target is missing closes the
    // guide.
    if (s.next) AddTarget(s.next, {100, 900, 140, 90}, &nextTaps);

    auto& g = Guide(s.step);
    RunSeconds(GuideDialog::kStepDelay + 0.05);
    ASSERT_EQ(g.guideId(), s.step);
    EXPECT_TRUE(g.passesTouches());
    // Checks just the rows with a tip; for a row without one the condition is false whatever the
    // frame does.
    EXPECT_FALSE(g.maskSprite()->visible() && s.tip) << "the frame waits for the tip";

    RunSeconds(GuideDialog::kTipDelay + GuideDialog::kTipFade + 0.05);
    // For step 1004 the frame measures 120 + 30 by 100 + 100, so 150 x 200. Its centre is (360,
    // 750 - 40) = (360, 710), and it spans y 610 to 810 around a target at 700 to 800.
    const auto frame = StageRect(*g.maskSprite());
    EXPECT_TRUE(g.maskSprite()->visible());
    EXPECT_NEAR(frame.w, 120 + s.margin.x, 0.5);
    EXPECT_NEAR(frame.h, 100 + s.margin.y, 0.5);
    const Platform::Vec2 frameCentre{frame.x + frame.w / 2, frame.y + frame.h / 2};
    EXPECT_NEAR(frameCentre.x, 360 + s.frameShift.x, 0.5);
    EXPECT_NEAR(frameCentre.y, 750 + s.frameShift.y, 0.5);
    EXPECT_TRUE(g.finger()->visible());
    // The pivot is a fraction of the finger's size, so it is multiplied by width and height to get
    // a local point before the conversion. For step 1002 the result should be (360 + 100, 750 -
    // 60) = (460, 690).
    const auto fingerAt = g.finger()->LocalToGlobal(
        {g.finger()->pivotX() * g.finger()->width(), g.finger()->pivotY() * g.finger()->height()});
    EXPECT_NEAR(fingerAt.x, frameCentre.x + s.finger.x, 0.5);
    EXPECT_NEAR(fingerAt.y, frameCentre.y + s.finger.y, 0.5);
    EXPECT_EQ(g.tips()->visible(), s.tip);
    if (s.tip) {
        EXPECT_EQ(Page(g), std::to_string(s.step));
        EXPECT_FLOAT_EQ(g.tips()->alpha(), 1.0f);
    }

    Tap(*target);
    EXPECT_EQ(taps, 1) << "the tap reaches the element itself";
    EXPECT_EQ(finished_, std::vector<int>{s.step});
    EXPECT_EQ(Player::game().guideId(), s.savedAfter);
    EXPECT_FALSE(g.finger()->visible());
    EXPECT_FALSE(g.maskLayer()->visible());
    // One frame passes before the open state is read. g stays valid even if the dialog has closed,
    // because guide_ still holds it.
    RunFrame(0.016);
    if (s.next == 0) {
        EXPECT_FALSE(g.isOpen());
        return;
    }
    EXPECT_FALSE(g.passesTouches()) << "between two steps the game waits";
    Tap(*BoardGuide::targets[s.next]);
    EXPECT_EQ(nextTaps, 0);
    // With the 0.016 s frame above, slightly more than kStepDelay has passed since the tap, enough
    // for the next step to show.
    RunSeconds(GuideDialog::kStepDelay);
    EXPECT_TRUE(g.isOpen());
    EXPECT_EQ(g.guideId(), s.next);
    EXPECT_TRUE(g.passesTouches());
}

// Steps 1002 and 1003 lead on to another step within the same dialog; the other three rows close
// it. The rows without a tip are 1002 and 1006.
INSTANTIATE_TEST_SUITE_P(
    Steps, GuideTapStepTest,
    ::testing::Values(TapStep{1002, 1002, {30, 30}, {0, 0}, {100, -60}, false, 1002, 1003},
                      TapStep{1003, 1002, {30, 30}, {0, 0}, {30, 0}, true, 1004, 1004},
                      TapStep{1004, 1004, {30, 100}, {0, -40}, {30, 0}, true, 1005, 0},
                      TapStep{1005, 1005, {30, 30}, {0, 0}, {30, 0}, true, 1005, 0},
                      TapStep{1006, 1005, {30, 30}, {0, 0}, {30, 0}, false, 1007, 0}),
    [](const ::testing::TestParamInfo<TapStep>& info) {
        return "Step" + std::to_string(info.param.step);
    });

// ------------------------------------------------------------------ first merge
TEST_F(GuideDialogTest, FirstMergeFramesTwoNestsAndEndsOnAnyMerge) {
    // Two equal pairs are needed: the guide demonstrates nests 0 and 1, which leaves 2 and 3 for a
    // merge it did not show.
    OpenBoard({1, 1, 1, 1, 0, 0});
    // Step 0, a player with no saved step, leads to the first merge.
    auto& g = Guide(0);
    EXPECT_EQ(Player::game().guideId(), 0) << "nothing is saved before the step shows";
    RunSeconds(GuideDialog::kStepDelay + 0.05);
    ASSERT_EQ(g.guideId(), GuideDialog::kFirstMerge);
    EXPECT_EQ(Player::game().guideId(), 1001);

    // The finger rests on nest 0, glides to nest 1, fades and starts again.
    auto fingerAt = [&] {
        // A lambda, because the finger moves and its position has to be measured afresh at each
        // check.
        return g.finger()->LocalToGlobal({g.finger()->pivotX() * g.finger()->width(),
                                          g.finger()->pivotY() * g.finger()->height()});
    };
    EXPECT_FALSE(g.finger()->playing());
    EXPECT_NEAR(fingerAt().x, Centre(Node(0)).x, 1);
    EXPECT_NEAR(fingerAt().y, Centre(Node(0)).y, 1);

    RunSeconds(GuideDialog::kTipDelay + 0.01);
    const auto nest = StageRect(Node(0));
    const auto frame = StageRect(*g.maskSprite());
    EXPECT_NEAR(frame.x, nest.x, 0.5);
    EXPECT_NEAR(frame.y, nest.y, 0.5);
    // The frame starts at nest 0's corner and spreads over its neighbour: a nest of 100 x 100
    // would give 230 x 110.
    EXPECT_NEAR(frame.w, 2.3f * nest.w, 0.5);
    EXPECT_NEAR(frame.h, 1.1f * nest.h, 0.5);
    EXPECT_TRUE(g.tips()->visible());
    EXPECT_EQ(Page(g), "1001");

    // One second further on the finger has reached nest 1, and half a second later it is back on
    // nest 0 at full opacity, so the glide and the fade together take less than these waits.
    RunSeconds(1.0);
    EXPECT_NEAR(fingerAt().x, Centre(Node(1)).x, 1);
    EXPECT_NEAR(fingerAt().y, Centre(Node(1)).y, 1);
    RunSeconds(0.5);
    EXPECT_NEAR(fingerAt().x, Centre(Node(0)).x, 1) << "the loop starts again";
    EXPECT_FLOAT_EQ(g.finger()->alpha(), 1.0f);

    // Any merge ends it, not only the one shown.
    DragTo(2, 3);
    EXPECT_EQ(Level(3), 2);
    EXPECT_FALSE(g.isOpen());
    EXPECT_EQ(Player::game().guideId(), 1002);
    EXPECT_TRUE(finished_.empty()) << "only tap steps report their end";
    RunSeconds(0.3);
    // A further merge event after closing must not change the saved step, which shows that the
    // guide stopped listening.
    Player::gameListener().EmitEvent(GameEventType::OnMergeFinish);
    EXPECT_EQ(Player::game().guideId(), 1002);
}

// ------------------------------------------------------------------ closing message
struct ClosingCase {
    // Goes into the SDK data's openMoney, which selects the wording of the message.
    bool realMoney;
    const char* page;
};

class GuideClosingTest : public GuideDialogTest,
                         public ::testing::WithParamInterface<ClosingCase> {};

// The message points at no element: a touch anywhere dismisses it, but not until it has been up
// for a while.
TEST_P(GuideClosingTest, ShowsAtOnceAndTakesATouchOnlyAfterOneSecond) {
    OpenBoard();
    // auto makes a copy, so the change takes effect only through UpdateGameSDKData, and that must
    // happen before the guide opens and picks its page.
    auto data = Player::gameSdkData();
    data.openMoney = GetParam().realMoney;
    Player::UpdateGameSDKData(data);
    Player::game().guideId(1007);
    int taps = 0;
    // Added as a plain button and not as a target, so it shows whether touches pass through the
    // message to the game below.
    auto* button = AddButton({300, 1000, 120, 100}, &taps);

    auto& g = Guide(GuideDialog::kClosingMessage);
    // Read without running the clock: unlike the tap steps, this one does not wait for kStepDelay.
    EXPECT_EQ(g.guideId(), GuideDialog::kClosingMessage);
    EXPECT_FALSE(g.finger()->visible());
    RunSeconds(GuideDialog::kTipDelay + GuideDialog::kTipFade + 0.05);
    EXPECT_TRUE(g.tips()->visible());
    EXPECT_EQ(Page(g), GetParam().page);
    const auto tip = StageRect(*g.tips());
    EXPECT_NEAR(tip.x + tip.w / 2, 360, 0.5) << "the message sits at the centre";

    EXPECT_FALSE(g.allowTouchToNextGuide());
    Tap(*button);
    EXPECT_TRUE(g.isOpen()) << "an early touch is ignored";
    EXPECT_EQ(taps, 0) << "the message takes the touch that dismisses it";
    // Together with the earlier wait this comes to kStepDelay + kTipDelay + kTipFade - 0.35 s
    // since opening, by which time a touch is accepted.
    RunSeconds(GuideDialog::kStepDelay - 0.4);
    EXPECT_TRUE(g.allowTouchToNextGuide());
    Tap(*button);
    EXPECT_FALSE(g.isOpen());
    EXPECT_EQ(taps, 0);
    // The dismissing touch reports the step as finished, just as a tap on an element does for the
    // tap steps.
    EXPECT_EQ(finished_, std::vector<int>{1007});
    EXPECT_EQ(Player::game().guideId(), 1007);
}

INSTANTIATE_TEST_SUITE_P(Money, GuideClosingTest,
                         ::testing::Values(ClosingCase{false, "1007off"},
                                           ClosingCase{true, "1007on"}),
                         [](const ::testing::TestParamInfo<ClosingCase>& info) {
                             return std::string(info.param.page);
                         });

// ------------------------------------------------------------------ tip placement
struct TipCase {
    const char* name;
    Box target;
};

class GuideTipTest : public GuideDialogTest, public ::testing::WithParamInterface<TipCase> {};

// Places the same step's element at different spots of the 720 x 1280 stage and checks how the tip
// adapts.
TEST_P(GuideTipTest, StaysInsideTheScreenWithItsTailAndTheFingerOnTheElement) {
    OpenBoard();
    int taps = 0;
    const Box& b = GetParam().target;
    AddTarget(GuideDialog::kFreeCat, b, &taps);
    auto& g = Guide(GuideDialog::kFreeCat);
    RunSeconds(GuideDialog::kStepDelay + GuideDialog::kTipDelay + GuideDialog::kTipFade + 0.1);
    ASSERT_TRUE(g.tips()->visible());
    const auto tip = StageRect(*g.tips());
    // The hundredth of a unit allows for float rounding when the tip sits exactly on an edge.
    EXPECT_GE(tip.x, -0.01f);
    EXPECT_LE(tip.x + tip.w, 720.01f);
    EXPECT_GE(tip.y, -0.01f);
    EXPECT_LE(tip.y + tip.h, 1280.01f);
    const float centreX = b.x + b.w / 2;
    const float centreY = b.y + b.h / 2;
    // Where the bottom of a tip above the element belongs. The half height cancels out, leaving
    // b.y - kTipGap: for Middle, 750 - kTipGap - 50 = 700 - kTipGap.
    const float above = centreY - GuideDialog::kTipGap - b.h / 2;
    // A tip touching a side has been pushed there and need not be centred, so centring is checked
    // only when both sides are free.
    if (tip.x > 0.01f && tip.x + tip.w < 719.99f) {
        EXPECT_NEAR(tip.x + tip.w / 2, centreX, 0.5) << "centred over the element";
    }
    // The tip's own height decides the side. For TopEdge the room above is 120 - kTipGap; a taller
    // tip has to start at y 240 or lower, under the element.
    if (above - tip.h >= 0) {
        EXPECT_NEAR(tip.y + tip.h, above, 0.5) << "above the element";
    } else {
        EXPECT_GE(tip.y, b.y + b.h) << "under the element when there is no room above";
    }
    const Platform::FRect element{b.x, b.y, b.w, b.h};
    GuideLook::ExpectTailAt(g, element);
    GuideLook::ExpectFingerInside(g, {0, 0, 720, 1280});
}

// Three cases touch the stage's border exactly: LeftEdge starts at x 0, RightEdge ends at 620 +
// 100 = 720, and BottomRight ends at 720 and 1280.
INSTANTIATE_TEST_SUITE_P(Edges, GuideTipTest,
                         ::testing::Values(TipCase{"Middle", {300, 700, 120, 100}},
                                           TipCase{"LeftEdge", {0, 700, 100, 100}},
                                           TipCase{"RightEdge", {620, 700, 100, 100}},
                                           TipCase{"TopEdge", {560, 120, 110, 120}},
                                           TipCase{"BottomRight", {640, 1180, 80, 100}}),
                         [](const ::testing::TestParamInfo<TipCase>& info) {
                             return std::string(info.param.name);
                         });

// The element's centre is at x 50, so a centred tip wider than 100 would begin left of the screen
// and has to be pushed back to 0.
TEST_F(GuideDialogTest, CentresTheTipOverTheElementAndClampsItAtTheSides) {
    OpenBoard();
    int taps = 0;
    AddTarget(GuideDialog::kFreeCat, {0, 700, 100, 100}, &taps);
    auto& g = Guide(GuideDialog::kFreeCat);
    RunSeconds(GuideDialog::kStepDelay + GuideDialog::kTipDelay + 0.1);
    const auto tip = StageRect(*g.tips());
    EXPECT_NEAR(tip.x, 0, 0.01) << "pushed right until its left edge is on the screen";
    EXPECT_NEAR(tip.y + tip.h, 750 - GuideDialog::kTipGap - 50, 0.5);
}

// ------------------------------------------------------------------ touches
TEST_F(GuideDialogTest, TouchesReachTheGameOnlyWhileAStepWaits) {
    OpenBoard();
    Player::game().guideId(1004);
    int taps = 0, otherTaps = 0;
    auto* target = AddTarget(GuideDialog::kQuickBuy, {300, 700, 120, 100}, &taps);
    auto* other = AddButton({40, 300, 120, 100}, &otherTaps);
    auto& g = Guide(GuideDialog::kQuickBuy);

    // Half a second is still within kStepDelay, so the step is pending and neither button may
    // receive its tap.
    RunSeconds(0.5);
    Tap(*target);
    Tap(*other);
    EXPECT_EQ(taps + otherTaps, 0) << "before the step shows, the guide takes every touch";

    RunSeconds(GuideDialog::kStepDelay);
    ASSERT_EQ(g.guideId(), GuideDialog::kQuickBuy);
    Tap(*other);
    EXPECT_EQ(otherTaps, 1) << "the rest of the game stays usable";
    EXPECT_TRUE(g.isOpen());
    // Moving 60 from the centre of a button 120 wide takes the finger to its right edge and back,
    // so the release still lands on the element.
    Drag(*target, 60);
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(g.isOpen()) << "a drag over the element is not its tap";
    EXPECT_EQ(Player::game().guideId(), 1004);

    Tap(*target);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(Player::game().guideId(), 1005);
    EXPECT_FALSE(g.isOpen());
}

TEST_F(GuideDialogTest, WhatTheTappedElementOpensMayStartTheNextGuideStep) {
    OpenBoard();
    Player::game().guideId(1005);
    int taps = 0;
    auto* button = AddTarget(GuideDialog::kOpenAchievements, {600, 130, 110, 120}, &taps);
    // Holds the second guide, since guide_ keeps only the one opened through Guide().
    std::shared_ptr<BoardGuide> opened;
    // As the achievement list does when it opens during the guide.
    button->OnClick([&](Toolkit::EventContext&) {
        opened = Master::SDialogManager::instance().OpenDialog<BoardGuide>(
            GuideDialog::kClaimAchievement);
    });
    int claims = 0;
    // Registered before the tap, so the second guide finds its element once its own delay is over.
    AddTarget(GuideDialog::kClaimAchievement, {300, 500, 150, 96}, &claims);
    auto& first = Guide(GuideDialog::kOpenAchievements);
    RunSeconds(GuideDialog::kStepDelay + 0.05);

    Tap(*button);
    ASSERT_TRUE(opened);
    // The new guide opens while the tap that ends the first is still being handled; closing the
    // first must not take the second with it.
    EXPECT_NE(opened.get(), &first);
    EXPECT_FALSE(first.isOpen());
    // The requested step is known at once, while guideId() takes that value only when the step
    // shows.
    EXPECT_EQ(opened->initGuideId(), GuideDialog::kClaimAchievement);
    RunSeconds(GuideDialog::kStepDelay + 0.05);
    EXPECT_EQ(opened->guideId(), GuideDialog::kClaimAchievement);
    opened->Close();
}

// ------------------------------------------------------------------ failures and clean-up
TEST_F(GuideDialogTest, AMissingOrVanishingTargetClosesTheGuideAndKeepsTheSavedStep) {
    OpenBoard();
    Player::game().guideId(1002);
    // Nothing is registered for this step, so the lookup returns null when the delay ends.
    auto& missing = Guide(GuideDialog::kFreeCat);
    RunSeconds(GuideDialog::kStepDelay + 0.05);
    EXPECT_FALSE(missing.isOpen());
    RunSeconds(0.3);

    int taps = 0;
    auto* claim = AddTarget(GuideDialog::kClaimUnlockReward, {200, 600, 200, 90}, &taps);
    auto& g = Guide(GuideDialog::kClaimUnlockReward);
    RunSeconds(GuideDialog::kStepDelay + 0.05);
    ASSERT_EQ(g.guideId(), GuideDialog::kClaimUnlockReward);
    // Its dialog closed another way: the claim button is gone.
    BoardGuide::targets.clear();
    // The target map is emptied first, so the lookup cannot return the disposed button. The guide
    // must close during Dispose itself, as no frame runs before the check.
    claim->Dispose();
    EXPECT_FALSE(g.isOpen());
    EXPECT_EQ(Player::game().guideId(), 1002);
    EXPECT_TRUE(finished_.empty());
    // Runs on well after the close, so a timer left behind by the guide would still fire within
    // the test.
    RunSeconds(1.5);
}

TEST_F(GuideDialogTest, ClosedDuringTheFreeCatStepItResumesThere) {
    OpenBoard();
    Player::game().guideId(1002);
    int claimTaps = 0, freeCatTaps = 0;
    auto* claim = AddTarget(GuideDialog::kClaimUnlockReward, {200, 600, 200, 90}, &claimTaps);
    auto* freeCat = AddTarget(GuideDialog::kFreeCat, {40, 1100, 120, 120}, &freeCatTaps);
    auto& g = Guide(GuideDialog::kClaimUnlockReward);
    RunSeconds(GuideDialog::kStepDelay + 0.05);
    Tap(*claim);
    RunSeconds(GuideDialog::kStepDelay + 0.05);
    ASSERT_EQ(g.guideId(), GuideDialog::kFreeCat);
    EXPECT_EQ(Player::game().guideId(), 1002) << "the free-cat step is saved only when done";
    g.Close();
    RunSeconds(0.3);
    // The button still counts its own tap, but finished_ keeps just the earlier 1002.
    Tap(*freeCat);
    EXPECT_EQ(freeCatTaps, 1);
    EXPECT_EQ(finished_, std::vector<int>{1002}) << "a closed guide no longer listens";

    auto& again = Guide(GuideDialog::kFreeCat);
    RunSeconds(GuideDialog::kStepDelay + 0.05);
    ASSERT_EQ(again.guideId(), GuideDialog::kFreeCat);
    // Finishing the resumed step moves the saved value from 1002 straight to 1004.
    Tap(*freeCat);
    EXPECT_EQ(Player::game().guideId(), 1004);
}

TEST_F(GuideDialogTest, NothingOutlivesTheDialogOrTheScene) {
    OpenBoard({1, 1, 1, 1, 0, 0});
    Guide(GuideDialog::kFirstMerge);
    // A weak pointer does not keep the dialog alive, so it expires only if timers, tweens and
    // listeners have let go as well.
    std::weak_ptr<GuideDialog> first = guide_;
    // Runs 0.6 s into the shown step, so the dialog is closed while its finger animation is under
    // way.
    RunSeconds(GuideDialog::kStepDelay + 0.6);
    ASSERT_EQ(guide_->guideId(), GuideDialog::kFirstMerge);
    guide_->Close();
    guide_.reset();
    RunSeconds(0.3);
    EXPECT_TRUE(first.expired()) << "the finger loop and the timers die with the dialog";
    DragTo(2, 3);
    // A guide still listening would have saved 1002 on this merge.
    EXPECT_EQ(Player::game().guideId(), 1001) << "the merge listener ended with the dialog";

    // The scene goes while a step waits for its tap.
    int taps = 0;
    AddTarget(GuideDialog::kFreeCat, {40, 1100, 120, 120}, &taps);
    Guide(GuideDialog::kFreeCat);
    std::weak_ptr<GuideDialog> second = guide_;
    RunSeconds(GuideDialog::kStepDelay + 0.3);
    // The statics point into the scene about to be disposed, so they are cleared first. guide_ is
    // released last, which means the dialog still exists while its target goes away.
    BoardGuide::targets.clear();
    BoardGuide::board = nullptr;
    root_->Dispose();
    root_.reset();
    guide_.reset();
    RunSeconds(0.3);
    EXPECT_TRUE(second.expired());
    EXPECT_FALSE(Master::SDialogManager::instance().hasAnyDialog());
}

}  // namespace
