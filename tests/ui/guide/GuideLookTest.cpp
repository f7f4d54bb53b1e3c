#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "features/achievements/AchievementDialog.h"
#include "framework/SDialogManager.h"
#include "platform/toolkit/GList.h"
#include "ui/CdCatBtn.h"
#include "ui/MainSceneTestWorld.h"
#include "ui/QuickBuyBtn.h"
#include "ui/dialogs/UnlockCatDialog.h"
#include "ui/guide/GuideDialog.h"
#include "ui/guide/GuideLook.h"

namespace {

using Dialogs::GuideDialog;
using Master::SDialogManager;
using Mewvale::Testing::MainSceneTestWorld;
namespace GuideLook = Mewvale::Testing::GuideLook;

struct Shape {
    float width, height;
};

// Every step of the guide over the real main screen and its dialogs, on screens of the
// design's shape, smaller, and landscape.
class GuideLookTest : public MainSceneTestWorld, public ::testing::WithParamInterface<Shape> {
  protected:
    // Opens what the step points into and returns the element it points at.
    Toolkit::GObject* PrepareStep(int step) {
        switch (step) {
            case GuideDialog::kClaimUnlockReward:
                return Open<Dialogs::UnlockCatDialog>(2).claimBtn();
            case GuideDialog::kFreeCat:
                return scene().cdCatBtn();
            case GuideDialog::kQuickBuy:
                return scene().quickBuyBtn();
            case GuideDialog::kOpenAchievements:
                return scene().achieveBtn();
            case GuideDialog::kClaimAchievement: {
                auto& achieve = Open<Dialogs::AchievementDialog>();
                Toolkit::GList* list = achieve.list();
                const int child = list->ItemIndexToChildIndex(achieve.hideFirstItem() ? 3 : 4);
                return child >= 0 ? list->GetChildAt(child)->asCom()->GetChild("claimBtn")
                                  : nullptr;
            }
            default:
                return nullptr;
        }
    }
    void CloseAll() {
        RunSeconds(0.1);
        if (auto* g = SDialogManager::instance().GetDialog<GuideDialog>()) g->Close();
        if (auto* d = SDialogManager::instance().GetDialog<Dialogs::UnlockCatDialog>()) d->Close();
        if (auto* d = SDialogManager::instance().GetDialog<Dialogs::AchievementDialog>())
            d->Close();
        RunSeconds(0.5);
    }
};

TEST_P(GuideLookTest, EveryStepKeepsItsFingerOnTheScreenAndPointsItsTipAtTheElement) {
    const Shape shape = GetParam();
    stage_->SetScreenSize(shape.width, shape.height);
    const Platform::FRect screen{0, 0, shape.width, shape.height};
    SetBoard({1, 1, 0, 0, 0, 0});
    OpenScene();

    for (int step = GuideDialog::kFirstMerge; step <= GuideDialog::kClosingMessage; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        Toolkit::GObject* target = PrepareStep(step);
        std::shared_ptr<GuideDialog> g = SDialogManager::instance().OpenDialog<GuideDialog>(step);
        RunSeconds(GuideDialog::kStepDelay + GuideDialog::kTipDelay + GuideDialog::kTipFade + 0.05);
        ASSERT_TRUE(g->isOpen());
        ASSERT_EQ(g->guideId(), step);

        if (step == GuideDialog::kClosingMessage) {
            EXPECT_FALSE(g->finger()->visible());
            EXPECT_FALSE(g->tips()->GetChild("tailDown")->visible()) << "it points at nothing";
            EXPECT_FALSE(g->tips()->GetChild("tailUp")->visible());
            EXPECT_TRUE(GuideLook::Inside(GuideLook::StageRect(*g->tips()), screen));
            CloseAll();
            continue;
        }
        // The first merge points at the frame over both kittens, the others at their element.
        const Platform::FRect frame = GuideLook::StageRect(*g->maskSprite());
        const Platform::FRect element =
            step == GuideDialog::kFirstMerge ? frame : GuideLook::StageRect(*target);
        // The finger points into the frame, unless the element is not on the screen at all
        // (a dialog taller than a landscape screen): it never leaves the screen for it.
        const bool onScreen = GuideLook::Inside(element, screen);
        if (step == GuideDialog::kFirstMerge)
            GuideLook::ExpectFingerTipOn(*g, GuideLook::StageRect(Node(0)));
        // The first merge's finger glides to the second kitten and back: sampled on its way.
        const int samples = step == GuideDialog::kFirstMerge ? 16 : 1;
        for (int i = 0; i < samples; ++i) {
            GuideLook::ExpectFingerInside(*g, screen);
            if (onScreen) GuideLook::ExpectFingerTipOn(*g, frame);
            RunSeconds(0.1);
        }
        if (g->tips()->visible()) {
            EXPECT_TRUE(GuideLook::Inside(GuideLook::StageRect(*g->tips()), screen));
            GuideLook::ExpectTailAt(*g, element);
        } else {
            EXPECT_TRUE(step == GuideDialog::kClaimUnlockReward ||
                        step == GuideDialog::kClaimAchievement)
                << "only the claim steps go without a tip";
        }
        CloseAll();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, GuideLookTest,
                         ::testing::Values(Shape{720, 1280}, Shape{540, 960}, Shape{1280, 800}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace
