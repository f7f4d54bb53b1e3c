/*
 * Checks the geometry and click helpers for toolkit objects: finding and setting an object's
 * centre in its parent, converting a point between two objects, and limiting how often a click
 * counts.
 */
#include <gtest/gtest.h>

#include "framework/SUIExtend.h"
#include "framework/UiTestWorld.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GRoot.h"

namespace Mewvale::Testing {
namespace {

using Master::SUIExtend;

using SUIExtendTest = UiTestWorld;

TEST_F(SUIExtendTest, LocalCentreAccountsForPivotAndScale) {
    struct Case {
        float pivot;
        bool anchor;
        float scale;
        Platform::Vec2 centre;
    };
    // The object is 100 by 50 at (10, 20). With pivot 0 and scale 2 the centre is 10 + 100 = 110
    // and 20 + 50 = 70. A middle pivot keeps the centre at (60, 45) under scaling. When the pivot
    // is also the anchor, the position is the pivot point itself, so the centre is (10, 20).
    const Case cases[] = {
        {0, false, 1, {60, 45}},   {0, false, 2, {110, 70}}, {0.5f, false, 2, {60, 45}},
        {0.5f, true, 2, {10, 20}}, {0, true, 1, {60, 45}},
    };
    for (const auto& c : cases) {
        auto obj = std::make_shared<Toolkit::GGraph>();
        obj->SetSize(100, 50);
        obj->SetXY(10, 20);
        obj->SetPivot(c.pivot, c.pivot, c.anchor);
        obj->SetScale(c.scale, c.scale);
        Platform::Vec2 centre = SUIExtend::GetLocalCenterXY(*obj);
        EXPECT_FLOAT_EQ(centre.x, c.centre.x) << c.pivot << c.anchor << c.scale;
        EXPECT_FLOAT_EQ(centre.y, c.centre.y) << c.pivot << c.anchor << c.scale;
        SUIExtend::SetLocalCenterXY(*obj, {300, 400});
        EXPECT_FLOAT_EQ(SUIExtend::GetLocalCenterXY(*obj).x, 300);
        EXPECT_FLOAT_EQ(SUIExtend::GetLocalCenterXY(*obj).y, 400);
    }
}

TEST_F(SUIExtendTest, ConvertToTargetGivesAPointOfOneObjectInAnother) {
    auto a = std::make_shared<Toolkit::GComponent>();
    a->SetXY(100, 200);
    a->SetSize(50, 40);
    auto b = std::make_shared<Toolkit::GComponent>();
    b->SetXY(30, 20);
    stage_->AddChild(a);
    stage_->AddChild(b);
    // The middle of a is (100 + 25, 200 + 20) = (125, 220) on the stage. Taking away b's position
    // (30, 20) leaves (95, 200).
    Platform::Vec2 p = SUIExtend::ConvertToTargetXY(*a, *b, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(p.x, 95);
    EXPECT_FLOAT_EQ(p.y, 200);
}

TEST_F(SUIExtendTest, SharedDebouncedClickCountsOncePerInterval) {
    auto btn = std::make_shared<Toolkit::GGraph>();
    stage_->AddChild(btn);
    int clicks = 0;
    EXPECT_EQ(SUIExtend::AddButtonClick(
                  btn.get(), [&] { ++clicks; }, 1.0f),
              btn.get());
    btn->DispatchEvent(Toolkit::EventType::Click);
    // The second click comes within the 1 s interval and is dropped. After the interval has
    // passed, a click counts again.
    btn->DispatchEvent(Toolkit::EventType::Click);
    EXPECT_EQ(clicks, 1);
    RunSeconds(1.0);
    btn->DispatchEvent(Toolkit::EventType::Click);
    EXPECT_EQ(clicks, 2);
    // A null button is accepted and simply returned.
    EXPECT_EQ(SUIExtend::AddButtonClick(nullptr, [] {}), nullptr);
}

}  // namespace
}  // namespace Mewvale::Testing
