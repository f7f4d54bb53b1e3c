/*
 * Checks the conversion of points and rectangles between an object's own space, the stage and
 * another object's space. A table covers position, scale, rotation and pivot under a scaled
 * parent, in both directions. Further tests cover siblings, a scrolled container and a scale of
 * zero, which has no inverse.
 */
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/PackageItem.h"
#include "platform/toolkit/ScrollPane.h"
#include "platform/toolkit/UITypes.h"

namespace Mewvale::Testing {
namespace {

using namespace Toolkit;

using GeometryTest = ToolkitTest;

// One object and one point given in both spaces, so a row serves both directions. The pivot is a
// fraction of the size: 0.5 of 50 x 40 is (25, 20). With anchor set, x and y place the pivot
// instead of the top-left corner.
struct Case {
    const char* what;
    float x, y, w, h, pivotX, pivotY;
    bool anchor;
    float scaleX, scaleY, rotation;
    Platform::Vec2 local;
    Platform::Vec2 global;
};

// The object sits in a parent at (100, 200) with scale 2.
const Case kCases[] = {
    {"plain", 10, 20, 50, 40, 0, 0, false, 1, 1, 0, {0, 0}, {120, 240}},
    {"plain far corner", 10, 20, 50, 40, 0, 0, false, 1, 1, 0, {50, 40}, {220, 320}},
    {"scaled around top-left", 10, 20, 50, 40, 0, 0, false, 2, 3, 0, {5, 5}, {140, 270}},
    {"scaled around centre", 10, 20, 50, 40, 0.5f, 0.5f, false, 2, 2, 0, {25, 20}, {170, 280}},
    {"scaled around centre, corner", 10, 20, 50, 40, 0.5f, 0.5f, false, 2, 2, 0, {0, 0}, {70, 200}},
    {"rotated 90 around top-left", 10, 20, 50, 40, 0, 0, false, 1, 1, 90, {10, 0}, {120, 260}},
    {"rotated 90 around centre", 10, 20, 50, 40, 0.5f, 0.5f, false, 1, 1, 90, {0, 0}, {210, 230}},
    {"anchor: position is the pivot",
     10,
     20,
     50,
     40,
     0.5f,
     0.5f,
     true,
     1,
     1,
     0,
     {25, 20},
     {120, 240}},
    {"anchor, rotated 180", 10, 20, 50, 40, 0.5f, 0.5f, true, 1, 1, 180, {0, 0}, {170, 280}},
    {"anchor, flipped by scale", 10, 20, 50, 40, 1, 0, true, -1, 1, 0, {0, 0}, {220, 240}},
};

// Example "scaled around centre, corner": the pivot sits at 10 + 25 = 35 and the corner 25 left of
// it, doubled to 50, so x is -15 in the parent and 100 + 2 * -15 = 70 on stage. Rotation turns
// clockwise with y down, (x, y) to (-y, x): in "rotated 90 around centre" the offset (-25, -20)
// becomes (20, -25).
TEST_F(GeometryTest, ConvertsPointsBetweenSpaces) {
    auto parent = std::make_shared<GComponent>();
    parent->SetXY(100, 200);
    parent->SetScale(2, 2);
    root_->AddChild(parent);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        auto object = std::make_shared<GGraph>();
        object->SetSize(c.w, c.h);
        object->SetXY(c.x, c.y);
        object->SetPivot(c.pivotX, c.pivotY, c.anchor);
        object->SetScale(c.scaleX, c.scaleY);
        object->SetRotation(c.rotation);
        parent->AddChild(object);
        const Platform::Vec2 g = object->LocalToGlobal(c.local);
        EXPECT_NEAR(g.x, c.global.x, 1e-3);
        EXPECT_NEAR(g.y, c.global.y, 1e-3);
        const Platform::Vec2 back = object->GlobalToLocal(c.global);
        EXPECT_NEAR(back.x, c.local.x, 1e-3);
        EXPECT_NEAR(back.y, c.local.y, 1e-3);
        // Leaves the shared parent empty for the next row.
        parent->RemoveChild(object.get());
    }
}

TEST_F(GeometryTest, TransformsBetweenSiblingsAndThroughScrolling) {
    auto a = std::make_shared<GGraph>();
    a->SetSize(10, 10);
    a->SetXY(50, 60);
    auto b = std::make_shared<GComponent>();
    b->SetXY(200, 100);
    b->SetRotation(90);
    root_->AddChild(a);
    root_->AddChild(b);
    // (50, 60) on stage is (-40, 150) in b's rotated space.
    const Platform::Vec2 p = a->TransformPoint({0, 0}, b.get());
    // From b's origin the point is 50 - 200 = -150 and 60 - 100 = -40 away; undoing the turn maps
    // (x, y) to (y, -x), which gives (-40, 150).
    EXPECT_NEAR(p.x, -40, 1e-3);
    EXPECT_NEAR(p.y, 150, 1e-3);
    const Platform::FRect r = a->TransformRect({0, 0, 10, 10}, b.get());
    EXPECT_NEAR(r.x, -40, 1e-3);
    // The result is the box around the turned corners. The top-right corner (60, 60) maps to (-40,
    // 140), so the top edge is 140 although the rectangle's own origin maps to 150.
    EXPECT_NEAR(r.y, 140, 1e-3);
    EXPECT_NEAR(r.w, 10, 1e-3);

    auto scrolled = std::make_shared<GComponent>();
    scrolled->SetSize(100, 100);
    ScrollData scroll;
    scroll.direction = ScrollDirection::Vertical;
    scrolled->SetupScroll(scroll);
    auto inner = std::make_shared<GGraph>();
    inner->SetSize(100, 500);
    scrolled->AddChild(inner);
    root_->AddChild(scrolled);
    // Brings the content size up to date before scrolling: 500 high in a view of 100 leaves room
    // for the 120 set next. Point 130 then shows at 130 - 120 = 10.
    scrolled->EnsureBoundsCorrect();
    scrolled->scrollPane()->SetPosY(120);
    EXPECT_NEAR(inner->LocalToGlobal({0, 130}).y, 10, 1e-3);
}

TEST_F(GeometryTest, ZeroScaleMapsNothingBack) {
    auto object = std::make_shared<GGraph>();
    object->SetSize(10, 10);
    object->SetScale(0, 0);
    root_->AddChild(object);
    EXPECT_EQ(root_->ObjectUnderPoint({0, 0}), nullptr);
    const Platform::Vec2 p = object->GlobalToLocal({5, 5});
    // No particular point is asked for, only that dividing by the zero scale doesn't yield
    // infinity or NaN.
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
}  // namespace Mewvale::Testing
