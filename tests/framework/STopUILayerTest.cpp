/*
 * Checks the shared top layer: its place above other stage children, the order of its named
 * sub-layers, its resizing with the screen and its handling of touches.
 */
#include <gtest/gtest.h>

#include "framework/STopUILayer.h"
#include "framework/UiTestWorld.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GRoot.h"

namespace Mewvale::Testing {
namespace {

using Master::STopUILayer;

using STopUILayerTest = UiTestWorld;

TEST_F(STopUILayerTest, SitsAboveLaterChildrenAndFollowsTheScreen) {
    auto& top = STopUILayer::instance();
    EXPECT_EQ(&top, &STopUILayer::instance());
    EXPECT_EQ(top.name(), "UITopLayer");
    EXPECT_EQ(top.sortingOrder(), 1000);
    auto dialog = std::make_shared<Toolkit::GComponent>();
    stage_->AddChild(dialog);
    // The dialog was added after the top layer existed, so plain insertion order would put it
    // above. The sorting order of 1000 keeps the top layer last.
    EXPECT_GT(stage_->GetChildIndex(&top), stage_->GetChildIndex(dialog.get()));

    auto* toast = top.GetLayer("toast");
    // The index operator returns the layer made by GetLayer instead of creating a second one.
    EXPECT_EQ(top["toast"], toast);
    EXPECT_EQ(toast->name(), "toast");
    stage_->SetScreenSize(800, 1500);
    EXPECT_FLOAT_EQ(top.width(), 800);
    EXPECT_FLOAT_EQ(toast->height(), 1500);
}

TEST_F(STopUILayerTest, LayerOrderDecidesWhichSubLayerIsOnTop) {
    auto& top = STopUILayer::instance();
    auto* coins = top.GetLayer("coins");
    auto* toast = top.GetLayer("toast");
    // Without an order set, the layer created later is on top. Raising "coins" to 5 then reverses
    // the two.
    EXPECT_LT(top.GetChildIndex(coins), top.GetChildIndex(toast));
    EXPECT_EQ(top.SetLayerOrder("coins", 5), coins);
    EXPECT_GT(top.GetChildIndex(coins), top.GetChildIndex(toast));
}

TEST_F(STopUILayerTest, TouchesPassThroughEmptyLayers) {
    auto below = std::make_shared<Toolkit::GGraph>();
    below->DrawRect(720, 1280, 0, {}, {0, 0, 0, 255});
    stage_->AddChild(below);
    STopUILayer::instance().GetLayer("toast");
    // The full-screen top layer and its empty sub-layer lie above this point, but the hit test
    // must return the shape beneath them.
    EXPECT_EQ(stage_->ObjectUnderPoint({100, 100}), below.get());
}

}  // namespace
}  // namespace Mewvale::Testing
