/*
 * Checks how the object tree is built, searched, ordered, changed and taken apart. Some tests make
 * small trees by hand with Box, others load components from the demo package and look up their
 * nested children. The last test puts probes on the stage that log each advance, and lets the
 * first one change the tree in the middle of a frame to show which siblings are still reached.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ToolkitFixture.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GGroup.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/Gear.h"
#include "platform/toolkit/PackageItem.h"
#include "platform/toolkit/UIPackage.h"

namespace Mewvale::Testing {
namespace {

using namespace Toolkit;

using TreeTest = ToolkitTest;

std::shared_ptr<GGraph> Box(const char* name, int order = 0) {
    auto g = std::make_shared<GGraph>();
    g->SetName(name);
    g->SetSortingOrder(order);
    return g;
}

TEST_F(TreeTest, FindsChildrenByNameAndDottedPath) {
    GObjectPtr main = UIPackage::CreateObject("demo", "Main");
    ASSERT_NE(main, nullptr);
    GComponent& com = *main->asCom();
    EXPECT_NE(com.GetChild("mergeLayer"), nullptr);
    GObject* icon = com.GetChildByPath("mergeLayer.item0.icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name(), "icon");
    EXPECT_EQ(icon->resourceURL(), "ui://demo/dot");
    EXPECT_NE(com.GetChildByPath("mergeLayer.item0.okBtn.title"), nullptr);
    // Through a loader's component.
    EXPECT_NE(com.GetChildByPath("loader.okBtn"), nullptr);
    EXPECT_EQ(com.GetChildByPath("mergeLayer.nothing"), nullptr);
    EXPECT_EQ(com.GetChildByPath("mergeLayer.item0.icon.deeper"), nullptr);
    EXPECT_EQ(com.GetChildByPath(""), nullptr);
    EXPECT_EQ(com.GetChildByPath("list.first")->text(), "One");
}

TEST_F(TreeTest, SortingOrderKeepsHigherOrdersOnTop) {
    auto parent = std::make_shared<GComponent>();
    parent->AddChild(Box("top", 5));
    parent->AddChild(Box("a"));
    parent->AddChild(Box("mid", 2));
    // Index 99 is past the end and b has order 0, so b lands after a, the last child of that
    // order, and stays below mid and top.
    parent->AddChildAt(Box("b"), 99);
    auto order = [&] {
        std::string names;
        for (const auto& c : parent->children())
            names += c->name() + " ";
        return names;
    };
    EXPECT_EQ(order(), "a b mid top ");
    parent->GetChild("a")->SetSortingOrder(3);
    EXPECT_EQ(order(), "b mid a top ");
    // Going back to 0 puts a at the end of the children with that order, not in its old place
    // before b.
    parent->GetChild("a")->SetSortingOrder(0);
    EXPECT_EQ(order(), "b a mid top ");
}

TEST_F(TreeTest, StageEventsReachTheWholeSubtree) {
    auto parent = std::make_shared<GComponent>();
    auto child = Box("child");
    parent->AddChild(child);
    std::vector<std::string> events;
    child->On(EventType::AddedToStage, [&](EventContext&) { events.push_back("added"); });
    child->On(EventType::RemovedFromStage, [&](EventContext&) { events.push_back("removed"); });
    root_->AddChild(parent);
    EXPECT_TRUE(child->onStage());
    parent->RemoveFromParent();
    EXPECT_FALSE(child->onStage());
    EXPECT_EQ(events, (std::vector<std::string>{"added", "removed"}));
}

TEST_F(TreeTest, DisposeDropsListenersAndChildren) {
    auto parent = std::make_shared<GComponent>();
    auto child = Box("child");
    parent->AddChild(child);
    root_->AddChild(parent);
    int clicks = 0;
    child->OnClick([&](EventContext&) { ++clicks; });
    int owned = 0;
    // The address is the tag and the value plays no part. OffOwner removes the listener registered
    // with that address, so the resize below is not counted.
    const int owner = 0;
    child->On(
        EventType::SizeChanged, [&](EventContext&) { ++owned; }, &owner);
    child->OffOwner(&owner);
    child->SetSize(5, 5);
    EXPECT_EQ(owned, 0);

    parent->Dispose();
    // The test still holds child, so the disposed object can be examined. It has lost its parent
    // and listeners, and On refuses a new listener by returning 0.
    EXPECT_TRUE(child->disposed());
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(root_->numChildren(), 0);
    EXPECT_FALSE(child->HasListener(EventType::Click));
    EXPECT_EQ(child->On(EventType::Click, [&](EventContext&) { ++clicks; }), 0u);
}

TEST_F(TreeTest, ListenerRemovedDuringDispatchDoesNotRun) {
    auto box = Box("box");
    int second = 0;
    ListenerId secondId = 0;
    box->On(EventType::SizeChanged, [&](EventContext&) { box->Off(secondId); });
    // The first listener captured secondId by reference, so it sees the id assigned here. It
    // removes this listener during the first dispatch, before its turn comes, and the count stays
    // 0.
    secondId = box->On(EventType::SizeChanged, [&](EventContext&) { ++second; });
    box->SetSize(10, 10);
    box->SetSize(20, 20);
    EXPECT_EQ(second, 0);
}

TEST_F(TreeTest, GroupMovesAndHidesItsMembers) {
    GObjectPtr panel = UIPackage::CreateObject("demo", "Panel");
    GComponent& com = *panel->asCom();
    GGroup* group = com.GetChild("extras")->asGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->x(), 20);
    EXPECT_FLOAT_EQ(group->y(), 200);
    EXPECT_FLOAT_EQ(group->width(), 50);
    EXPECT_FLOAT_EQ(group->height(), 30);
    // The group moves by 10 on both axes and its members move by the same amount, so b ends at y
    // 230, having been at 220.
    group->SetXY(30, 210);
    EXPECT_FLOAT_EQ(com.GetChild("a")->x(), 30);
    EXPECT_FLOAT_EQ(com.GetChild("b")->y(), 230);
    group->SetVisible(false);
    // internalVisible takes in the group's state, while visible, the member's own flag, stays as
    // it was.
    EXPECT_FALSE(com.GetChild("a")->internalVisible());
    EXPECT_TRUE(com.GetChild("a")->visible());
}

TEST_F(TreeTest, PackageOverridesApplyToNestedComponents) {
    GObjectPtr main = UIPackage::CreateObject("demo", "Main");
    GComponent& com = *main->asCom();
    GButton* ok = com.GetChildByPath("mergeLayer.item0.okBtn")->asButton();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->title(), "OK");
    EXPECT_EQ(ok->GetChild("title")->text(), "OK");
    GList* list = com.GetChild("list")->asList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->numItems(), 2);
    EXPECT_TRUE(list->GetChildAt(1)->asButton()->selected());
    EXPECT_EQ(com.GetChildByPath("progress.title")->text(), "100/200");
}

// A component that notes when it is advanced and may change the tree from its Advance once.
class Probe : public GComponent {
  public:
    Probe(const char* name, std::vector<std::string>& log) : log_(log) { SetName(name); }
    void Advance(float dt) override {
        // The base goes first, so any children advance before this probe's name is logged.
        GComponent::Advance(dt);
        log_.push_back(name());
        // Emptied before it is called, so it runs once. The function taken out lives on as a
        // temporary until the call returns, whatever the call does to the tree.
        if (action) std::exchange(action, nullptr)();
    }
    std::function<void()> action;

  private:
    std::vector<std::string>& log_;
};

// The walk skips hidden children and still pictures; children shown, hidden, added, removed or
// starting to tween while it runs are walked as they stand when the walk reaches their place.
TEST_F(TreeTest, TheWalkFollowsChildrenChangedWhileItRuns) {
    struct Case {
        const char* name;
        // What p0 (the first child) does in the first frame.
        std::function<void(GComponent& holder, Controller& c)> change;
        // Probes advanced in the frame of the change and in the next one, in order. The box is no
        // probe, so it does not appear.
        std::vector<std::string> first, second;
        float boxX;  // where the tweening box is after the first frame
    };
    auto child = [](GComponent& holder, const char* name) { return holder.GetChild(name); };
    // A removed p0 is still in the first log, since it writes its name before acting. p3 is shown
    // in time to be walked in the same frame because its place comes after p0.
    const Case cases[] = {
        {"nothing changes", {}, {"p0", "p2", "p4"}, {"p0", "p2", "p4"}, 0},
        {"a later child hidden",
         [&](GComponent& h, Controller&) { child(h, "p4")->SetVisible(false); },
         {"p0", "p2"},
         {"p0", "p2"},
         0},
        {"a hidden child shown",
         [&](GComponent& h, Controller&) { child(h, "p3")->SetVisible(true); },
         {"p0", "p2", "p3", "p4"},
         {"p0", "p2", "p3", "p4"},
         0},
        {"itself removed",
         [&](GComponent& h, Controller&) { h.RemoveChild(child(h, "p0")); },
         {"p0", "p2", "p4"},
         {"p2", "p4"},
         0},
        {"a later child removed",
         [&](GComponent& h, Controller&) { h.RemoveChild(child(h, "p2")); },
         {"p0", "p4"},
         {"p0", "p4"},
         0},
        {"the box starts to tween",
         [&](GComponent&, Controller& c) { c.SetSelectedPage("b"); },
         {"p0", "p2", "p4"},
         {"p0", "p2", "p4"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        auto holder = std::make_shared<GComponent>();
        Controller& controller = holder->AddController("c", {"a", "b"});
        auto p0 = std::make_shared<Probe>("p0", log);
        auto box = Box("box");
        auto p2 = std::make_shared<Probe>("p2", log);
        auto p3 = std::make_shared<Probe>("p3", log);
        auto p4 = std::make_shared<Probe>("p4", log);
        p3->SetVisible(false);
        for (const GObjectPtr& o : std::vector<GObjectPtr>{p0, box, p2, p3, p4})
            holder->AddChild(o);
        box->EnsureGear(GObject::GearXY, controller).Setup(TweenedXGear("c", "b", 60));
        root_->AddChild(holder);
        Frames(1);  // the walk list is made
        log.clear();
        // The captured references stay valid because the action runs in the Frames call below. An
        // empty change is skipped, as calling an empty std::function throws.
        if (c.change) p0->action = [&] { c.change(*holder, controller); };
        Frames(1);
        EXPECT_EQ(log, c.first);
        // The tween covers 60 pixels in 1 s, so one frame of 1/60 s gives 1. The box comes after
        // p0, so it already moves in the frame that starts the tween.
        EXPECT_NEAR(box->x(), c.boxX, 0.01);
        log.clear();
        Frames(1);
        EXPECT_EQ(log, c.second);
        // Without this the stage would keep walking these probes in the next round, and they would
        // write to a log that no longer exists.
        root_->RemoveChild(holder.get());
    }
}

}  // namespace
}  // namespace Mewvale::Testing
