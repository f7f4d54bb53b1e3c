/*
 * Opens, uses and closes three small dialogs on a test stage and checks what the dialog manager,
 * the stage and the dialogs' own hooks show for it. The layouts come from a JSON package in this
 * code, loaded before each test. Opening registers a dialog at once and lets it take touches only
 * when its entrance is over; closing unregisters it at once but takes it off the stage after an
 * animation. Tests therefore run the clock between steps: half a second to get past an opening,
 * 0.3 s to get past a closing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/SDialog.h"
#include "framework/SDialogManager.h"
#include "framework/SNameTree.h"
#include "framework/SPlayer.h"
#include "framework/UiTestWorld.h"
#include "framework/Util.h"
#include "framework/tw.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/UIPackage.h"
#include "platform/tween/TweenManager.h"

namespace Mewvale::Testing {
namespace {

using Master::SDialog;
using Master::SDialogManager;

// The tests rely on several details here: Panel is 400 wide, its close button sits one level down
// inside the frame, and ComePanel has its button directly on the content and a one-second
// transition named "come". The graph "bg" serves as a child that can have no children of its own.
constexpr const char* kPackage = R"({
  "name": "test_dialogs",
  "items": [
    { "type": "component", "name": "Button", "width": 120, "height": 50, "extension": "button",
      "controllers": [ { "name": "button", "pages": ["up", "down"] } ],
      "children": [ { "type": "graph", "name": "bg", "width": 120, "height": 50,
                      "relations": ["size"] } ] },
    { "type": "component", "name": "Frame", "width": 400, "height": 60,
      "children": [ { "type": "component", "name": "closeButton", "src": "ui://test_dialogs/Button",
                      "x": 270, "y": 5 } ] },
    { "type": "component", "name": "Node", "width": 400, "height": 60,
      "children": [ { "type": "component", "name": "okBtn", "src": "ui://test_dialogs/Button" } ] },
    { "type": "component", "name": "Panel", "width": 400, "height": 300,
      "children": [
        { "type": "graph", "name": "bg", "width": 400, "height": 300 },
        { "type": "component", "name": "frame", "src": "ui://test_dialogs/Frame" },
        { "type": "component", "name": "node", "src": "ui://test_dialogs/Node", "y": 100 },
        { "type": "component", "name": "videoBtn", "src": "ui://test_dialogs/Button",
          "x": 140, "y": 230 } ] },
    { "type": "component", "name": "ComePanel", "width": 300, "height": 200,
      "children": [ { "type": "graph", "name": "bg", "width": 300, "height": 200 },
                    { "type": "component", "name": "closeButton",
                      "src": "ui://test_dialogs/Button", "x": 10, "y": 10 } ],
      "transitions": [ { "name": "come", "items": [
        { "type": "alpha", "duration": 1.0, "start": 0, "end": 1 } ] } ] }
  ]
})";

// What the dialogs did, kept outside them because they die at the end of their closing.
struct Probe {
    int inits = 0, enters = 0, exits = 0, touchInits = 0, closes = 0, modalTouches = 0;
    SDialog::Args data;
};
// Shared by all instances of PanelDialog, so two dialogs closed in one test add up to two exits.
Probe g_probe;

// Counts its hooks and changes nothing else, so what it shows on the stage is the base class's
// default behaviour, including how dark the modal layer is.
class PanelDialog : public SDialog {
  protected:
    void InitData(const Args& args) override { g_probe.data = args; }
    void OnInit() override {
        ++g_probe.inits;
        SetContentWith("test_dialogs", "Panel", FixMode::Center);
    }
    void OnEnter() override { ++g_probe.enters; }
    void OnExit() override { ++g_probe.exits; }
    void InitTouchListener() override { ++g_probe.touchInits; }
    void OnClose() override { ++g_probe.closes; }
    void OnTouchModalLayer() override { ++g_probe.modalTouches; }
};

// Fills the screen and sets its own dimming of 0.5, so a test can tell it from the default of 0.7.
class FullDialog : public SDialog {
  protected:
    void OnInit() override { SetContentWith("test_dialogs", "Panel", FixMode::Full); }
    void OnEnter() override {}
    void OnExit() override {}
    void InitTouchListener() override {}
    float modalLayerAlpha() const override { return 0.5f; }
};

// Its content has a "come" transition, which makes the base class leave out the scale-up.
class ComeDialog : public SDialog {
  protected:
    void OnInit() override { SetContentWith("test_dialogs", "ComePanel", FixMode::Center); }
    void OnEnter() override {}
    void OnExit() override {}
    void InitTouchListener() override {}
};

class SDialogTest : public UiTestWorld {
  protected:
    void SetUp() override {
        UiTestWorld::SetUp();
        // The probe is a global and would carry the last test's counts into this one.
        g_probe = Probe();
        LoadPackage(kPackage, "test_dialogs");
    }
    SDialogManager& manager() { return SDialogManager::instance(); }
    // Counts matches instead of looking one up, so that a second modal layer or a leftover dialog
    // shows. Only direct children of the stage are looked at.
    int StageChildrenNamed(std::string_view name) const {
        int n = 0;
        for (const auto& child : stage_->children())
            n += child->name() == name ? 1 : 0;
        return n;
    }
};

TEST_F(SDialogTest, OpeningTwiceGivesTheSameInstanceAndRunsItsHooksOnce) {
    auto first = manager().OpenDialog<PanelDialog>();
    auto second = manager().OpenDialog<PanelDialog>();
    // The second call hands back the dialog that is already open, so none of its hooks runs again.
    EXPECT_EQ(first, second);
    EXPECT_EQ(g_probe.inits, 1);
    EXPECT_EQ(g_probe.enters, 1);
    EXPECT_EQ(g_probe.touchInits, 1);
    EXPECT_TRUE(manager().HasDialog<PanelDialog>());
    EXPECT_TRUE(manager().hasAnyDialog());
    // The manager files a dialog under its class name, and the content pane is given the same
    // name.
    EXPECT_EQ(manager().GetDialog("PanelDialog"), first.get());
    EXPECT_EQ(first->contentPane()->name(), "PanelDialog");
    EXPECT_EQ(StageChildrenNamed("DialogModalLayer"), 1);
}

TEST_F(SDialogTest, OpenedDialogsAreListedInOpeningOrder) {
    manager().OpenDialog<FullDialog>();
    manager().OpenDialog<PanelDialog>();
    EXPECT_EQ(manager().openDialogNames(), (std::vector<std::string>{"FullDialog", "PanelDialog"}));
    // Closing the older dialog takes out the front entry and leaves the later one in place.
    manager().CloseDialog<FullDialog>();
    EXPECT_EQ(manager().openDialogNames(), (std::vector<std::string>{"PanelDialog"}));
}

TEST_F(SDialogTest, DefaultOpeningScalesUpAndFadesInThenTakesTouches) {
    auto dialog = manager().OpenDialog<PanelDialog>();
    EXPECT_FLOAT_EQ(dialog->scaleX(), 0.7f);
    EXPECT_FLOAT_EQ(dialog->alpha(), 0.0f);
    // A dialog that is still growing takes no touches, so a quick tap cannot press a button in
    // motion.
    EXPECT_FALSE(dialog->touchable());
    // Centred on the stage, turning around its centre.
    EXPECT_FLOAT_EQ(dialog->x(), (stage_->width() - 400) / 2);
    EXPECT_FLOAT_EQ(dialog->pivotX(), 0.5f);

    // The two waits look at both sides of the opening's end: not finished at 0.2 s, finished at
    // 0.5 s.
    RunSeconds(0.2);
    EXPECT_FALSE(dialog->touchable());
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(dialog->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(dialog->alpha(), 1.0f);
    EXPECT_TRUE(dialog->touchable());

    auto* layer = stage_->GetChild("DialogModalLayer");
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->alpha(), 0.7f);
    // Children with a higher index are drawn later, so the layer darkens what is behind the dialog
    // and not the dialog itself.
    EXPECT_LT(stage_->GetChildIndex(layer), stage_->GetChildIndex(dialog.get()));
}

TEST_F(SDialogTest, FullDialogFollowsTheScreenAndDimsByItsOwnAlpha) {
    auto dialog = manager().OpenDialog<FullDialog>();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(dialog->width(), stage_->width());
    // The screen changes after the dialog has opened, so the dialog, its content and the modal
    // layer must each follow the change and not just take the size they find at opening.
    stage_->SetScreenSize(800, 1400);
    EXPECT_FLOAT_EQ(dialog->width(), 800);
    EXPECT_FLOAT_EQ(dialog->contentPane()->height(), 1400);
    auto* layer = stage_->GetChild("DialogModalLayer");
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(layer->height(), 1400);
}

TEST_F(SDialogTest, ComeTransitionOrTheTimerEndsTheOpening) {
    auto dialog = manager().OpenDialog<ComeDialog>();
    // No scale-up when the content brings its own entrance.
    EXPECT_FLOAT_EQ(dialog->scaleX(), 1.0f);
    RunSeconds(0.3);
    EXPECT_FALSE(dialog->touchable());
    // The 0.4 s timer does not wait for the 1 s transition.
    RunSeconds(0.2);
    // At 0.5 s the fade of ComePanel is only half done, so it is the timer that has let the
    // touches in.
    EXPECT_TRUE(dialog->touchable());
}

TEST_F(SDialogTest, CloseUnregistersAtOnceAndRemovesTheDialogAfterItsAnimation) {
    auto dialog = manager().OpenDialog<PanelDialog>();
    RunSeconds(0.5);
    // Watches the dialog without keeping it alive, to show later that nothing else still holds it.
    std::weak_ptr<PanelDialog> weak = dialog;
    int onCloseRuns = 0;
    dialog->onClose([&] { ++onCloseRuns; });

    dialog->Close();
    // The second call must do nothing: both the hook and the callback have to stay at one run.
    dialog->Close();
    EXPECT_EQ(g_probe.closes, 1);
    EXPECT_EQ(onCloseRuns, 1);
    EXPECT_FALSE(manager().HasDialog<PanelDialog>());
    EXPECT_FALSE(manager().hasAnyDialog());
    EXPECT_FALSE(dialog->isOpen());
    // Still on the stage while it shrinks away, but no longer takes touches.
    EXPECT_TRUE(dialog->onStage());
    EXPECT_FALSE(dialog->touchable());
    EXPECT_FALSE(dialog->contentPane()->GetChild("videoBtn")->touchable());
    // Two hooks mark the two ends of closing: OnClose has run by now, while OnExit waits until the
    // dialog leaves the stage.
    EXPECT_EQ(g_probe.exits, 0);

    // A new instance can open during the closing animation.
    auto next = manager().OpenDialog<PanelDialog>();
    // The first dialog was unregistered when it began to close, so the manager makes a new one
    // even though the old one is still visible.
    EXPECT_NE(next, dialog);
    next->Close();

    // The test gives up its own pointers first; otherwise the weak pointer could not expire when
    // the animation ends.
    dialog.reset();
    next.reset();
    RunSeconds(0.3);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(g_probe.exits, 2);
    EXPECT_EQ(StageChildrenNamed("DialogModalLayer"), 0);
    EXPECT_EQ(StageChildrenNamed("PanelDialog"), 0);
    EXPECT_EQ(Platform::TweenManager::Instance().tweensInUse(), 0);
}

TEST_F(SDialogTest, ClosingDuringTheOpeningLeavesItUntouchable) {
    auto dialog = manager().OpenDialog<PanelDialog>();
    RunSeconds(0.1);
    dialog->Close();
    RunSeconds(0.1);
    // The test still holds the dialog, so these reads are valid even if the closing has taken it
    // off the stage.
    EXPECT_FALSE(dialog->touchable());
    // The opening's scale-up no longer runs against the closing.
    EXPECT_GT(dialog->scaleX(), 0.7f);
}

TEST_F(SDialogTest, CloseButtonsOfTheContentAndItsFrameClose) {
    for (const char* path : {"frame.closeButton"}) {
        auto dialog = manager().OpenDialog<PanelDialog>();
        // Waits for the end of the opening, since a tap on an untouchable dialog would do nothing.
        RunSeconds(0.5);
        auto* button = dialog->contentPane()->GetChildByPath(path);
        ASSERT_NE(button, nullptr);
        Tap(*button);
        EXPECT_FALSE(dialog->isOpen()) << path;
        RunSeconds(0.3);
    }
    auto come = manager().OpenDialog<ComeDialog>();
    RunSeconds(0.5);
    // Here the button lies directly on the content and not in a frame, which is the second place
    // where a close button is picked up.
    Tap(*come->contentPane()->GetChild("closeButton"));
    EXPECT_FALSE(come->isOpen());
}

TEST_F(SDialogTest, TouchesOnTheModalLayerReachTheDialog) {
    manager().OpenDialog<PanelDialog>();
    RunSeconds(0.5);
    // The point is close to the stage's corner, away from the centred panel, so the touch meets
    // the layer behind it.
    stage_->TouchBegin(0, {5, 5});
    stage_->TouchEnd(0, {5, 5});
    EXPECT_EQ(g_probe.modalTouches, 1);
}

TEST_F(SDialogTest, DebouncedButtonsIgnoreClicksWithinTheirInterval) {
    auto dialog = manager().OpenDialog<PanelDialog>();
    RunSeconds(0.5);
    int video = 0, plain = 0;
    auto* videoBtn = dialog->AddButtonClick(
        "videoBtn", [&] { ++video; }, 1.0f);
    // No interval is given here, so two taps in a row must both count. The dot in the path leads
    // from the child "node" to the button in it.
    auto* okBtn = dialog->AddButtonClick("node.okBtn", [&] { ++plain; });
    ASSERT_NE(videoBtn, nullptr);
    ASSERT_NE(okBtn, nullptr);

    Tap(*videoBtn);
    RunSeconds(0.5);
    Tap(*videoBtn);
    EXPECT_EQ(video, 1);
    RunSeconds(0.6);
    // This tap comes 1.1 s after the accepted one but only 0.6 s after the ignored one. It counts,
    // so an ignored click does not start the one-second interval again.
    Tap(*videoBtn);
    EXPECT_EQ(video, 2);

    Tap(*okBtn);
    Tap(*okBtn);
    EXPECT_EQ(plain, 2);
}

TEST_F(SDialogTest, MissingButtonIsLoggedAndGivesNothing) {
    auto dialog = manager().OpenDialog<PanelDialog>();
    EXPECT_EQ(dialog->AddButtonClick("nope.btn", [] {}), nullptr);
    // The cast chooses the overload that takes an object; a missing object gives null just as a
    // path that leads nowhere does.
    EXPECT_EQ(dialog->AddButtonClick(static_cast<Toolkit::GObject*>(nullptr), [] {}), nullptr);
    EXPECT_TRUE(HasLogLine(
        "Dialog:AddButtonClick could not found button:PanelDialog, in:ui://test_dialogs/Panel"));
}

TEST_F(SDialogTest, ArgumentsReachInitDataAndTryGetArgsFallsBack) {
    manager().OpenDialog<PanelDialog>(7, std::string("gold"));
    const auto& args = g_probe.data;
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(SDialog::TryGetArgs<int>(args, 0, -1), 7);
    EXPECT_EQ(SDialog::TryGetArgs<std::string>(args, 1, ""), "gold");

    struct Case {
        SDialog::Args args;
        int index;
        std::string log;
    };
    // The rows cover no arguments, an index past the end, a negative index and a valid index whose
    // value is a string and not an int. In each row the caller gets the fallback, 42, and the log
    // tells the cases apart.
    const Case cases[] = {
        {{}, 0, "GetArgsException on getting index=0 >>>args is null!!! "},
        {args, 2, "GetArgsException on getting index=2 >>>error index!!! args Length=2"},
        {args, -1, "GetArgsException on getting index=-1 >>>error index!!! args Length=2"},
        {args, 1, "GetArgsException on getting index=1 >>> args=[7, gold]"},
    };
    for (const auto& c : cases) {
        ClearLog();
        EXPECT_EQ(SDialog::TryGetArgs<int>(c.args, c.index, 42), 42) << c.log;
        EXPECT_TRUE(HasLogLine(c.log)) << c.log;
    }

    // Quiet without debug logging.
    Master::Util::IsLog = false;
    ClearLog();
    EXPECT_EQ(SDialog::TryGetArgs<int>({}, 0, 3), 3);
    EXPECT_FALSE(HasLogLine("GetArgsException"));
    Master::Util::IsLog = true;
}

TEST_F(SDialogTest, ClosingDropsTheDialogsSubscriptionsAndTweens) {
    std::vector<const void*> removedGameKeys;
    // The remover is kept for the whole class and refers to a local vector, so the last line of
    // the test has to replace it before that vector goes away.
    SDialog::SetGameListenerRemover([&](const void* key) { removedGameKeys.push_back(key); });
    auto dialog = manager().OpenDialog<PanelDialog>();
    int ticks = 0;
    Master::SPlayer::listener().OnSecondTick(dialog.get(), [&] { ++ticks; });
    auto* node = dialog->contentPane()->GetChild("node");
    // The tween lasts five seconds, far longer than the 0.3 s waited below, so it can be gone by
    // then only because closing dropped it.
    Master::tw::RunTween(*node, Master::tw::MoveBy(5.0f, 100, 0));

    dialog->Close();
    // The dialog's address is the key for its subscriptions, and the remover is called with it
    // exactly once.
    EXPECT_EQ(removedGameKeys, std::vector<const void*>{dialog.get()});
    Master::SPlayer::listener().EmitEvent(Master::SPlayer::EventType::OnSecondTick);
    EXPECT_EQ(ticks, 0);

    dialog.reset();
    RunSeconds(0.3);
    EXPECT_EQ(Platform::TweenManager::Instance().tweensInUse(), 0);
    SDialog::SetGameListenerRemover({});
}

TEST_F(SDialogTest, PackageIsLoadedFromTheResourcesWhenMissing) {
    Toolkit::UIPackage::RemoveAllPackages();
    auto oldRoot = Toolkit::UIPackage::resourceRoot();
    std::filesystem::create_directories(dataDir_ / "ui");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the dialog looks for it.
    std::ofstream(dataDir_ / "ui" / "test_dialogs.json") << kPackage;
    Toolkit::UIPackage::SetResourceRoot(dataDir_);
    auto dialog = manager().OpenDialog<PanelDialog>();
    // The old root is put back before the assertion, which would leave the test early on failure
    // and keep the wrong root for later tests.
    Toolkit::UIPackage::SetResourceRoot(oldRoot);
    ASSERT_NE(dialog->contentPane(), nullptr);
    EXPECT_EQ(dialog->contentPane()->resourceURL(), "ui://test_dialogs/Panel");
}

TEST_F(SDialogTest, NameTreeReachesNamedChildrenAndLogsNonComponents) {
    auto dialog = manager().OpenDialog<PanelDialog>();
    auto& names = dialog->names();
    EXPECT_EQ(names["node"]["okBtn"].asButton(),
              dialog->contentPane()->GetChildByPath("node.okBtn"));
    EXPECT_EQ(&names["node"], &names["node"]);  // cached
    EXPECT_NE(names["bg"].asGraph(), nullptr);
    // Asking for the wrong type gives null, and a name that does not exist gives an invalid node,
    // so neither has to be checked before the lookup.
    EXPECT_EQ(names["bg"].asCom(), nullptr);
    EXPECT_FALSE(names["missing"].valid());

    // The node acts on the real child and not on a copy, as the content pane shows.
    names["node"].SetVisible(false);
    EXPECT_FALSE(dialog->contentPane()->GetChild("node")->visible());

    ClearLog();
    // A graph has no children, so going further down from it gives an invalid node and names the
    // graph in the log.
    EXPECT_FALSE(names["bg"]["x"].valid());
    EXPECT_TRUE(HasLogLine("GTreeNode: not a component:bg"));
}

}  // namespace
}  // namespace Mewvale::Testing
