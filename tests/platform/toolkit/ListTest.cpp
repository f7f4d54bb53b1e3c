/*
 * Checks lists end to end: where items are placed, how they are rendered, selected and pooled, and
 * how touches and the mouse wheel scroll them. The tests build lists of demo items on the shared
 * root, send touches or wheel notches in stage coordinates, let frames pass and read the scroll
 * position. Expected numbers follow from the 200 x 60 items, the gaps and the 300 x 400 view, so
 * changing one of those sizes changes most of them. Scrolling that glides or springs back is
 * checked only after enough frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "ToolkitFixture.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/PackageItem.h"
#include "platform/toolkit/ScrollPane.h"

namespace Mewvale::Testing {
namespace {

using namespace Toolkit;

// Lists made by MakeList all start at the same place on the root, one over the other. That is
// harmless for layout checks, but a test that points at one of several lists has to move them
// apart.
class ListTest : public ToolkitTest {
  protected:
    // A list of demo items (200 x 60) at (100, 100), 300 x 400.
    std::shared_ptr<GList> MakeList(ListLayout layout, bool scroll = true) {
        auto list = std::make_shared<GList>();
        list->SetXY(100, 100);
        list->SetSize(300, 400);
        list->SetDefaultItem("ui://demo/Item");
        list->SetLayout(layout);
        // Items keep their own 200 x 60, which the positions expected in the tests are computed
        // from.
        list->SetAutoResizeItem(false);
        if (scroll) {
            ScrollData data;
            data.direction = ScrollDirection::Vertical;
            list->SetupScroll(data);
        }
        root_->AddChild(list);
        return list;
    }
    static std::vector<Platform::Vec2> Positions(const GList& list) {
        std::vector<Platform::Vec2> out;
        for (const auto& c : list.children())
            out.push_back(c->xy());
        return out;
    }
};

// Compares floats exactly, which works because the expected positions are whole numbers.
MATCHER_P2(At, x, y, "") {
    return arg.x == x && arg.y == y;
}

TEST_F(ListTest, LaysOutColumnsRowsAndFlowsWithGaps) {
    using ::testing::ElementsAre;
    auto column = MakeList(ListLayout::SingleColumn);
    column->SetLineGap(10);
    column->SetNumItems(3);
    column->EnsureBoundsCorrect();
    // 60 for the item and 10 for the gap make 70 a line. The content ends with the last item,
    // without a gap after it: 3 * 60 + 2 * 10 = 200.
    EXPECT_THAT(Positions(*column), ElementsAre(At(0, 0), At(0, 70), At(0, 140)));
    EXPECT_FLOAT_EQ(column->scrollPane()->contentHeight(), 200);

    auto flow = MakeList(ListLayout::FlowHorizontal);
    flow->SetColumnGap(20);
    flow->SetLineGap(5);
    flow->SetSize(450, 400);  // two 200-wide items and a gap fit, a third does not
    flow->SetNumItems(3);
    flow->EnsureBoundsCorrect();
    // The third item opens a second line at 60 + 5 = 65.
    EXPECT_THAT(Positions(*flow), ElementsAre(At(0, 0), At(220, 0), At(0, 65)));

    // A column count overrides what the width would hold: one item a line, though two still fit.
    flow->SetColumnCount(1);
    flow->EnsureBoundsCorrect();
    EXPECT_THAT(Positions(*flow), ElementsAre(At(0, 0), At(0, 65), At(0, 130)));

    auto row = MakeList(ListLayout::SingleRow, false);
    row->SetColumnGap(4);
    row->SetNumItems(2);
    row->EnsureBoundsCorrect();
    EXPECT_THAT(Positions(*row), ElementsAre(At(0, 0), At(204, 0)));

    auto vertical = MakeList(ListLayout::FlowVertical, false);
    vertical->SetSize(300, 130);  // two 60-high rows
    vertical->SetLineGap(10);
    vertical->SetNumItems(3);
    vertical->EnsureBoundsCorrect();
    // 60 + 10 + 60 is exactly 130, so an exact fit still counts as fitting. The third item starts
    // the next column at x = 200, as no column gap is set.
    EXPECT_THAT(Positions(*vertical), ElementsAre(At(0, 0), At(0, 70), At(200, 0)));
}

TEST_F(ListTest, ItemRendererAndClickSelection) {
    auto list = MakeList(ListLayout::SingleColumn);
    // Set before the items are made, so that it is there to fill them in.
    list->SetItemRenderer([](int i, GObject& item) { item.SetText("item " + std::to_string(i)); });
    list->SetNumItems(4);
    EXPECT_EQ(list->GetChildAt(2)->text(), "item 2");
    GObject* clicked = nullptr;
    list->On(EventType::ClickItem, [&](EventContext& c) { clicked = c.data; });
    root_->Update(0);
    Tap({150, 100 + 60 + 10});  // the second item
    // The tap at y = 170 is 70 below the list's top, 10 into the second item. The event carries
    // the item object itself as its data.
    EXPECT_EQ(clicked, list->GetChildAt(1));
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_TRUE(list->GetChildAt(1)->asButton()->selected());
    Tap({150, 105});
    EXPECT_EQ(list->selectedIndex(), 0);
    // Selection is single: choosing the first item has cleared the second.
    EXPECT_FALSE(list->GetChildAt(1)->asButton()->selected());
    // Shrinking goes to the pool and growing takes from it.
    GObject* third = list->GetChildAt(2);
    // Two of the four items leave the list but stay alive in the pool, so the pointer to the third
    // remains valid. Which of the two comes out first isn't fixed, so both places are accepted
    // below.
    list->SetNumItems(2);
    EXPECT_EQ(list->poolSize(), 2);
    list->SetNumItems(4);
    EXPECT_EQ(list->poolSize(), 0);
    EXPECT_TRUE(list->GetChildAt(2) == third || list->GetChildAt(3) == third);
}

TEST_F(ListTest, DragScrollsWithoutClickingAndClampsWithoutBounce) {
    auto list = MakeList(ListLayout::SingleColumn);
    list->SetNumItems(20);  // 1200 high in a 400 view
    list->scrollPane()->SetBounce(false);
    int clicks = 0;
    list->On(EventType::ClickItem, [&](EventContext&) { ++clicks; });
    root_->Update(0);
    // 200 px in 10 steps of 20. The first step isn't scrolled, which leaves 180.
    Drag(0, {150, 450}, {150, 250}, 10, 0.5f);
    EXPECT_EQ(clicks, 0);
    // The first step only decides that this is a drag.
    EXPECT_NEAR(list->scrollPane()->posY(), 180, 1);
    // Pulls back 280 px, more than the 180 scrolled so far. Without bounce the list stops at 0,
    // and the frames after it must not move it either.
    Drag(0, {150, 200}, {150, 480}, 10, 0.5f);
    EXPECT_FLOAT_EQ(list->scrollPane()->posY(), 0);
    Frames(120);
    EXPECT_FLOAT_EQ(list->scrollPane()->posY(), 0);
}

TEST_F(ListTest, InertiaCarriesOnThenSettlesInBounds) {
    auto list = MakeList(ListLayout::SingleColumn);
    list->SetNumItems(20);
    root_->Update(0);
    int ends = 0;
    list->On(EventType::ScrollEnd, [&](EventContext&) { ++ends; });
    Drag(0, {150, 480}, {150, 300}, 6, 0.1f);  // a quick flick
    const float released = list->scrollPane()->posY();
    EXPECT_TRUE(list->scrollPane()->moving());
    Frames(5);
    // The finger is already up, so any further movement comes from the speed of the flick.
    EXPECT_GT(list->scrollPane()->posY(), released);
    Frames(600);
    EXPECT_FALSE(list->scrollPane()->moving());
    EXPECT_GE(list->scrollPane()->posY(), 0);
    EXPECT_LE(list->scrollPane()->posY(), list->scrollPane()->maxY());
    // One end for the whole movement, drag and glide together.
    EXPECT_EQ(ends, 1);

    // Pulled past the top it follows at half speed, then springs back.
    list->scrollPane()->SetPosY(0);
    root_->TouchBegin(1, {150, 150});
    root_->TouchMove(1, {150, 170});
    // The move by 20 before this one made it a drag; this one pulls 80 px further down, and half
    // of that is -40.
    root_->TouchMove(1, {150, 250});
    EXPECT_NEAR(list->scrollPane()->posY(), -40, 1e-3);
    // Half a second passes with the finger resting, before it is lifted.
    root_->Update(0.5f);
    root_->TouchEnd(1, {150, 250});
    Frames(60);
    EXPECT_FLOAT_EQ(list->scrollPane()->posY(), 0);
}

TEST_F(ListTest, VirtualListKeepsOnlyVisibleItemsAndReusesThem) {
    auto list = MakeList(ListLayout::SingleColumn);
    list->SetLineGap(10);
    // Called before the count is set, so that asking for 100 items doesn't make 100 objects.
    list->SetVirtual();
    std::vector<int> rendered;
    list->SetItemRenderer([&](int i, GObject& item) {
        rendered.push_back(i);
        item.SetText(std::to_string(i));
    });
    list->SetNumItems(100);
    // 400 view / 70 per item: items 0..5 show (the sixth partly).
    EXPECT_EQ(list->numChildren(), 6);
    EXPECT_EQ(list->numItems(), 100);
    // The height covers the full count, not just the six objects that exist.
    EXPECT_FLOAT_EQ(list->scrollPane()->contentHeight(), 100 * 70 - 10);
    // The objects made for the first view. After scrolling, the children must come from this set,
    // which shows that they are reused and not made anew.
    std::set<GObject*> made;
    for (const auto& c : list->children())
        made.insert(c.get());

    rendered.clear();
    // 700 / 70 puts item 10 at the top. No item of the first view is still visible, so all six
    // objects are rendered again.
    list->scrollPane()->SetPosY(700);  // items 10..15
    EXPECT_EQ(list->ChildIndexToItemIndex(0), 10);
    EXPECT_EQ(list->numChildren(), 6);
    for (const auto& c : list->children())
        EXPECT_TRUE(made.contains(c.get()));
    EXPECT_EQ(rendered.size(), 6u);
    // Children keep their position in the whole content; it is the scroll position that brings
    // them into view.
    EXPECT_FLOAT_EQ(list->GetChildAt(0)->y(), 700);

    rendered.clear();
    list->scrollPane()->SetPosY(770);  // one line further: one item re-rendered
    // Items 11 to 16 show now. 11 to 15 were there already and keep their objects; only 16 is new.
    EXPECT_EQ(rendered, std::vector<int>{16});

    list->ScrollToView(50);
    // Scrolls just far enough to show item 50 at the bottom of the view: it ends at 3560, less the
    // 400 of the view.
    EXPECT_FLOAT_EQ(list->scrollPane()->posY(), 50 * 70 + 60 - 400);
    EXPECT_GE(list->ItemIndexToChildIndex(50), 0);
    list->SetNumItems(3);
    EXPECT_EQ(list->numChildren(), 3);
    // Three items are 200 high and fit the view, so the old position is no longer possible and
    // goes back to 0.
    EXPECT_FLOAT_EQ(list->scrollPane()->posY(), 0);
}

// A notch of the mouse wheel glides the list by kWheelStep; notches turned while it glides
// add up; the list stops at its ends.
TEST_F(ListTest, WheelGlidesANotchAtATimeAndStopsAtTheEnds) {
    auto list = MakeList(ListLayout::SingleColumn);
    list->SetNumItems(20);  // 1200 high in a 400 view: 800 to scroll
    root_->Update(0);
    ScrollPane& pane = *list->scrollPane();
    int ends = 0;
    list->On(EventType::ScrollEnd, [&](EventContext&) { ++ends; });
    const Platform::Vec2 over{150, 300};

    root_->MouseWheel(over, {0, 1});
    Frames(1);
    EXPECT_GT(pane.posY(), 0);
    // After one frame the list is on its way but not there: the wheel glides rather than jumps.
    EXPECT_LT(pane.posY(), ScrollPane::kWheelStep);
    Frames(30);
    EXPECT_FLOAT_EQ(pane.posY(), ScrollPane::kWheelStep);
    EXPECT_EQ(ends, 1);

    root_->MouseWheel(over, {0, 1});
    Frames(2);
    // Turned two frames into the glide before it. The half notch adds to the target and not to the
    // place reached: 1 + 1 + 0.5 notches make 2.5 steps.
    root_->MouseWheel(over, {0, 0.5f});
    Frames(30);
    EXPECT_FLOAT_EQ(pane.posY(), 2.5f * ScrollPane::kWheelStep);

    // Tracks the extremes frame by frame, because an overshoot that springs back wouldn't show in
    // the final position.
    float lowest = pane.posY(), highest = pane.posY();
    auto spin = [&](Platform::Vec2 notches) {
        root_->MouseWheel(over, notches);
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            lowest = std::min(lowest, pane.posY());
            highest = std::max(highest, pane.posY());
        }
    };
    // More than the list has left, in both directions. It has to stop exactly at 800 and at 0,
    // although bounce wasn't switched off here.
    spin({0, 20});
    EXPECT_FLOAT_EQ(pane.posY(), 800);
    spin({0, -20});
    EXPECT_FLOAT_EQ(pane.posY(), 0);
    EXPECT_FLOAT_EQ(lowest, 0);
    EXPECT_FLOAT_EQ(highest, 800);

    // A list that scrolls sideways takes the plain wheel sideways.
    auto row = std::make_shared<GList>();
    row->SetSize(300, 60);
    row->SetDefaultItem("ui://demo/Item");
    row->SetLayout(ListLayout::SingleRow);
    row->SetAutoResizeItem(false);
    ScrollData sideways;
    sideways.direction = ScrollDirection::Horizontal;
    row->SetupScroll(sideways);
    // Five items of 200 are 1000 wide in a view of 300, enough for one step of the wheel.
    row->SetNumItems(5);
    // Below the first list, which ends at y = 500, so the pointer at y = 620 is over the row
    // alone.
    row->SetXY(100, 600);
    root_->AddChild(row);
    root_->Update(0);
    root_->MouseWheel({150, 620}, {0, 1});
    Frames(30);
    EXPECT_FLOAT_EQ(row->scrollPane()->posX(), ScrollPane::kWheelStep);
    EXPECT_FLOAT_EQ(row->scrollPane()->posY(), 0);
}

// The wheel turns the list under the pointer, not one beside it or covered by something
// else, nor one held still; a list at its end leaves the wheel to the pane around it.
TEST_F(ListTest, WheelTurnsOnlyTheListUnderThePointer) {
    auto left = MakeList(ListLayout::SingleColumn);
    auto right = MakeList(ListLayout::SingleColumn);
    // Now covers x 400 to 700, clear of the left list's 100 to 400; the pointer at 550 is over
    // this one, at 150 over the other.
    right->SetXY(400, 100);
    left->SetNumItems(20);
    right->SetNumItems(20);
    root_->Update(0);
    // One turn and enough frames for the glide to end, so that the position read afterwards is the
    // final one.
    auto turn = [&](Platform::Vec2 at, float notches) {
        root_->MouseWheel(at, {0, notches});
        Frames(30);
    };

    turn({550, 300}, 1);
    EXPECT_FLOAT_EQ(left->scrollPane()->posY(), 0);
    EXPECT_FLOAT_EQ(right->scrollPane()->posY(), ScrollPane::kWheelStep);
    turn({50, 50}, 1);  // over nothing
    EXPECT_FLOAT_EQ(left->scrollPane()->posY(), 0);
    EXPECT_FLOAT_EQ(right->scrollPane()->posY(), ScrollPane::kWheelStep);

    // Held still (as while the guide points into it).
    right->scrollPane()->SetTouchEffect(false);
    turn({550, 300}, 1);
    EXPECT_FLOAT_EQ(right->scrollPane()->posY(), ScrollPane::kWheelStep);
    // Switched back on, so that the later turns meet a list that scrolls.
    right->scrollPane()->SetTouchEffect(true);

    // A window over the left list takes the wheel.
    auto cover = std::make_shared<GGraph>();
    // Has exactly the list's size and place. It blocks the wheel although it is half transparent
    // and can't scroll itself.
    cover->DrawRect(300, 400, 0, {}, {0, 0, 0, 128});
    cover->SetXY(100, 100);
    root_->AddChild(cover);
    turn({150, 300}, 1);
    EXPECT_FLOAT_EQ(left->scrollPane()->posY(), 0);
    cover->RemoveFromParent();

    // A list inside a scrolling panel: the list first, the panel once the list is at its end.
    auto panel = std::make_shared<GComponent>();
    panel->SetSize(300, 400);
    panel->SetOpaque(true);
    ScrollData vertical;
    vertical.direction = ScrollDirection::Vertical;
    panel->SetupScroll(vertical);
    auto filler = std::make_shared<GGraph>();
    filler->DrawRect(300, 800, 0, {}, {200, 200, 200, 255});
    // Leaves the panel's top 200 for the list. The filler ends at 1000, so the panel has 600 to
    // scroll in its view of 400.
    filler->SetXY(0, 200);
    panel->AddChild(filler);
    left->RemoveFromParent();
    left->SetXY(0, 0);
    left->SetSize(300, 200);  // 1000 to scroll
    panel->AddChild(left);
    panel->SetXY(100, 100);
    root_->AddChild(panel);
    root_->Update(0);
    turn({150, 150}, 1);
    EXPECT_FLOAT_EQ(left->scrollPane()->posY(), ScrollPane::kWheelStep);
    EXPECT_FLOAT_EQ(panel->scrollPane()->posY(), 0);
    // The list takes the whole turn and stops at its end; what it can't use is not passed on to
    // the panel.
    turn({150, 150}, 20);
    EXPECT_FLOAT_EQ(left->scrollPane()->posY(), 1000);
    EXPECT_FLOAT_EQ(panel->scrollPane()->posY(), 0);
    // The list is at its end before this notch starts, so the notch goes to the panel.
    turn({150, 150}, 1);
    EXPECT_FLOAT_EQ(left->scrollPane()->posY(), 1000);
    EXPECT_FLOAT_EQ(panel->scrollPane()->posY(), ScrollPane::kWheelStep);
}

}  // namespace
}  // namespace Mewvale::Testing
