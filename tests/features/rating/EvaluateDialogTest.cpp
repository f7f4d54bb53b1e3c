#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/rating/EvaluateDialog.h"
#include "features/rating/EvaluatePresenter.h"
#include "framework/SDialogManager.h"
#include "platform/engine/RecordingUrlOpener.h"
#include "platform/toolkit/Controller.h"
#include "sdk/imp/DesktopLinks.h"
#include "ui/dialogs/DialogTestWorld.h"

namespace {

using Dialogs::EvaluateDialog;
using Mewvale::Testing::DialogTestWorld;
using Sdk::imp::DesktopLinks;

class EvaluateDialogTest : public DialogTestWorld {
  protected:
    void SetUp() override {
        DialogTestWorld::SetUp();
        Toolkit::UIPackage::AddPackage("evaluate");
        Sdk::GameSdkData data = Player::gameSdkData();
        data.openRate = true;
        Player::UpdateGameSDKData(data);
    }
    static std::string Page(Toolkit::GComponent* com, const char* controller) {
        auto* c = com ? com->GetController(controller) : nullptr;
        return c ? std::string(c->selectedPage()) : "(missing)";
    }
    static std::string StarPages(const EvaluateDialog& dialog) {
        std::string pages;
        for (int i = 0; i < EvaluateDialog::kStarCount; ++i) {
            auto* star = dialog.starNode()->GetChild("node" + std::to_string(i));
            pages += Page(star ? star->asCom() : nullptr, "c1") == "on" ? '*' : '.';
        }
        return pages;
    }
    bool Opened(const std::string& url) const {
        return HasLogLine(Platform::RecordingUrlOpener::kLogPrefix + url);
    }
    static bool Rated() { return Player::evaluate().hadFinishEvaluate(); }
};

struct StarCase {
    int stars;
    const char* shown;
    const char* state;
    const char* button;
    const char* event;
};

class EvaluateStarsTest : public EvaluateDialogTest,
                          public ::testing::WithParamInterface<StarCase> {};

// The first star tapped rates: the game is rated for good, the stars up to it light, the
// finger goes, and five stars lead to the store page while fewer lead to a feedback mail.
TEST_P(EvaluateStarsTest, TheFirstTappedStarRatesAndLeadsToItsPage) {
    const auto c = GetParam();
    auto& dialog = Open<EvaluateDialog>(1);
    EXPECT_EQ(Statics("rate_show"), std::vector<std::string>{"eb_key1,1#"});
    EXPECT_EQ(StarPages(dialog), ".....");
    EXPECT_EQ(Page(dialog.starNode(), "showFinger"), "yes");
    EXPECT_FALSE(Rated());

    TapChild(dialog, "starList.node" + std::to_string(c.stars - 1));
    EXPECT_TRUE(Rated());
    EXPECT_TRUE(dialog.hasClickStar());
    EXPECT_EQ(dialog.rateStartCount(), c.stars);
    EXPECT_EQ(Statics("rate_rate"),
              std::vector<std::string>{"eb_key1,1#eb_key2," + std::to_string(c.stars) + "#"});
    EXPECT_EQ(StarPages(dialog), c.shown);
    EXPECT_EQ(Page(dialog.starNode(), "showFinger"), "no");
    EXPECT_EQ(Page(dialog.contentPane(), "state"), c.state);

    // Only the first tap counts: the stars take no more.
    Tap(*dialog.starNode()->GetChild(c.stars == 5 ? "node0" : "node4"));
    EXPECT_EQ(dialog.rateStartCount(), c.stars);
    EXPECT_EQ(StarPages(dialog), c.shown);
    EXPECT_EQ(Statics("rate_rate").size(), 1u);

    TapChild(dialog, c.button);
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(Statics(c.event), std::vector<std::string>{"eb_key1,1#"});
    const std::string store = DesktopLinks::ProjectPageUrl();
    const std::string mail = DesktopLinks::MailUrl(DesktopLinks::ContactEmail());
    EXPECT_EQ(Opened(store), c.stars == 5);
    EXPECT_EQ(Opened(mail), c.stars != 5);
    FinishClosing();
    EXPECT_FALSE(IsOpen<EvaluateDialog>());
    EXPECT_FALSE(Player::evaluate().AllShowEvaluate(2, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Stars, EvaluateStarsTest,
    ::testing::Values(StarCase{1, "*....", "feedback", "feedbackBtn", "rate_feedback"},
                      StarCase{4, "****.", "feedback", "feedbackBtn", "rate_feedback"},
                      StarCase{5, "*****", "jumpGp", "goGpBtn", "rate_evaluation"}));

// Before a star the prompt only asks; closed then, the game is not rated and asks again at
// the next occasion. Closed after a star, the rating stands.
TEST_F(EvaluateDialogTest, ClosingReportsWhetherAStarWasGiven) {
    auto& first = Open<EvaluateDialog>(2);
    EXPECT_EQ(Page(first.contentPane(), "state"), "ask");
    EXPECT_FALSE(first.contentPane()->GetChildByPath("goGpBtn")->internalVisible());
    EXPECT_FALSE(first.contentPane()->GetChildByPath("feedbackBtn")->internalVisible());
    TapChild(first, "node.closeBtn");
    FinishClosing();
    EXPECT_EQ(Statics("rate_close"), std::vector<std::string>{"eb_key1,2#eb_key2,2#"});
    EXPECT_FALSE(Rated());
    EXPECT_TRUE(Player::evaluate().AllShowEvaluate(1, 6));

    auto& second = Open<EvaluateDialog>(1);
    TapChild(second, "starList.node2");
    TapChild(second, "node.closeBtn");
    FinishClosing();
    EXPECT_EQ(Statics("rate_close"),
              (std::vector<std::string>{"eb_key1,2#eb_key2,2#", "eb_key1,1#eb_key2,1#"}));
    EXPECT_TRUE(Rated());
    EXPECT_FALSE(Player::evaluate().AllShowEvaluate(1, 6));
    EXPECT_TRUE(Statics("rate_feedback").empty());
}

// No interstitial shows over the prompt: a closing while it is open still counts at the gate,
// and the next closing after it shows the advert.
TEST_F(EvaluateDialogTest, NoInterstitialWhileThePromptIsOpen) {
    auto& dialog = Open<EvaluateDialog>(2);
    auto& ad = Player::ad();
    ad.CloseMergeCashDialog();
    ad.CloseMergeCashDialog();
    EXPECT_TRUE(sdk_->interstitialRequests.empty());
    TapChild(dialog, "node.closeBtn");
    FinishClosing();
    ad.CloseMergeCashDialog();
    EXPECT_EQ(sdk_->interstitialRequests, std::vector<int>{AdPointId::Full_MergeCash.position});
}

}  // namespace
