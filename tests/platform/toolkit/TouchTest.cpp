/*
 * Follows touches and keys from the stage to the objects that receive them. Hit testing picks the
 * object under a point, the touch stays with the object it began on, and its events bubble through
 * the parents to the stage. Whether a click follows depends on how far the finger moved and where
 * it was released. Later tests build on this with buttons, controllers and a modal layer. The
 * fixture's panel and box serve as the usual targets, and log_ collects events in the order they
 * arrive.
 */
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/SoundPlayer.h"
#include "platform/toolkit/UIContext.h"
#include "platform/toolkit/UIPackage.h"

namespace Mewvale::Testing {
namespace {

using namespace Toolkit;

class TouchTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        panel_ = std::make_shared<GComponent>();
        panel_->SetName("panel");
        panel_->SetXY(100, 100);
        panel_->SetSize(200, 200);
        box_ = std::make_shared<GGraph>();
        box_->SetName("box");
        // On the stage the box covers 110 to 160 on both axes and the panel 100 to 300, so (120,
        // 120) is on the box and (250, 250) on the panel alone.
        box_->SetXY(10, 10);
        box_->SetSize(50, 50);
        panel_->AddChild(box_);
        root_->AddChild(panel_);
    }
    // Records "name:event" for the panel, the box and the stage.
    void Record(EventType type, const char* label) {
        // The casts give the list one element type. Each listener captures a raw pointer to the
        // very object that stores it, and entries end with the touch id, as in "box:begin:0".
        for (GObject* o : {static_cast<GObject*>(box_.get()), static_cast<GObject*>(panel_.get()),
                           static_cast<GObject*>(root_.get())}) {
            o->On(type, [this, o, label](EventContext& c) {
                log_.push_back(o->name() + ":" + label + ":" + std::to_string(c.touchId));
            });
        }
    }

    std::shared_ptr<GComponent> panel_;
    std::shared_ptr<GGraph> box_;
    std::vector<std::string> log_;
};

TEST_F(TouchTest, HitTestingFollowsTouchableVisibleAndOpaque) {
    struct Step {
        const char* what;
        std::function<void()> change;
        Platform::Vec2 at;
        const char* expected;  // null = nothing
    };
    // The steps build on each other and their order matters: the panel stays opaque from the third
    // on, and later steps switch back what an earlier one turned off.
    const Step steps[] = {
        {"the box", [] {}, {120, 120}, "box"},
        {"a transparent panel lets through", [] {}, {250, 250}, nullptr},
        {"an opaque panel takes its box", [this] { panel_->SetOpaque(true); }, {250, 250}, "panel"},
        {"an untouchable box falls to the panel",
         [this] { box_->SetTouchable(false); },
         {120, 120},
         "panel"},
        {"a hidden box too",
         [this] {
             box_->SetTouchable(true);
             box_->SetVisible(false);
         },
         {120, 120},
         "panel"},
        {"an untouchable panel hides its children",
         [this] {
             box_->SetVisible(true);
             panel_->SetTouchable(false);
         },
         {120, 120},
         nullptr},
        {"outside everything", [this] { panel_->SetTouchable(true); }, {5, 5}, nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        GObject* hit = root_->ObjectUnderPoint(step.at);
        if (step.expected == nullptr) {
            EXPECT_EQ(hit, nullptr);
        } else {
            ASSERT_NE(hit, nullptr);
            EXPECT_EQ(hit->name(), step.expected);
        }
    }
}

TEST_F(TouchTest, ClippedChildrenAreHitOnlyInsideTheClip) {
    panel_->SetClipChildren(true);
    // The box now spans 280 to 330 on the stage while the panel ends at 300. Both points are
    // inside the box, but 310 lies past the clip.
    box_->SetXY(180, 10);
    EXPECT_EQ(root_->ObjectUnderPoint({290, 120}), box_.get());
    EXPECT_EQ(root_->ObjectUnderPoint({310, 120}), nullptr);
}

TEST_F(TouchTest, TouchesBubbleAndStopPropagationEndsIt) {
    Record(EventType::TouchBegin, "begin");
    Record(EventType::Click, "click");
    Tap({120, 120});
    EXPECT_EQ(log_, (std::vector<std::string>{"box:begin:0", "panel:begin:0", "GRoot:begin:0",
                                              "box:click:0", "panel:click:0", "GRoot:click:0"}));
    log_.clear();
    // The recording listener was added first, so the box's entry is logged before the event is
    // stopped; the panel and the stage then get nothing.
    box_->On(EventType::TouchBegin, [](EventContext& c) { c.StopPropagation(); });
    root_->TouchBegin(3, {120, 120});
    EXPECT_EQ(log_, (std::vector<std::string>{"box:begin:3"}));
}

TEST_F(TouchTest, TheObjectATouchBeganOnKeepsItsMovesAndEnd) {
    Record(EventType::TouchMove, "move");
    Record(EventType::TouchEnd, "end");
    Record(EventType::Click, "click");
    root_->TouchBegin(1, {120, 120});
    root_->TouchMove(1, {600, 900});
    // The release is far off the box, so the end goes to the box and its parents but no click
    // follows.
    root_->TouchEnd(1, {600, 900});
    EXPECT_EQ(log_, (std::vector<std::string>{"box:move:1", "panel:move:1", "GRoot:move:1",
                                              "box:end:1", "panel:end:1", "GRoot:end:1"}));
}

TEST_F(TouchTest, ClickNeedsTheReleaseInsideAndNoDrag) {
    int clicks = 0;
    box_->OnClick([&](EventContext&) { ++clicks; });
    struct Case {
        const char* what;
        Platform::Vec2 move;
        Platform::Vec2 release;
        int clicks;
    };
    // A move of (8, 5) still counts as a tap and one of 20 pixels does not. Once a touch has gone
    // that far, returning to the start does not bring the click back.
    const Case cases[] = {
        {"tap", {120, 120}, {120, 120}, 1},
        {"a wobble under the threshold", {128, 125}, {128, 125}, 1},
        {"moved past the threshold and back", {140, 120}, {120, 120}, 0},
        {"released outside", {120, 120}, {500, 500}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks = 0;
        root_->TouchBegin(0, {120, 120});
        root_->TouchMove(0, c.move);
        root_->TouchEnd(0, c.release);
        EXPECT_EQ(clicks, c.clicks);
    }
    // Released on the panel beside the box: the panel (which holds the point) is clicked.
    int panelClicks = 0;
    panel_->OnClick([&](EventContext&) { ++panelClicks; });
    panel_->SetOpaque(true);
    clicks = 0;
    root_->TouchBegin(0, {120, 120});
    // No TouchMove is sent, so the 80 pixels on each axis do not count as a drag. The panel has to
    // be opaque to be hit at this point.
    root_->TouchEnd(0, {200, 200});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(panelClicks, 1);
}

TEST_F(TouchTest, TouchesWithDifferentIdsAreIndependent) {
    auto other = std::make_shared<GGraph>();
    other->SetName("other");
    other->SetXY(500, 500);
    other->SetSize(50, 50);
    root_->AddChild(other);
    std::vector<std::string> log;
    box_->On(EventType::TouchEnd,
             [&](EventContext& c) { log.push_back("box" + std::to_string(c.touchId)); });
    other->On(EventType::TouchEnd,
              [&](EventContext& c) { log.push_back("other" + std::to_string(c.touchId)); });
    root_->TouchBegin(7, {120, 120});
    root_->TouchBegin(9, {510, 510});
    EXPECT_EQ(root_->activeTouchCount(), 2);
    // The later touch ends first: an end finds its touch by id, whatever the order.
    root_->TouchEnd(9, {510, 510});
    root_->TouchEnd(7, {120, 120});
    root_->TouchEnd(7, {120, 120});  // already ended: nothing
    EXPECT_EQ(log, (std::vector<std::string>{"other9", "box7"}));
    EXPECT_EQ(root_->activeTouchCount(), 0);
}

TEST_F(TouchTest, DisposingTheTouchedObjectMidTouchIsSafe) {
    int ends = 0;
    panel_->On(EventType::TouchEnd, [&](EventContext&) { ++ends; });
    GObject* box = box_.get();
    // Runs from the listener list of the object it disposes. The raw pointer keeps the listener
    // from owning its own box.
    box_->On(EventType::TouchBegin, [box](EventContext&) { box->Dispose(); });
    // Gives up the fixture's hold, so the test does not keep the box alive past its disposal.
    box_.reset();
    root_->TouchBegin(0, {120, 120});
    // With the box gone and the panel not opaque, nothing is hit here, so the end reaches the
    // panel through what the touch kept from its start.
    root_->TouchEnd(0, {120, 120});
    EXPECT_EQ(ends, 1);
}

class RecordingSound : public SoundPlayer {
  public:
    void PlayUISound(const std::string& url, const std::string& file, float volume) override {
        // std::to_string prints six decimals, so 0.5 becomes "0.500000" and its first four
        // characters give "0.50".
        played.push_back(url + " " + file + " " + std::to_string(volume).substr(0, 4));
    }
    std::vector<std::string> played;
};

TEST_F(TouchTest, ButtonsShowStatesToggleAndPlayTheirSound) {
    RecordingSound sound;
    UIContext::SetSoundPlayer(&sound);
    GObjectPtr object = UIPackage::CreateObject("demo", "Button");
    GButton& button = *object->asButton();
    root_->AddChild(object);
    Controller& states = *button.GetController("button");
    root_->TouchBegin(0, {10, 10});
    EXPECT_EQ(states.selectedPage(), "down");
    EXPECT_EQ(button.GetChild("bg")->color().b, 0xc0);  // colour gear of the "down" page
    root_->TouchEnd(0, {10, 10});
    EXPECT_EQ(states.selectedPage(), "up");
    EXPECT_EQ(sound.played, (std::vector<std::string>{"ui://demo/click sound/click.wav 0.50"}));
    button.SetGrayed(true);
    EXPECT_EQ(states.selectedPage(), "disabled");

    GObjectPtr checkObject = UIPackage::CreateObject("demo", "Check");
    GButton& check = *checkObject->asButton();
    checkObject->SetXY(300, 0);
    root_->AddChild(checkObject);
    int changes = 0;
    check.On(EventType::StatusChanged, [&](EventContext&) { ++changes; });
    EXPECT_FALSE(check.GetChild("tick")->internalVisible());
    Tap({310, 10});
    EXPECT_TRUE(check.selected());
    EXPECT_TRUE(check.GetChild("tick")->internalVisible());
    Tap({310, 10});
    EXPECT_FALSE(check.selected());
    check.SetSelected(true);
    EXPECT_EQ(changes, 2);  // code changes send nothing
}

TEST_F(TouchTest, RadioButtonsFollowARelatedController) {
    Controller& tabs = panel_->AddController("tab", {"a", "b"});
    std::vector<GButton*> buttons;
    for (int i = 0; i < 2; ++i) {
        GObjectPtr b = UIPackage::CreateObject("demo", "Item");
        // At 70 and 130 in the panel, so 170 and 230 on the stage. Both are clear of the box,
        // which ends at 160, and the tap at y 240 meets the second.
        b->SetXY(0, 60.0f * static_cast<float>(i) + 70);
        panel_->AddChild(b);
        buttons.push_back(b->asButton());
        // Ties selection to a page: button 0 is selected while the controller shows "a", button 1
        // while it shows "b". The controller starts on "a", so button 0 is selected without a tap.
        buttons.back()->SetRelatedController(&tabs, i == 0 ? "a" : "b");
    }
    EXPECT_TRUE(buttons[0]->selected());
    Tap({150, 240});  // the second button
    EXPECT_EQ(tabs.selectedPage(), "b");
    EXPECT_FALSE(buttons[0]->selected());
    tabs.SetSelectedPage("a");
    EXPECT_TRUE(buttons[0]->selected());
    EXPECT_FALSE(buttons[1]->selected());

    // A text put on the title object itself (a translation) survives selection; a selected
    // title still shows while selected.
    buttons[0]->titleObject()->SetText("Onglet A");
    buttons[1]->SetSelectedTitle("B!");
    tabs.SetSelectedPage("b");
    EXPECT_EQ(buttons[0]->titleObject()->text(), "Onglet A");
    EXPECT_EQ(buttons[1]->titleObject()->text(), "B!");
    // Selecting button 0 from code takes the selection from button 1 through the shared
    // controller, so button 1 drops "B!" and shows its plain title again.
    buttons[0]->SetSelected(true);
    EXPECT_EQ(buttons[0]->titleObject()->text(), "Onglet A");
    EXPECT_EQ(buttons[1]->titleObject()->text(), buttons[1]->title());
}

TEST_F(TouchTest, KeysGoToTheFocusAndBubble) {
    std::vector<int> keys;
    root_->On(EventType::KeyDown, [&](EventContext& c) { keys.push_back(c.key); });
    // Nothing has the focus, so the key goes to the stage itself.
    root_->KeyDown(Key::Back);
    EXPECT_EQ(keys, std::vector<int>{Key::Back});
}

TEST_F(TouchTest, ModalLayerTakesTouchesBelowWhatIsAbove) {
    auto dialog = std::make_shared<GGraph>();
    dialog->SetName("dialog");
    dialog->SetXY(300, 600);
    dialog->SetSize(100, 100);
    root_->AddChild(dialog);
    // Puts the layer below the dialog but above the panel: the box at (120, 120) is now covered,
    // while the dialog can still be touched.
    root_->ShowModalLayer(dialog.get());
    EXPECT_EQ(root_->modalLayer().color().a, 153);
    EXPECT_EQ(root_->ObjectUnderPoint({120, 120}), &root_->modalLayer());
    EXPECT_EQ(root_->ObjectUnderPoint({350, 650}), dialog.get());
    // The layer has to follow the new size, or touches beyond its old edge would reach what lies
    // below.
    root_->SetScreenSize(800, 1400);
    EXPECT_FLOAT_EQ(root_->modalLayer().width(), 800);
    root_->HideModalLayer();
    EXPECT_EQ(root_->ObjectUnderPoint({120, 120}), box_.get());
}

}  // namespace
}  // namespace Mewvale::Testing
