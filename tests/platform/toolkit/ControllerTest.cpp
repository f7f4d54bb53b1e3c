/*
 * Checks how switching a controller's page changes the objects tied to it: visibility, position,
 * alpha, rotation and text. Most tests use a panel built from the demo package, whose controller
 * starts on page "off"; the last builds its own objects and gear in code. Page changes take effect
 * at once, except for a tweened gear, which needs frames to pass.
 */
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/Gear.h"
#include "platform/toolkit/PackageItem.h"
#include "platform/toolkit/UIPackage.h"

namespace Mewvale::Testing {
namespace {

using namespace Toolkit;

// panel_ holds the panel; the raw pointers lead into it and are valid only as long as it is. The
// base SetUp runs first, before the package is asked for an object.
class ControllerTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        panel_ = UIPackage::CreateObject("demo", "Panel");
        com_ = panel_->asCom();
        state_ = com_->GetController("state");
        icon_ = com_->GetChild("icon");
        label_ = com_->GetChild("label");
    }
    GObjectPtr panel_;
    GComponent* com_ = nullptr;
    Controller* state_ = nullptr;
    GObject* icon_ = nullptr;
    GObject* label_ = nullptr;
};

TEST_F(ControllerTest, PagesDriveDisplayPositionLookAndText) {
    ASSERT_NE(state_, nullptr);
    EXPECT_EQ(state_->selectedPage(), "off");
    EXPECT_FALSE(icon_->internalVisible());
    EXPECT_FLOAT_EQ(icon_->x(), 10);
    EXPECT_EQ(label_->text(), "Hello {name=world}");

    int changes = 0;
    // The event names the component as its sender, not the controller. The count ends at 2, one
    // for the change by page name and one for the change by index.
    state_->OnChanged([&](EventContext& c) {
        ++changes;
        EXPECT_EQ(c.sender, com_);
    });
    state_->SetSelectedPage("on");
    EXPECT_TRUE(icon_->internalVisible());
    EXPECT_FLOAT_EQ(icon_->x(), 100);
    EXPECT_FLOAT_EQ(icon_->y(), 50);
    EXPECT_FLOAT_EQ(icon_->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(icon_->rotation(), 90);
    EXPECT_EQ(label_->text(), "Switched on");
    EXPECT_EQ(state_->previousPage(), "off");

    state_->SetSelectedIndex(0);
    EXPECT_FALSE(icon_->internalVisible());
    EXPECT_FLOAT_EQ(icon_->x(), 10);
    EXPECT_FLOAT_EQ(icon_->alpha(), 1);
    EXPECT_EQ(label_->text(), "Hello {name=world}");
    EXPECT_EQ(changes, 2);
}

TEST_F(ControllerTest, SameOrUnknownPageChangesNothing) {
    int changes = 0;
    state_->OnChanged([&](EventContext&) { ++changes; });
    state_->SetSelectedPage("off");
    EXPECT_FALSE(state_->SetSelectedPage("missing"));
    // Index 7 lies past the last page; it is ignored and not clamped, as the index stays 0.
    state_->SetSelectedIndex(7);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(state_->selectedIndex(), 0);
    EXPECT_FALSE(Warnings().empty());
}

TEST_F(ControllerTest, CodeThatMovesAnObjectUpdatesTheCurrentPage) {
    state_->SetSelectedPage("on");
    // Stored for page "on", in place of its 100, 50; the position of page "off" stays 10.
    // Returning to "on" therefore brings back 150, 60.
    icon_->SetXY(150, 60);
    state_->SetSelectedPage("off");
    EXPECT_FLOAT_EQ(icon_->x(), 10);
    state_->SetSelectedPage("on");
    EXPECT_FLOAT_EQ(icon_->x(), 150);
    EXPECT_FLOAT_EQ(icon_->y(), 60);
}

TEST_F(ControllerTest, TweenedGearMovesOverTime) {
    auto box = std::make_shared<GGraph>();
    auto holder = std::make_shared<GComponent>();
    Controller& c = holder->AddController("c", {"a", "b"});
    holder->AddChild(box);
    root_->AddChild(holder);
    box->EnsureGear(GObject::GearXY, c).Setup(TweenedXGear("c", "b", 100));
    c.SetSelectedPage("b");
    // Selecting the page only starts the tween; the box hasn't moved before the first frame.
    EXPECT_FLOAT_EQ(box->x(), 0);
    // 30 frames of 1/60 s are half a second and bring the box half way to 100. The 40 frames after
    // that pass the end of the tween, and x must stop at exactly 100.
    Frames(30, 1.0f / 60);
    EXPECT_NEAR(box->x(), 50, 0.5);
    Frames(40, 1.0f / 60);
    EXPECT_FLOAT_EQ(box->x(), 100);
}

}  // namespace
}  // namespace Mewvale::Testing
