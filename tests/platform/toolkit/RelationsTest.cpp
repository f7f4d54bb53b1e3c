/*
 * Checks how a child moves or stretches when its parent is resized. A table covers the relation
 * kinds one by one on hand-built objects, then a packaged panel and an anchored child cover
 * relations read from data and positions measured from the pivot. Relations respond to a change in
 * size, so the parent gets its first size and its child before the resize under test.
 */
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/Relations.h"
#include "platform/toolkit/UIPackage.h"

namespace Mewvale::Testing {
namespace {

using namespace Toolkit;

using RelationsTest = ToolkitTest;

struct Case {
    const char* what;
    // The bool selects percent mode, where the value scales with the parent instead of shifting by
    // the difference.
    std::vector<std::pair<RelationKind, bool>> relations;
    Platform::FRect after;  // child x, y, w, h after the parent goes 200x100 -> 400x300
};

// Both sides grow by 200, so right-right gives 20 + 200 = 220 and centre 20 + 100 = 120. In
// percent the middle, 10 + 15 = 25, triples to 75, and the top lands at 75 - 15 = 60. Width then
// centre widens to 250 and keeps x at 20, because the centre moves from 45 to 145 and 145 - 125 =
// 20.
TEST_F(RelationsTest, ChildrenFollowTheirParentsSize) {
    // The child starts at (20, 10), 50 x 30.
    const Case cases[] = {
        {"left-left keeps its place", {{RelationKind::LeftLeft, false}}, {20, 10, 50, 30}},
        {"right-right keeps its distance", {{RelationKind::RightRight, false}}, {220, 10, 50, 30}},
        {"centre follows the centre", {{RelationKind::CenterCenter, false}}, {120, 10, 50, 30}},
        {"left-center moves half", {{RelationKind::LeftCenter, false}}, {120, 10, 50, 30}},
        {"width grows by the difference", {{RelationKind::Width, false}}, {20, 10, 250, 30}},
        {"width in percent keeps the ratio", {{RelationKind::Width, true}}, {20, 10, 100, 30}},
        {"left in percent keeps the ratio", {{RelationKind::LeftLeft, true}}, {40, 10, 50, 30}},
        {"right edge stretches", {{RelationKind::RightExtRight, false}}, {20, 10, 250, 30}},
        {"bottom-bottom", {{RelationKind::BottomBottom, false}}, {20, 210, 50, 30}},
        {"middle-middle in percent", {{RelationKind::MiddleMiddle, true}}, {20, 60, 50, 30}},
        {"size", {{RelationKind::Size, false}}, {20, 10, 250, 230}},
        {"width then centre",
         {{RelationKind::Width, false}, {RelationKind::CenterCenter, false}},
         {20, 10, 250, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto parent = std::make_shared<GComponent>();
        parent->SetSize(200, 100);
        auto child = std::make_shared<GGraph>();
        child->SetXY(20, 10);
        child->SetSize(50, 30);
        for (const auto& [kind, percent] : c.relations)
            child->relations().Add(kind, percent);
        // The child joins while the parent is still 200 x 100; that size is the base the next
        // resize is measured from.
        parent->AddChild(child);
        parent->SetSize(400, 300);
        EXPECT_FLOAT_EQ(child->x(), c.after.x);
        EXPECT_FLOAT_EQ(child->y(), c.after.y);
        EXPECT_FLOAT_EQ(child->width(), c.after.w);
        EXPECT_FLOAT_EQ(child->height(), c.after.h);
    }
}

TEST_F(RelationsTest, PackageChildrenFollowNestedResizes) {
    GObjectPtr panel = UIPackage::CreateObject("demo", "Panel");
    GComponent& com = *panel->asCom();
    panel->SetSize(500, 400);
    EXPECT_FLOAT_EQ(com.GetChild("bg")->width(), 500);
    EXPECT_FLOAT_EQ(com.GetChild("okBtn")->x(), 360);
    EXPECT_FLOAT_EQ(com.GetChild("okBtn")->y(), 330);
    // An anchored child keeps its pivot's distance.
    auto parent = std::make_shared<GComponent>();
    parent->SetSize(100, 100);
    auto child = std::make_shared<GGraph>();
    child->SetSize(20, 20);
    // With the last argument true, x and y give the pivot's position. At x = 90 the 20-wide child
    // spans 80 to 100, and 100 more parent width puts the pivot at 190.
    child->SetPivot(0.5f, 0.5f, true);
    child->SetXY(90, 50);
    child->relations().Add(RelationKind::RightRight);
    parent->AddChild(child);
    parent->SetSize(200, 100);
    EXPECT_FLOAT_EQ(child->x(), 190);
}

}  // namespace
}  // namespace Mewvale::Testing
