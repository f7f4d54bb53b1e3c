/*
 * Puts a UFO on a simulated stage, moves the clock by hand and checks what its flight, its tap and
 * its dialog do to the presenter, the log and the player's cash. Launch leaves the stage as the
 * UFO's owner, so an expired weak pointer proves that the UFO has gone. Expected places and times
 * are worked out here from the UFO's own constants and compared with where it really is. A tap
 * leads from the UFO to the dialog, whose video button pays the reward and raises a claim count
 * that later launches in the same test still see.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "economy/GamePresenter.h"
#include "economy/RewardPresenter.h"
#include "features/FeatureDialogWorld.h"
#include "features/ufo/Ufo.h"
#include "features/ufo/UfoDialog.h"
#include "features/ufo/UfoPresenter.h"
#include "framework/tw.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "sdk/AdPointId.h"
#include "sdk/AdPresenter.h"

namespace {

using Dialogs::UfoDialog;
using GameUi::Ufo;

// In seconds, and far longer than the few seconds the cooldown test runs, so there a drop of 2
// can't be mistaken for a restart.
constexpr int kCooldown = 240;

class UfoTest : public Mewvale::Testing::FeatureDialogWorld {
  protected:
    // A UFO on the stage, as the main scene adds it to its upper layer.
    std::weak_ptr<Ufo> Launch() {
        // The class is bound to the address before an object is created from it. If the factory
        // made an object of another class, the cast would give null and the caller would get an
        // empty pointer.
        Toolkit::UIObjectFactory::Bind<Ufo>(Ufo::kUrl);
        auto ufo =
            std::dynamic_pointer_cast<Ufo>(Toolkit::UIPackage::CreateObjectFromURL(Ufo::kUrl));
        EXPECT_NE(ufo, nullptr);
        if (!ufo) return {};
        stage_->AddChild(ufo);
        return ufo;
    }
    static Presenter::UfoPresenter& presenter() { return Player::ufo(); }
    static std::vector<Platform::Vec2> Points(const Ufo& ufo) {
        return Ufo::FlightPoints(720, 1280, ufo.width());
    }
    // Seconds of flight between two points, distance over speed: a leg as long as twice kSpeed
    // takes 2 s.
    static float Leg(Platform::Vec2 a, Platform::Vec2 b) {
        return std::hypot(b.x - a.x, b.y - a.y) / Ufo::kSpeed;
    }
    static void ExpectAt(const Ufo& ufo, Platform::Vec2 p, const char* what) {
        // Within two frames of flight.
        EXPECT_NEAR(ufo.x(), p.x, Ufo::kSpeed / 30) << what;
        EXPECT_NEAR(ufo.y(), p.y, Ufo::kSpeed / 30) << what;
    }
    Toolkit::GObject& Child(UfoDialog& dialog, const char* name) {
        Toolkit::GObject* child = dialog.contentPane()->GetChild(name);
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }
    // A missing dialog is recorded as a failure but null still comes back, so callers assert on
    // the result before they use it.
    UfoDialog* OpenedDialog() {
        auto* dialog = dialogs().GetDialog<UfoDialog>();
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
};

TEST_F(UfoTest, FlightPointsFollowTheScreenAndTheUfosWidth) {
    struct Case {
        float w, h, ufoW;
    };
    for (const Case& c : {Case{720, 1280, 200}, Case{540, 960, 200}, Case{1280, 800, 150}}) {
        const auto p = Ufo::FlightPoints(c.w, c.h, c.ufoW);
        ASSERT_EQ(p.size(), 4u);
        // The turning points stay half a UFO's width from the right edge, and 20 more than that
        // from the left. A UFO 200 wide on a 720 x 1280 screen turns at x = 620 and x = 120, at
        // heights 832, 1088, 128 and 384.
        const float right = c.w - c.ufoW / 2, left = c.ufoW / 2 + 20;
        EXPECT_FLOAT_EQ(p[0].x, right);
        EXPECT_FLOAT_EQ(p[0].y, 0.65f * c.h);
        EXPECT_FLOAT_EQ(p[1].x, left);
        EXPECT_FLOAT_EQ(p[1].y, 0.85f * c.h);
        EXPECT_FLOAT_EQ(p[2].x, right);
        EXPECT_FLOAT_EQ(p[2].y, 0.10f * c.h);
        EXPECT_FLOAT_EQ(p[3].x, left);
        EXPECT_FLOAT_EQ(p[3].y, 0.30f * c.h);
        // Four points make four legs, since the way back from the last point to the first belongs
        // to the flight time.
        EXPECT_NEAR(Ufo::FlyTime(p),
                    Leg(p[0], p[1]) + Leg(p[1], p[2]) + Leg(p[2], p[3]) + Leg(p[3], p[0]), 1e-3f);
    }
}

TEST_F(UfoTest, FadesInFliesItsLegsHoversAndTimesOut) {
    auto weak = Launch();
    auto ufo = weak.lock();
    ASSERT_NE(ufo, nullptr);
    EXPECT_TRUE(presenter().isUfoAlive());
    const auto p = Points(*ufo);
    ExpectAt(*ufo, p[0], "start");
    EXPECT_FLOAT_EQ(ufo->alpha(), 0);

    RunSeconds(Ufo::kFadeIn);
    EXPECT_NEAR(ufo->alpha(), 1, 0.05);
    ExpectAt(*ufo, p[0], "faded in");
    // Times from the start, so frame steps do not add up; each leg is straight and steady.
    double elapsed = Ufo::kFadeIn, legStart = Ufo::kFadeIn;
    for (int leg = 1; leg <= 4; ++leg) {
        // On the fourth leg the index wraps to 0, so the UFO flies from the last point back to the
        // start.
        const auto from = p[leg - 1], to = p[leg % 4];
        const double length = Leg(from, to);
        // Runs just the time still to go to the middle of the leg: legStart is the planned start
        // of this leg, and elapsed is the time asked for so far.
        RunSeconds(legStart + length / 2 - elapsed);
        elapsed = legStart + length / 2;
        ExpectAt(*ufo, {(from.x + to.x) / 2, (from.y + to.y) / 2}, "half way");
        legStart += length;
        RunSeconds(legStart - elapsed);
        elapsed = legStart;
        ExpectAt(*ufo, to, "leg end");
    }
    // Hovers at the start, then fades out and goes.
    RunSeconds(Ufo::kWait - 0.1);
    EXPECT_NEAR(ufo->alpha(), 1, 0.05);
    EXPECT_TRUE(ufo->onStage());
    // The test's own strong pointer has to go first, or the weak one could not expire after the
    // UFO left the stage.
    ufo.reset();
    RunSeconds(0.1 + Ufo::kFadeOut + 0.1);
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(presenter().isUfoAlive());
    EXPECT_TRUE(HasLogLine("time out, auto destroy"));
    EXPECT_FALSE(dialogs().HasDialog<UfoDialog>());
}

TEST_F(UfoTest, AppearingRestartsTheCooldownWhichWaitsWhileTheUfoFlies) {
    Sdk::GameSdkData data = Player::gameSdkData();
    data.openMoney = true;
    data.ufoCd = kCooldown;
    Player::UpdateGameSDKData(data);
    Player::game().isEnterMainScene = true;
    // With the old cooldown cleared, the 240 seen after the launch must come from the UFO's
    // appearing.
    presenter().ClearCd_Test();
    auto weak = Launch();
    EXPECT_EQ(presenter().ufoCd(), kCooldown);
    RunSeconds(3);
    EXPECT_EQ(presenter().ufoCd(), kCooldown);
    // Leaving the screen any other way still frees the presenter, and its tweens end.
    auto ufo = weak.lock();
    ASSERT_NE(ufo, nullptr);
    ufo->RemoveFromParent();
    EXPECT_FALSE(presenter().isUfoAlive());
    EXPECT_EQ(Master::tw::RegisteredTweenCount(*ufo), 0);
    // With no UFO alive the cooldown runs again: 2 s take it from 240 to 238.
    RunSeconds(2);
    EXPECT_EQ(presenter().ufoCd(), kCooldown - 2);
}

TEST_F(UfoTest, TapOpensTheDialogAndTheFirstClaimIsFreeLaterOnesNeedAVideo) {
    struct Claim {
        bool free;
        int claimsAfter;
    };
    // Both rounds run in one world, so the claim made in the first is what makes the second need a
    // video.
    for (const Claim& c : {Claim{true, 1}, Claim{false, 2}}) {
        auto weak = Launch();
        RunSeconds(1.5);
        ASSERT_FALSE(weak.expired());
        // The temporary strong pointer lasts to the end of this statement. The UFO therefore stays
        // valid while its own tap removes it, and has expired by the next line.
        Tap(*weak.lock());
        EXPECT_TRUE(weak.expired()) << "a tapped UFO goes at once";
        EXPECT_FALSE(presenter().isUfoAlive());
        Settle();
        auto* dialog = OpenedDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->isFree(), c.free);
        EXPECT_EQ(dialog->reward(), presenter().GetUfoRewardCash());
        auto* page = Child(*dialog, "videoBtn").asCom()->GetController("isFree");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(std::string(page->selectedPage()), c.free ? "free" : "video");

        const int64_t cash = Player::reward().cash();
        // Read before the claim: 0 in the free round and 1 in the video round. The count is 1
        // after both, so the video claim has added nothing.
        const int videos = Player::ad().GetUseFreeCount(AdPointId::Video_UFO);
        Tap(Child(*dialog, "videoBtn"));
        // A second tap on the same button must not pay again; the cash check below allows for one
        // reward.
        Tap(Child(*dialog, "videoBtn"));
        EXPECT_EQ(Player::reward().cash(), cash + dialog->reward()) << "paid once";
        EXPECT_EQ(presenter().ufoDailyClaimCount(), c.claimsAfter);
        // Only the free claim counts as a free use of the placement.
        EXPECT_EQ(Player::ad().GetUseFreeCount(AdPointId::Video_UFO), 1);
        EXPECT_EQ(videos, c.free ? 0 : 1);
        EXPECT_FALSE(dialogs().HasDialog<UfoDialog>());
        RunSeconds(1);
    }
}

TEST_F(UfoTest, ClosingTheDialogPaysNothingAndUsesTheUfoUp) {
    auto weak = Launch();
    RunSeconds(1.5);
    Tap(*weak.lock());
    Settle();
    auto* dialog = OpenedDialog();
    ASSERT_NE(dialog, nullptr);
    const int64_t cash = Player::reward().cash();
    Tap(*dialog->contentPane()->GetChildByPath("node.closeBtn"));
    EXPECT_FALSE(dialogs().HasDialog<UfoDialog>());
    EXPECT_EQ(Player::reward().cash(), cash);
    EXPECT_EQ(presenter().ufoDailyClaimCount(), 0);
    EXPECT_TRUE(presenter().IsFreeClaim()) << "the free claim is still to come";
    EXPECT_FALSE(presenter().isUfoAlive());
}

}  // namespace
