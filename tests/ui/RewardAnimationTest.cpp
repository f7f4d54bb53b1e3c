/*
 * Tests how reward changes reach the counters, and how toasts and banners come and go. A test
 * changes a balance through the reward presenter, steps frames with Run, and then compares the
 * counter texts, the children of the top layer and the sounds recorded by the null audio device.
 * Effects are held only by weak pointers, so the tests can also tell whether they were freed. The
 * waits follow the animation's own timings, so a change to those durations needs matching waits
 * here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/BigInt.h"
#include "economy/BigIntUtil.h"
#include "economy/RewardPresenter.h"
#include "framework/LanguageMgr.h"
#include "framework/STopUILayer.h"
#include "framework/UiTestWorld.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/engine/Engine.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/UIPackage.h"
#include "platform/tween/TweenManager.h"
#include "shell/AudioConfig.h"
#include "shell/Player.h"
#include "ui/BigTips.h"
#include "ui/CommonAnimMgr.h"
#include "ui/RewardRefreshAnimation.h"

namespace Mewvale::Testing {
namespace {

using GameUi::BigTips;
using GameUi::RewardRefreshAnimation;

constexpr float kStep = 1.0f / 60.0f;

// A started player, the game's packages and a top bar of two counters with their icons.
class RewardAnimationTest : public UiTestWorld {
  protected:
    void SetUp() override {
        UiTestWorld::SetUp();
        Toolkit::UIPackage::SetResourceRoot(resourceDir_);
        // The packages are loaded before anything is built from them, and the resource root is set
        // before the packages are looked up.
        for (const char* name : {"common", "effect", "main"})
            Toolkit::UIPackage::AddPackage(name);
        Player::instance().CheckInit();
        RunSeconds(1.1);
        audio_ = std::make_unique<AudioConfig>();
        // The loops run over pointers to the members, so each assignment fills the fixture's own
        // field and not a copy. The two icons stand 360 apart.
        for (auto* icon : {&goldIcon_, &cashIcon_}) {
            *icon = std::make_shared<Toolkit::GGraph>();
            (*icon)->SetSize(64, 64);
            stage_->AddChild(*icon);
        }
        goldIcon_->SetXY(40, 40);
        cashIcon_->SetXY(400, 40);
        for (auto* text : {&goldText_, &cashText_}) {
            *text = std::make_shared<Toolkit::GTextField>();
            stage_->AddChild(*text);
        }
    }
    // The animation holds raw pointers to the icons and texts, so it is destroyed while they still
    // exist, and the world goes last.
    void TearDown() override {
        anim_.reset();
        audio_.reset();
        UiTestWorld::TearDown();
    }

    void Create() {
        anim_ = std::make_unique<RewardRefreshAnimation>(RewardRefreshAnimation::Counters{
            goldText_.get(), cashText_.get(), goldIcon_.get(), cashIcon_.get()});
    }
    // Frames of the world with the counter driver advanced as the main scene does.
    void Run(double seconds) {
        // The world's frame comes first and the counters are advanced after it. The null check
        // lets a test keep running frames after it has destroyed the animation. A length that
        // isn't a whole number of frames is rounded up.
        for (double t = 0; t < seconds; t += kStep) {
            RunFrame(kStep);
            if (anim_) anim_->Update(kStep);
        }
    }
    static Presenter::RewardPresenter& reward() { return Player::reward(); }
    static Toolkit::GComponent& top() { return Master::STopUILayer::instance(); }
    // The reward sprites and bursts on the top layer, watched without keeping them alive.
    static std::vector<std::weak_ptr<Toolkit::GObject>> Effects() {
        // Everything on the top layer is taken, with no filter by kind, so call it when only the
        // effects of interest are there.
        std::vector<std::weak_ptr<Toolkit::GObject>> found;
        for (int i = 0; i < top().numChildren(); ++i)
            found.push_back(top().GetChildAt(i)->weak_from_this());
        return found;
    }
    // An expired object counts as gone. One that is still alive, because something else holds it,
    // also passes if it has neither a parent nor a running tween; either of these makes the result
    // false.
    static bool AllGone(const std::vector<std::weak_ptr<Toolkit::GObject>>& effects) {
        for (const auto& e : effects)
            if (auto alive = e.lock()) {
                if (alive->parent() || Platform::TweenManager::Instance().TweenCount(alive.get()))
                    return false;
            }
        return true;
    }
    size_t Plays(const std::string& clip) const {
        // The cast is to a reference, so running with another audio device throws instead of
        // quietly counting zero.
        auto& device = dynamic_cast<Platform::NullAudioDevice&>(Platform::Engine::Audio());
        // Counts over the device's whole record, not since the last call; a comparison adds 1 for
        // a match and 0 otherwise.
        size_t n = 0;
        for (const auto& p : device.oneShots())
            n += p.clip == clip;
        return n;
    }

    std::unique_ptr<AudioConfig> audio_;
    std::shared_ptr<Toolkit::GGraph> goldIcon_, cashIcon_;
    std::shared_ptr<Toolkit::GTextField> goldText_, cashText_;
    // Declared last, so it is also destroyed before the icons and texts it points to.
    std::unique_ptr<RewardRefreshAnimation> anim_;
};

// The balances are set before the animation exists, so no change can have reached it: the texts
// must come from its construction.
TEST_F(RewardAnimationTest, StartsWithTheBalancesShownAtOnce) {
    reward().gold(BigInt(12345));
    reward().cash(25000);
    Create();
    EXPECT_EQ(goldText_->text(), BigIntUtil::ToUnitStr(BigInt(12345)));
    EXPECT_EQ(cashText_->text(), reward().ToCashString(25000, true));
}

TEST_F(RewardAnimationTest, ChangeWithoutEffectShowsTheNewTotalAtOnce) {
    Create();
    // The expected text is made from the balance after the change, not from 5000, so the test
    // holds for any starting balance.
    reward().AddGold(BigInt(5000));
    EXPECT_EQ(goldText_->text(), BigIntUtil::ToUnitStr(reward().gold()));
    EXPECT_FALSE(anim_->goldAnimation().running);
    reward().AddCash(7000);
    EXPECT_EQ(cashText_->text(), reward().ToCashString(reward().cash(), true));
}

// Without a gold icon no coin can fly; the counter must still end on the balance and follow
// later changes at once.
TEST_F(RewardAnimationTest, WithoutAnIconTheCounterStillFollowsTheBalance) {
    anim_ = std::make_unique<RewardRefreshAnimation>(RewardRefreshAnimation::Counters{
        goldText_.get(), cashText_.get(), nullptr, cashIcon_.get()});
    reward().AddGold(BigInt(5000), true, false);
    // Three seconds is longer than a whole flight with its roll, so a counter still waiting for
    // coins would show up here.
    Run(3);
    EXPECT_EQ(anim_->flyGoldCount(), 0);
    EXPECT_EQ(goldText_->text(), BigIntUtil::ToUnitStr(reward().gold()));
    // A plain change must appear without any frame being run; it would not if the animation still
    // believed coins were in the air.
    reward().AddGold(BigInt(70000));
    EXPECT_EQ(goldText_->text(), BigIntUtil::ToUnitStr(reward().gold()));
}

// One row of the flight table. The name becomes the test's suffix, gold picks the currency and its
// counter, and bigBomb adds one burst to the 20 coins, which makes 21 objects on the top layer.
struct FlightCase {
    const char* name;
    bool gold;
    bool bigBomb;
    int expectedOnTop;  // coins plus the burst
    const char* finishSound;
};

class RewardFlightTest : public RewardAnimationTest,
                         public ::testing::WithParamInterface<FlightCase> {};

TEST_P(RewardFlightTest, CoinsFlyAndTheCounterRollsToTheNewTotal) {
    const FlightCase& c = GetParam();
    reward().gold(BigInt(1000));
    reward().cash(10000);
    // Created after the balances are set, so the counters start at 1000 gold and 10000 cash and
    // the rewards are the first changes they see.
    Create();
    const std::string goldBefore = goldText_->text();
    const std::string cashBefore = cashText_->text();
    if (c.gold)
        reward().AddGold(BigInt(900000), true, c.bigBomb);
    else
        reward().AddCash(90000, true, c.bigBomb);
    auto* text = c.gold ? goldText_.get() : cashText_.get();
    const std::string before = c.gold ? goldBefore : cashBefore;
    const std::string after = c.gold ? BigIntUtil::ToUnitStr(reward().gold())
                                     : reward().ToCashString(reward().cash(), true);
    // If both totals were formatted alike, the checks that the counter waits and then moves would
    // prove nothing.
    ASSERT_NE(before, after);
    EXPECT_EQ(text->text(), before) << "the counter waits for the coins";
    EXPECT_EQ(c.gold ? anim_->flyGoldCount() : anim_->flyCashCount(), 20);

    // Every coin has started after 0.05 + 0.02 x 19 s; none has landed before 0.3 s.
    Run(0.45);
    // At 0.45 s the last coin, started at 0.43 s, is already out, so the layer holds the full set.
    EXPECT_EQ(top().numChildren(), c.expectedOnTop);
    EXPECT_EQ(text->text(), before);
    auto effects = Effects();

    // Last start 0.43 s + scatter 0.49 s + 0.8 s flight, then the 0.5 s roll and 0.3 s fade.
    Run(2.2);
    // The steps add up to 0.43 + 0.49 + 0.8 + 0.5 + 0.3 = 2.52 s, and the two runs cover 2.65 s.
    EXPECT_EQ(text->text(), after);
    EXPECT_EQ(c.gold ? anim_->flyGoldCount() : anim_->flyCashCount(), 0);
    EXPECT_EQ(top().numChildren(), 0);
    EXPECT_TRUE(AllGone(effects));
    // Twenty arrivals within about half a second: the 0.2 s throttle lets only a few through.
    size_t finishes = Plays(c.finishSound);
    // The lower limit proves that landings are heard at all; the upper one is far below 20, so it
    // fails if the throttle is lost.
    EXPECT_GE(finishes, 1u);
    EXPECT_LE(finishes, 4u);
    // The reward's own sound plays once for the whole flight, not once per coin.
    EXPECT_EQ(Plays(c.gold ? "rewardGold" : "rewardCash"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RewardFlightTest,
    ::testing::Values(FlightCase{"GoldCoins", true, false, 20, "flyGoldFinishSound"},
                      FlightCase{"GoldWithBurst", true, true, 21, "flyGoldFinishSound"},
                      FlightCase{"CashNotes", false, false, 20, "flyCashFinishSound"},
                      FlightCase{"CashWithBurst", false, true, 21, "flyCashFinishSound"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardAnimationTest, IdleIncomeDuringAFlightIsPickedUpByTheNextArrival) {
    Create();
    reward().AddGold(BigInt(100000), true, false);
    // No coin has landed after 0.1 s, so the counter still shows the old total.
    Run(0.1);
    const std::string shown = goldText_->text();
    // With nothing in flight this change would show at once. Here the text must stay, and the 7
    // must be part of the total once the coins are in.
    reward().AddGold(BigInt(7));
    EXPECT_EQ(goldText_->text(), shown);
    Run(2.5);
    EXPECT_EQ(goldText_->text(), BigIntUtil::ToUnitStr(reward().gold()));
}

TEST_F(RewardAnimationTest, DisposingMidFlightLeavesNothingBehind) {
    Create();
    reward().AddGold(BigInt(100000), true, true);
    reward().AddCash(5000, true, false);
    // At 0.6 s the last coins, started at 0.43 s, are still under way, so there are sprites and
    // tweens to clean up. Gold with a burst and cash without one share the layer.
    Run(0.6);
    ASSERT_GT(top().numChildren(), 0);
    auto effects = Effects();
    const std::string shown = goldText_->text();
    anim_->OnDestroy();
    anim_.reset();
    EXPECT_EQ(top().numChildren(), 0);
    EXPECT_TRUE(AllGone(effects));
    // Nothing listens any more: later changes and effects do not reach the old counters.
    reward().AddGold(BigInt(1), true, true);
    // The animation is gone, so Run advances only the world. Any leftover listener or tween would
    // change the text or add a sprite in these two seconds.
    Run(2.0);
    EXPECT_EQ(goldText_->text(), shown);
    EXPECT_EQ(top().numChildren(), 0);
}

TEST_F(RewardAnimationTest, ToastShowsTheLocalizedTextOfAResultCodeAndGoesAway) {
    std::string expected;
    // The expected text comes from the same language table by the same code, so the test doesn't
    // depend on the wording or the language.
    ASSERT_TRUE(Master::LanguageMgr::Instance().GetTextByResultCode(
        Master::ResultCode::NotEnoughGold, expected));
    BigTips::ShowTips(Master::ResultCode::NotEnoughGold);
    ASSERT_EQ(BigTips::bigTipsList().size(), 1u);
    BigTips* tips = BigTips::bigTipsList().front();
    EXPECT_EQ(tips->title(), expected);
    EXPECT_EQ(tips->parent(), &top());
    // A weak pointer, so the test can see the toast being freed without keeping it alive.
    auto watched = tips->weak_from_this();
    // Leaving the list and being freed are two steps: after 1.1 s the toast is off the list but
    // still exists, and by 1.9 s it is gone.
    Run(1.1);
    EXPECT_TRUE(BigTips::bigTipsList().empty()) << "it leaves the list after 1 s";
    EXPECT_NE(watched.lock(), nullptr);
    Run(0.8);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(top().numChildren(), 0);
}

TEST_F(RewardAnimationTest, AThirdToastCutsTheSecondShort) {
    BigTips::ShowTips(std::string("one"));
    BigTips::ShowTips(std::string("two"));
    ASSERT_EQ(BigTips::bigTipsList().size(), 2u);
    auto second = BigTips::bigTipsList().back()->weak_from_this();
    BigTips::ShowTips(std::string("three"));
    // The list holds no more than two here: the newcomer takes the second place, while the first
    // toast stays.
    ASSERT_EQ(BigTips::bigTipsList().size(), 2u);
    EXPECT_EQ(BigTips::bigTipsList().front()->title(), "one");
    EXPECT_EQ(BigTips::bigTipsList().back()->title(), "three");
    // The replaced toast needs a moment to go, but far less than its normal life. After 0.2 s only
    // "one" and "three" are left on the layer.
    Run(0.2);
    EXPECT_TRUE(second.expired());
    EXPECT_EQ(top().numChildren(), 2);
    Run(2.0);
    EXPECT_EQ(top().numChildren(), 0);
    EXPECT_TRUE(BigTips::bigTipsList().empty());
}

TEST_F(RewardAnimationTest, BannerSlidesInFromTheTopAndRemovesItself) {
    // The icons and texts of the fixture are already on the stage, so the checks compare with this
    // count and not with zero.
    const int before = stage_->numChildren();
    GameUi::CommonAnimMgr::ShowBigTips(GameUi::CommonAnimMgr::BigTipsType_achieve,
                                       "ui://main/ico_gold", "Level 7");
    ASSERT_EQ(stage_->numChildren(), before + 1);
    Toolkit::GComponent* banner = nullptr;
    // The banner is found by its "type" controller, not by its position among the children. Graphs
    // and texts are skipped because they are not components.
    for (int i = 0; i < stage_->numChildren(); ++i) {
        auto* com = stage_->GetChildAt(i)->asCom();
        if (com && com->GetController("type")) banner = com;
    }
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->text(), "Level 7");
    EXPECT_EQ(banner->GetController("type")->selectedPage(), "achieve");
    EXPECT_LT(banner->y(), 0) << "it starts above the top edge";
    auto watched = banner->weak_from_this();
    // By 0.55 s the banner has slid to its resting place near y = 10; by 1.25 s it has removed
    // itself and been freed. The raw pointer must not be used after the second run.
    Run(0.55);
    EXPECT_NEAR(banner->y(), 10, 1.0f);
    Run(0.7);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(stage_->numChildren(), before);
}

TEST_F(RewardAnimationTest, BannerOfAnUnknownKindIsDroppedWithAnError) {
    const int before = stage_->numChildren();
    // "trophy" is not a known kind, so the stage keeps its count and the call only leaves an error
    // in the log.
    GameUi::CommonAnimMgr::ShowBigTips("trophy", "", "x");
    EXPECT_EQ(stage_->numChildren(), before);
    EXPECT_FALSE(LogLines(Platform::Log::Level::Error).empty());
}

}  // namespace
}  // namespace Mewvale::Testing
