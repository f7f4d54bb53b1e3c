/*
 * Claims a milestone reward and follows the gift cards that fly to the progress bar. SetUp makes
 * the lowest milestone claimable, opens the dialog over the main scene and records what already
 * lies on the top layer, so that the cards can be told apart as new children. One test watches a
 * whole flight frame by frame, the other closes the dialog in the middle of it. Both use the list
 * of played sounds as a second witness of cards arriving.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "economy/CatPresenter.h"
#include "economy/UnlockRedeemPresenter.h"
#include "framework/SDialogManager.h"
#include "framework/STopUILayer.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/engine/Engine.h"
#include "platform/toolkit/GProgressBar.h"
#include "platform/tween/TweenManager.h"
#include "sdk/GameSdkData.h"
#include "shell/AudioConfig.h"
#include "shell/Player.h"
#include "ui/MainSceneTestWorld.h"
#include "ui/redeem/UnlockRedeemDialog.h"

namespace {

using Dialogs::UnlockRedeemDialog;

// One frame at 60 per second, small enough to catch each card near both ends of its flight.
constexpr float kStep = 1.0f / 60.0f;

// The milestone dialog over the real main screen, both switches on, the lowest milestone
// reached so it can be claimed, and the game's sounds loaded.
class UnlockRedeemDialogTest : public Mewvale::Testing::MainSceneTestWorld {
  protected:
    void SetUp() override {
        MainSceneTestWorld::SetUp();
        audio_ = std::make_unique<AudioConfig>();
        Sdk::GameSdkData data = Player::gameSdkData();
        data.openMoney = true;
        data.openAmazon = true;
        Player::UpdateGameSDKData(data);
        // The list has to be read after both switches are on. Its last row is the lowest
        // milestone, and unlocking exactly that cat makes it claimable.
        const auto rows = Player::unlockRedeem().GetUnlockItemShowList();
        ASSERT_GE(rows.size(), 2u);
        lowest_ = rows.back().catId;
        Player::cat().SetMaxUnlockCatId(lowest_);
        ASSERT_TRUE(Player::unlockRedeem().CanClaim(lowest_));
        OpenScene();
        dialog_ = Master::SDialogManager::instance().OpenDialog<UnlockRedeemDialog>();
        RunSeconds(0.5);
        ASSERT_NE(dialog_, nullptr);
        bar_ = dialog_->contentPane()->GetChildByPath("bottomCom.bar")->asProgress();
        ASSERT_NE(bar_, nullptr);
        // Recorded last, with scene and dialog already open, so that a later difference comes from
        // the claim.
        for (int i = 0; i < top().numChildren(); ++i)
            before_.push_back(top().GetChildAt(i));
    }
    // Dialog and sounds are released while the world they were created in still exists.
    void TearDown() override {
        dialog_.reset();
        audio_.reset();
        MainSceneTestWorld::TearDown();
    }

    static Toolkit::GComponent& top() { return Master::STopUILayer::instance(); }
    // What the claim put on the top layer, watched without keeping it alive.
    std::vector<std::weak_ptr<Toolkit::GObject>> NewOnTop() const {
        std::vector<std::weak_ptr<Toolkit::GObject>> found;
        for (int i = 0; i < top().numChildren(); ++i) {
            Toolkit::GObject* child = top().GetChildAt(i);
            // The recorded pointers are compared by address and not followed, so an entry whose
            // object has since died does no harm here.
            if (std::find(before_.begin(), before_.end(), child) == before_.end())
                found.push_back(child->weak_from_this());
        }
        return found;
    }
    static bool Gone(const std::weak_ptr<Toolkit::GObject>& icon) {
        auto alive = icon.lock();
        // A card that something still holds also counts as gone, provided it has left its parent
        // and no tween is running on it.
        return !alive || (!alive->parent() &&
                          Platform::TweenManager::Instance().TweenCount(alive.get()) == 0);
    }
    // Counts over all sounds the silent device has recorded, not just recent ones. The cast throws
    // if another audio device is installed.
    static size_t Plays(const std::string& clip) {
        auto& device = dynamic_cast<Platform::NullAudioDevice&>(Platform::Engine::Audio());
        size_t n = 0;
        for (const auto& p : device.oneShots())
            n += p.clip == clip;
        return n;
    }
    // Expressed in the top layer's coordinates, where the cards fly, although the bar itself
    // belongs to the dialog.
    Platform::Vec2 BarIconCentre() const {
        Toolkit::GObject* node = bar_->GetChild("iconNode");
        return node->TransformPoint({node->width() / 2, node->height() / 2}, &top());
    }

    std::unique_ptr<AudioConfig> audio_;
    std::shared_ptr<UnlockRedeemDialog> dialog_;
    Toolkit::GProgressBar* bar_ = nullptr;
    std::vector<Toolkit::GObject*> before_;
    int lowest_ = 0;
};

TEST_F(UnlockRedeemDialogTest, AClaimFliesTwentyGiftCardsFromTheCentreToTheBar) {
    // Read before the claim, as the value that the bar must hold until the first card lands.
    const float barBefore = bar_->value();
    ASSERT_TRUE(Player::unlockRedeem().DoClaim(lowest_));
    EXPECT_EQ(Plays("rewardAmazon"), 1u);
    const auto icons = NewOnTop();
    ASSERT_EQ(icons.size(), static_cast<size_t>(UnlockRedeemDialog::kFlyCount));
    EXPECT_EQ(dialog_->flyingIconCount(), UnlockRedeemDialog::kFlyCount);

    // Each card starts at the centre, bursts outwards and ends on the bar's icon; the bar
    // waits for the first arrival.
    const Platform::Vec2 centre{top().width() / 2, top().height() / 2};
    const Platform::Vec2 target = BarIconCentre();
    // The extremes start at 0 and at the largest float, so the first visible frame of a card
    // replaces both.
    std::vector<float> farthestFromCentre(icons.size(), 0);
    std::vector<float> nearestToTarget(icons.size(), std::numeric_limits<float>::max());
    int visibleAtOnce = 0;
    for (double t = 0; t < 3.0; t += kStep) {
        RunFrame(kStep);
        int visible = 0;
        for (size_t i = 0; i < icons.size(); ++i) {
            auto icon = icons[i].lock();
            // Cards that are hidden, detached or destroyed are skipped, which keeps their last
            // measured extremes for the checks after the loop.
            if (!icon || !icon->parent() || !icon->visible()) continue;
            ++visible;
            farthestFromCentre[i] = std::max(
                farthestFromCentre[i], std::hypot(icon->x() - centre.x, icon->y() - centre.y));
            nearestToTarget[i] = std::min(nearestToTarget[i],
                                          std::hypot(icon->x() - target.x, icon->y() - target.y));
        }
        visibleAtOnce = std::max(visibleAtOnce, visible);
        // No card may land in the first second, so the bar has to stand still that long; later
        // frames leave it free to move.
        if (t < 1.0) {
            EXPECT_FLOAT_EQ(bar_->value(), barBefore) << "at " << t << " s";
        }
    }
    // The maximum over single frames: all the cards have to be on the screen together at least
    // once, not merely one after another.
    EXPECT_EQ(visibleAtOnce, UnlockRedeemDialog::kFlyCount);
    for (size_t i = 0; i < icons.size(); ++i) {
        EXPECT_GT(farthestFromCentre[i], 50) << "card " << i << " never left the centre";
        EXPECT_LT(nearestToTarget[i], 1) << "card " << i << " never reached the bar";
        EXPECT_TRUE(Gone(icons[i])) << "card " << i << " or a tween of it is left";
    }
    EXPECT_EQ(dialog_->flyingIconCount(), 0);
    EXPECT_FLOAT_EQ(bar_->value(), static_cast<float>(Player::unlockRedeem().currentReward()));
    // Twenty arrivals within about half a second: the 0.2 s throttle lets only a few through.
    const size_t landed = Plays("flyAmazonFinishSound");
    EXPECT_GE(landed, 1u);
    // With 0.2 s between sounds, arrivals spread over half a second allow plays at about 0, 0.2
    // and 0.4 s, which makes three; the limit of four leaves room for a longer spread.
    EXPECT_LE(landed, 4u);
}

TEST_F(UnlockRedeemDialogTest, ClosingDuringTheFlightTakesEveryCardAway) {
    ASSERT_TRUE(Player::unlockRedeem().DoClaim(lowest_));
    const auto icons = NewOnTop();
    ASSERT_EQ(icons.size(), static_cast<size_t>(UnlockRedeemDialog::kFlyCount));
    // Well inside the first second, in which the full flight above sees no arrival, so the cards
    // are still in the air when the dialog closes.
    RunSeconds(0.4);
    dialog_->Close();
    RunSeconds(0.4);
    for (size_t i = 0; i < icons.size(); ++i)
        EXPECT_TRUE(Gone(icons[i])) << "card " << i << " or a tween of it is left";
    // No card lands on the closed dialog.
    RunSeconds(2);
    // By now 2.8 s have passed since the claim, so a card that had kept flying would have landed
    // and been heard.
    EXPECT_EQ(Plays("flyAmazonFinishSound"), 0u);
}

}  // namespace
