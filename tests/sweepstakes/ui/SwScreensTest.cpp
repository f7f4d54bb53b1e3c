/*
 * Plays the sweepstakes screens as a user would: taps, scrolling and passing time go to the real
 * dialogs and module, and the tests read back texts, controller pages, saved data, sounds and
 * statistics events. SwScreensTest starts with a round running over a fake link that holds network
 * time, cash and remote values. Game time and network time are separate here: RunSeconds moves
 * only the first, Advance moves both. Because the module works in one-second ticks, a change made
 * behind its back needs about a second of frames before the screens follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "economy/RewardPresenter.h"
#include "framework/SAudioManager.h"
#include "framework/SDialogManager.h"
#include "platform/audio/UiSoundPort.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GMovieClip.h"
#include "platform/toolkit/GProgressBar.h"
#include "platform/toolkit/ScrollPane.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/SwTestSupport.h"
#include "sweepstakes/com/SwGameLink.h"
#include "sweepstakes/com/SwSdkHelper.h"
#include "sweepstakes/com/SwUtil.h"
#include "sweepstakes/mgr/SwBubbleMgr.h"
#include "sweepstakes/mgr/SwFuncController.h"
#include "sweepstakes/mgr/SwPrizeMgr.h"
#include "sweepstakes/mgr/SwSaveDataMgr.h"
#include "sweepstakes/mgr/SwSpinMgr.h"
#include "sweepstakes/reward/SwPrizeInfoDialog.h"
#include "sweepstakes/reward/SwRedeemDialog.h"
#include "sweepstakes/reward/SwRewardDialog.h"
#include "sweepstakes/ui/SwBubbleNode.h"
#include "sweepstakes/ui/SwForeshowDialog.h"
#include "sweepstakes/ui/SwMainDialog.h"
#include "sweepstakes/ui/SwPrizeItem.h"
#include "sweepstakes/ui/SwRuleDialog.h"
#include "sweepstakes/ui/SwSpinNode.h"
#include "ui/dialogs/DialogTestWorld.h"
#include "ui/instructions/GameInstructionsDialog.h"

namespace {

using Mewvale::Testing::FakeSwGameLink;
using Real::SwMgr;
using Real::ui::SwForeshowDialog;
using Real::ui::SwMainDialog;
using Real::ui::SwPrizeItem;
using Real::ui::SwRuleDialog;
using Real::ui::SwSpinNode;

class RecordingUiSound final : public Platform::UiSoundPort {
  public:
    // The recorder takes no notice of the switch, so a url in the list means the caller let the
    // sound through; muting has to happen before the port is reached.
    void SetSoundEnabled(bool) override {}
    bool PlayPackageSound(const std::string& url) override {
        played.push_back(url);
        return true;
    }
    size_t Count(const std::string& url) const {
        return static_cast<size_t>(std::count(played.begin(), played.end(), url));
    }
    // The urls in the order they were asked for, repeats included.
    std::vector<std::string> played;
};

// A started game with the prize event's packages, a fake link to network time and remote
// values, and a round running.
class SwScreensTest : public Mewvale::Testing::DialogTestWorld {
  protected:
    void SetUp() override {
        DialogTestWorld::SetUp();
        for (const char* name : {"gameIns", "fs_real", "fs_real2"})
            Toolkit::UIPackage::AddPackage(name);
        auto link = std::make_unique<FakeSwGameLink>();
        // Install takes over ownership below, so this pointer only borrows the link and is good
        // for as long as that link stays installed.
        link_ = link.get();
        link_->ntpMs = kStartTime * 1000;
        link_->ab["fun_shiwu/lucky_gift_state"] = 1;
        link_->ab["fun_shiwu/lucky_gift_open"] = 1;
        // The game's first second may have fixed the desktop's default condition (130 of cash).
        link_->cash = 1300000;
        Real::com::SwGameLink::Install(std::move(link));
        Master::SAudioManager::instance()->SetUiSoundPort(&sound_);
        // The first tick fixes the start condition from the remote values, the second starts.
        sw().CheckInit();
        sw().OnSecondTick();
        sw().OnSecondTick();
        // A fatal failure in SetUp keeps the test body from running, so the tests can take a
        // running round for granted.
        ASSERT_TRUE(sw().FuncController->IsActivityStarted());
    }
    void TearDown() override {
        // The port is a member of this fixture and dies with it, so the audio manager must let go
        // of it first. The manager itself may be gone by now, hence the null check.
        if (auto* audio = Master::SAudioManager::instance()) audio->SetUiSoundPort(nullptr);
        DialogTestWorld::TearDown();
    }

    static SwMgr& sw() { return SwMgr::instance(); }
    // The live save data by reference. Tests change it directly, which sends no event, so an open
    // screen does not learn of such a change by itself.
    static Real::data::SwSaveData& data() { return sw().saveData(); }
    // Network time moves with the game's clock.
    void Advance(double seconds) {
        // Network time jumps to its end value before the frames run, so each tick during the run
        // already sees the final time.
        link_->ntpMs += static_cast<int64_t>(seconds * 1000);
        RunSeconds(seconds);
    }

    static Toolkit::GObject& Child(const SwMainDialog& d, const std::string& path) {
        Toolkit::GObject* child = d.content()->GetChildByPath(path);
        // A wrong path ends the test with its name in the message instead of a null dereference
        // further on.
        if (child == nullptr) throw std::runtime_error("no " + path);
        return *child;
    }
    static std::string PageOf(Toolkit::GObject& object, const std::string& controller) {
        return std::string(object.asCom()->GetController(controller)->selectedPage());
    }
    // The module's statistics events of that name.
    size_t SwStatics(const std::string& name) const {
        // Relies on the fake link's "channel:event:ebk1:ebk2" form. The colons on both sides keep
        // a longer event name that merely contains this one from being counted.
        return static_cast<size_t>(std::count_if(
            link_->statics.begin(), link_->statics.end(),
            [&](const std::string& s) { return s.find(":" + name + ":") != std::string::npos; }));
    }
    // Scrolls the page to its top or its end (the wheel).
    void Scroll(SwMainDialog& d, bool end) {
        // The page scrolls in the component around the content, and its end depends on the
        // content's size, so the bounds are brought up to date before the jump.
        Toolkit::GComponent& list = *d.content()->parent();
        list.EnsureBoundsCorrect();
        if (end) {
            list.scrollPane()->ScrollBottom();
        } else {
            list.scrollPane()->ScrollTop();
        }
        RunSeconds(0.1);
    }
    void TapIn(SwMainDialog& d, const std::string& path) {
        Toolkit::GObject& child = Child(d, path);
        // A tap on something hidden or off stage would miss without a word. A fatal assertion in a
        // helper leaves only the helper, so the test itself goes on without the tap.
        ASSERT_TRUE(child.onStage() && child.internalVisible()) << path;
        Tap(child);
    }
    // Taps the reward screen's claim button, as a player does after each win.
    void ClaimReward() {
        auto* reward = Master::SDialogManager::instance().GetDialog<Real::reward::SwRewardDialog>();
        ASSERT_NE(reward, nullptr) << "no reward screen";
        // The first wait lets the reward screen open before its button is tapped, the second lets
        // the claim take effect before the caller looks at the results.
        RunSeconds(0.5);
        Tap(*reward->contentPane()->GetChild("m_btnClaim"));
        RunSeconds(0.5);
    }
    // Indices of the won slots in rising order, so two results can be compared directly.
    static std::vector<int> ClaimedSlots() {
        std::vector<int> claimed;
        const auto& slots = data().spinList;
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i].isClaimed) claimed.push_back(static_cast<int>(i));
        return claimed;
    }

    FakeSwGameLink* link_ = nullptr;
    RecordingUiSound sound_;
};

TEST_F(SwScreensTest, MainScreenShowsEveryPrizeAndItsRowFollowsItsChips) {
    auto& d = Open<SwMainDialog>(1);
    Toolkit::GList& list = *Child(d, "prizeGroup.list").asList();
    ASSERT_EQ(list.numChildren(), static_cast<int>(sw().prizeConfig().size()));
    // Rows count from 0 and prize ids from 1, so child 2 is prize 3.
    auto& row = dynamic_cast<SwPrizeItem&>(*list.GetChildAt(2));
    EXPECT_EQ(row.prizeId(), 3);
    // The name is the translation, its line break included.
    EXPECT_EQ(row.GetChild("title")->text(), "Game\nconsole");
    EXPECT_EQ(row.GetChildByPath("bar.title")->text(), "0/100");

    // Written past the module, so the row keeps its old text until an event carrying its own id
    // arrives; the event for prize 4 must leave it alone.
    sw().saveData().rewardDatas[3] = 12.5f;
    sw().PushEvent(Real::com::SwEventType::OnProgressChanged, {4});
    EXPECT_EQ(row.GetChildByPath("bar.title")->text(), "0/100") << "another prize's change";
    sw().PushEvent(Real::com::SwEventType::OnProgressChanged, {3});
    EXPECT_EQ(row.GetChildByPath("bar.title")->text(), "12.5/100");
    EXPECT_FLOAT_EQ(row.GetChild("bar")->asProgress()->value(), 12.5f);
    // One event for the opening of the screen: neither the number of rows nor the progress events
    // above add to it.
    EXPECT_EQ(SwStatics("gift_s"), 1u);

    // The test tools' progress buttons show on the open rows too.
    sw().SetAllProgress_test(0.9f);
    // The argument is a share of each prize's goal: 0.9 of 100 chips is 90.
    EXPECT_EQ(row.GetChildByPath("bar.title")->text(), "90/100");
    sw().SetAllProgress_test(0);
    EXPECT_EQ(row.GetChildByPath("bar.title")->text(), "0/100");
}

TEST_F(SwScreensTest, ARowOpensTheRedemptionOnlyForAFullInGamePrize) {
    EXPECT_EQ(SwPrizeItem::TargetOf(11), SwPrizeItem::Target::PrizeInfo);
    // Prize 11 needs only 5 chips, so this fills it and its target changes from the information to
    // the redemption. Prize 1 stays with the information even at 100 chips.
    data().rewardDatas[11] = 5;
    EXPECT_EQ(SwPrizeItem::TargetOf(11), SwPrizeItem::Target::Redeem);
    data().rewardDatas[1] = 100;
    EXPECT_EQ(SwPrizeItem::TargetOf(1), SwPrizeItem::Target::PrizeInfo);

    // Tapping the rows' pictures opens those screens.
    auto& d = Open<SwMainDialog>(1);
    Toolkit::GList& list = *Child(d, "prizeGroup.list").asList();
    auto& dialogs = Master::SDialogManager::instance();
    Tap(*list.GetChildAt(0)->asCom()->GetChild("iconBtn"));
    RunSeconds(0.5);
    ASSERT_NE(dialogs.GetDialog<Real::reward::SwPrizeInfoDialog>(), nullptr);
    dialogs.CloseDialog<Real::reward::SwPrizeInfoDialog>();
    RunSeconds(0.5);
    // The page goes back to its top and the list then scrolls to its eleventh row, so that the
    // picture is in view when it is tapped.
    Scroll(d, false);
    list.ScrollToView(10);
    RunSeconds(0.2);
    Tap(*list.GetChildAt(10)->asCom()->GetChild("iconBtn"));
    RunSeconds(0.5);
    EXPECT_NE(dialogs.GetDialog<Real::reward::SwRedeemDialog>(), nullptr);
    EXPECT_EQ(dialogs.GetDialog<Real::reward::SwPrizeInfoDialog>(), nullptr);
}

TEST_F(SwScreensTest, AClaimedRewardFliesIntoTheOpenMainScreen) {
    auto& d = Open<SwMainDialog>(1);
    Toolkit::GObject& banner = *d.contentPane()->GetChild("rewardNode");
    const float restX = banner.x();
    // The flying pieces are added as children of this same pane, so the count from before the
    // reward tells later whether each of them was removed.
    const int children = d.contentPane()->numChildren();
    Master::SDialogManager::instance().OpenDialog<Real::reward::SwRewardDialog>(
        Real::data::PrizeRewardBean{4, 2.5f});
    ClaimReward();
    // The banner slides in from the left, off screen at rest, and the chips and the "+2.5"
    // fly over the screen; afterwards the banner is out of sight again and the pieces gone.
    EXPECT_LT(restX, 0);
    // By now the banner has reached its place at x = 0 while the pieces are still under way; both
    // checks depend on looking in the middle of the animation.
    RunSeconds(0.6);
    EXPECT_GT(d.contentPane()->numChildren(), children);
    EXPECT_NEAR(banner.x(), 0, 1);
    RunSeconds(4);
    EXPECT_LT(banner.x(), 0);
    EXPECT_EQ(d.contentPane()->numChildren(), children) << "every flying piece is removed";
}

TEST_F(SwScreensTest, ASpinRunsTheHighlightOverTheUnclaimedSlotsAndAwardsTheDrawnOne) {
    auto& d = Open<SwMainDialog>(1);
    SwSpinNode& spin = *d.spinNode();
    // Two slots already won: the run skips them.
    data().spinList[1].isClaimed = true;
    data().spinList[5].isClaimed = true;
    Toolkit::GObject& mask = *d.contentPane()->GetChild("maskBtn");
    EXPECT_FALSE(mask.touchable());
    // A copy, because the spin changes the live map and the win is measured against the old
    // amounts.
    const auto chipsBefore = data().rewardDatas;
    Scroll(d, true);

    TapIn(d, "spinGroup.m_btnSpin");
    EXPECT_TRUE(spin.isRunning());
    EXPECT_TRUE(mask.touchable()) << "touches are swallowed while the wheel runs";
    // The run does not follow the index order: 4 comes before 3. The claimed slots 1 and 5 are
    // left out of it.
    EXPECT_EQ(spin.animItemList(), (std::vector<int>{0, 2, 4, 3}));
    RunSeconds(1);
    // More than five plays within the first second show that the sound repeats along the run
    // instead of sounding once at the start.
    EXPECT_GT(sound_.Count("ui://fs_real/转动声音_1"), 5u);
    // With the second above this makes six, enough for the highlight to stop and the reward screen
    // to open, which ClaimReward needs.
    RunSeconds(5);
    ClaimReward();
    EXPECT_FALSE(spin.isRunning());
    EXPECT_FALSE(mask.touchable());

    const auto claimed = ClaimedSlots();
    // The two slots marked by hand and the drawn one. The test does not set the draw, so the
    // winner is found as the claimed slot that is neither 1 nor 5.
    ASSERT_EQ(claimed.size(), 3u);
    int won = -1;
    for (int i : claimed)
        if (i != 1 && i != 5) won = i;
    ASSERT_NE(won, -1);
    // The highlight rests on the won slot, which shows as won.
    Toolkit::GObject& slot = Child(d, "spinGroup.item" + std::to_string(won));
    EXPECT_EQ(PageOf(slot, "isClaimed"), "yes");
    EXPECT_EQ(PageOf(slot, "color"), "yellow");
    for (int other : {0, 2, 3, 4}) {
        if (other == won) continue;
        EXPECT_EQ(PageOf(Child(d, "spinGroup.item" + std::to_string(other)), "color"), "white");
    }
    const int prize = data().spinList[static_cast<size_t>(won)].prizeId;
    ASSERT_GE(prize, 1);
    // A prize without chips may have no entry in the old map, which counts as zero; at() would
    // throw for it.
    EXPECT_GT(data().rewardDatas[prize], chipsBefore.count(prize) ? chipsBefore.at(prize) : 0.0f);
    // A spin costs exactly one video of its own placement.
    EXPECT_EQ(VideosOf(Real::com::SwSdkHelper::VIDEO_REAL_SPIN()), 1);
    // The claim text is back in its slot.
    EXPECT_NE(slot.asCom()->GetChild("claimText"), nullptr);
}

TEST_F(SwScreensTest, TheLastUnclaimedSlotIsAwardedWithoutARunAndTheWheelIsFilledAgain) {
    auto& d = Open<SwMainDialog>(1);
    // Slots 0 to 4 are marked, which leaves slot 5 as the only one that can be won.
    for (size_t i = 0; i < 5; ++i)
        data().spinList[i].isClaimed = true;
    const int rounds = data().spinRoundCount;
    Scroll(d, true);
    TapIn(d, "spinGroup.m_btnSpin");
    // With one candidate left there is nothing to choose between, so no run is built and two
    // seconds are enough for the reward to appear.
    EXPECT_TRUE(d.spinNode()->animItemList().empty());
    RunSeconds(2);
    ClaimReward();
    // The sixth win refills the wheel once the reward is shown.
    EXPECT_EQ(ClaimedSlots(), std::vector<int>{});
    EXPECT_EQ(data().spinList.size(), 6u);
    EXPECT_EQ(data().spinRoundCount, rounds + 1);
}

TEST_F(SwScreensTest, RefreshIsRefusedWithinTheHourAndAllowedAfterIt) {
    auto& d = Open<SwMainDialog>(1);
    Toolkit::GObject& refresh = Child(d, "spinGroup.m_btnRefresh");
    Scroll(d, true);
    ASSERT_TRUE(data().allowClickRefresh);
    EXPECT_EQ(PageOf(refresh, "isInCd"), "no");
    TapIn(d, "spinGroup.m_btnRefresh");
    EXPECT_FALSE(data().allowClickRefresh);
    EXPECT_EQ(PageOf(refresh, "isInCd"), "yes");
    EXPECT_FALSE(refresh.touchable());
    // The whole hour is left because network time has not moved since the press.
    EXPECT_EQ(refresh.asCom()->GetChild("title")->text(), "60m00s");
    Advance(61);
    EXPECT_EQ(refresh.asCom()->GetChild("title")->text(), "58m59s");
    // A press while it cools down changes nothing.
    const auto refreshed = data().spinList;
    // Bringing the button up to date by hand must not end the cooldown early, so the tap after it
    // is still refused.
    d.spinNode()->UpdateRefreshBtn();
    Tap(refresh);
    EXPECT_EQ(data().spinList, refreshed);

    // 61 + 3540 = 3601 seconds since the press, just over the hour. Network time moves alone here;
    // the frames that follow supply the tick that notices it.
    link_->ntpMs += 3540 * 1000;
    RunSeconds(1.1);
    EXPECT_TRUE(data().allowClickRefresh);
    EXPECT_EQ(PageOf(refresh, "isInCd"), "no");
    EXPECT_TRUE(refresh.touchable());
    // Still one: the press refused during the cooldown is not counted.
    EXPECT_EQ(SwStatics("refresh_c"), 1u);
}

TEST_F(SwScreensTest, ABubbleWonBurstsAwardsItsPrizeAndComesBack) {
    auto& d = Open<SwMainDialog>(1);
    Toolkit::GObject& bubble = Child(d, "bubbleGroup.item2");
    EXPECT_EQ(PageOf(bubble, "type"), "fixed");
    EXPECT_EQ(PageOf(Child(d, "bubbleGroup.item5"), "type"), "random");
    TapIn(d, "bubbleGroup.item2");
    // The chips of a fixed bubble are credited before the reward screen is claimed; item2 gives
    // prize 2.
    EXPECT_GT(data().rewardDatas[2], 0.0f);
    EXPECT_EQ(sound_.Count("ui://fs_real/气泡破碎_1"), 1u);
    Toolkit::GObject& movie = *bubble.asCom()->GetChild("aMovie");
    EXPECT_TRUE(movie.visible());
    // Caught at the end of the burst, when the bubble has faded out and grown to one and a half
    // times its size. After the claim both values must return to 1.
    RunSeconds(0.3);
    EXPECT_NEAR(bubble.alpha(), 0.0f, 0.05f);
    EXPECT_NEAR(bubble.scaleX(), 1.5f, 0.05f);
    ClaimReward();
    RunSeconds(1.5);
    EXPECT_FALSE(movie.visible());
    EXPECT_FLOAT_EQ(bubble.alpha(), 1.0f);
    EXPECT_NEAR(bubble.scaleX(), 1.0f, 0.01f);
    EXPECT_EQ(VideosOf(Real::com::SwSdkHelper::VIDEO_REAL_BUBBLE()), 1);
}

TEST_F(SwScreensTest, BubblesFloatAroundTheirPlaceByAtMostFifteen) {
    auto& d = Open<SwMainDialog>(1);
    // The package's places; the screen was open for half a second already.
    const float home[] = {124, 124, 124, 292, 292, 292};
    // Start values beyond any position, so the first frame replaces both.
    std::vector<float> low(6, 1e9f), high(6, -1e9f);
    // 120 steps of 0.05 s watch each bubble for six seconds. Items are named from 1, the arrays
    // count from 0.
    for (int frame = 0; frame < 120; ++frame) {
        RunSeconds(0.05);
        for (int i = 0; i < 6; ++i) {
            const float y = Child(d, "bubbleGroup.item" + std::to_string(i + 1)).y();
            low[static_cast<size_t>(i)] = std::min(low[static_cast<size_t>(i)], y);
            high[static_cast<size_t>(i)] = std::max(high[static_cast<size_t>(i)], y);
        }
    }
    for (int i = 0; i < 6; ++i) {
        const size_t k = static_cast<size_t>(i);
        // The extra 0.01 allows for float rounding.
        EXPECT_GE(low[k], home[i] - 15.01f) << i;
        EXPECT_LE(high[k], home[i] + 15.01f) << i;
        // The limits alone would also pass for a bubble that stands still, so a least travel is
        // required.
        EXPECT_GT(high[k] - low[k], 4.0f) << "bubble " << i + 1 << " floats";
    }
}

TEST_F(SwScreensTest, ANewRoundClosesTheMainScreenATenthOfASecondLater) {
    Open<SwMainDialog>(1);
    // The end time is kept in seconds, the link's time in milliseconds. An end equal to now makes
    // the next tick finish round 1 and start round 2.
    data().endTime = link_->ntpMs / 1000;
    RunSeconds(1.0);
    // The tick that started the new round came within the last second; 0.1 s after it the
    // screen is closing.
    EXPECT_EQ(data().roundCount, 2);
    FinishClosing();
    EXPECT_FALSE(IsOpen<SwMainDialog>());
}

TEST_F(SwScreensTest, RunTimeShowsTheRoundsRestOrTimeErrorWithoutNetworkTime) {
    auto& d = Open<SwMainDialog>(1);
    Toolkit::GObject& title = Child(d, "runTimeNode.title");
    EXPECT_EQ(title.text(), sw().GetActivityRunTimeStr());
    EXPECT_NE(title.text().find("998d:"), std::string::npos) << title.text();
    // Zero counts as having no network time; the text changes with the next tick, hence a little
    // over a second of frames.
    link_->ntpMs = 0;
    RunSeconds(1.1);
    EXPECT_EQ(title.text(), "time error");
}

TEST_F(SwScreensTest, InfoButtonsOpenTheInstructionsAtTheirSectionAndRulesOpenFromTheTitleBar) {
    using Dialogs::GameInstructionsDialog;
    using Dialogs::RuleIndex;
    const struct {
        const char* path;
        RuleIndex index;
    } cases[] = {{"prizeGroup.BtnIns", RuleIndex::REAL_LUCKY},
                 {"bubbleGroup.BtnIns", RuleIndex::REAL_BUBBLE},
                 {"spinGroup.BtnIns", RuleIndex::REAL_SPIN}};
    auto& d = Open<SwMainDialog>(1);
    for (const auto& c : cases) {
        // The spin group lies at the end of the page and the other two groups near its top, so
        // each button is scrolled into view before TapIn checks it.
        Scroll(d, c.index == RuleIndex::REAL_SPIN);
        TapIn(d, c.path);
        RunSeconds(0.5);
        auto* ins = Master::SDialogManager::instance().GetDialog<GameInstructionsDialog>();
        ASSERT_NE(ins, nullptr) << c.path;
        EXPECT_EQ(ins->initIndex(), c.index) << c.path;
        // Closed before the next case, so that the lookup there finds a newly opened dialog with
        // its own section.
        ins->Close();
        FinishClosing();
    }
    TapChild(d, "m_btnRule");
    RunSeconds(0.5);
    auto* rules = Master::SDialogManager::instance().GetDialog<SwRuleDialog>();
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->openType(), 1);
    EXPECT_EQ(SwStatics("rule_s"), 1u);
    EXPECT_NE(Shown(*rules, "list.desc.text23").find("@"), std::string::npos)
        << Shown(*rules, "list.desc.text23");
    TapChild(*rules, "m_btnClose");
    TapChild(d, "m_btnBack");
    FinishClosing();
    EXPECT_FALSE(IsOpen<SwMainDialog>());
    EXPECT_FALSE(IsOpen<SwRuleDialog>());
}

TEST_F(SwScreensTest, ClosingTheMainScreenEndsItsPanelsSubscriptions) {
    auto& d = Open<SwMainDialog>(1);
    Scroll(d, true);
    TapIn(d, "spinGroup.m_btnSpin");
    // Half a second in, the highlight is still running, so the screen closes in the middle of a
    // spin with its slot not yet awarded.
    RunSeconds(0.5);
    d.Close();
    FinishClosing();
    // The run stopped with the screen; a video of its placement reaches nothing of it.
    const auto claimed = ClaimedSlots();
    FinishVideo(Real::com::SwSdkHelper::VIDEO_REAL_SPIN());
    FinishVideo(Real::com::SwSdkHelper::VIDEO_REAL_BUBBLE());
    // Together with the time before, about as long as a whole spin takes, so a run that had
    // outlived the screen would have claimed its slot by now.
    RunSeconds(5);
    EXPECT_EQ(ClaimedSlots(), claimed);
}

// Needs no world, since the threshold depends on the condition alone. Here -1 gives the same 130
// as condition 3, and the unknown 7 gives 0 like condition 0.
TEST(SwForeshowThresholdTest, TheConditionGivesTheCashThatOpensTheEvent) {
    const struct {
        int condition, threshold;
    } cases[] = {{-1, 130}, {3, 130}, {2, 90}, {1, 0}, {0, 0}, {7, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(SwForeshowDialog::Threshold(c.condition), c.threshold) << c.condition;
}

TEST_F(SwScreensTest, PreviewShowsTheCashAgainstTheThreshold) {
    data().saveCondition = 2;
    // Cash is stored in ten-thousandths of a dollar: 450000 is $45, half of the $90 that condition
    // 2 asks for, so the bar stands at 50. The presenter and the link get the same amount.
    Player::reward().cash(450000);
    link_->cash = 450000;
    auto& d = Open<SwForeshowDialog>();
    EXPECT_FLOAT_EQ(d.contentPane()->GetChild("bar")->asProgress()->value(), 50.0f);
    EXPECT_EQ(Shown(d, "bar.title"), "$45/$90");
    // The space after the number makes sure the amount ends there, so $900 would not pass.
    EXPECT_NE(Shown(d, "title").find("$90 "), std::string::npos) << Shown(d, "title");
    EXPECT_EQ(SwStatics("gift_lock_s"), 1u);
    TapChild(d, "m_btnClose");
    FinishClosing();
    EXPECT_FALSE(IsOpen<SwForeshowDialog>());
}

TEST_F(SwScreensTest, TheModuleRegistersBothOfItsPackages) {
    Real::com::SwUtil::AddUiResource();
    EXPECT_TRUE(Real::com::SwUtil::IsUiResourceAdded());
    EXPECT_NE(Toolkit::UIPackage::GetByName("fs_real2"), nullptr);
}

TEST_F(SwScreensTest, PackageSoundsPlayWhileSoundIsOnAndOnlyIfTheyExist) {
    EXPECT_TRUE(Real::com::SwUtil::PlayPackageSound("fs_real", "普通中奖_1"));
    EXPECT_EQ(sound_.played, std::vector<std::string>{"ui://fs_real/普通中奖_1"});
    // The name exists in the package but is no sound, so it is refused just like a missing one.
    EXPECT_FALSE(Real::com::SwUtil::PlayPackageSound("fs_real", "prize_1")) << "a picture";
    EXPECT_FALSE(Real::com::SwUtil::PlayPackageSound("fs_real", "nothing"));
    Master::SAudioManager::instance()->SetSoundOpen(false);
    Real::com::SwUtil::PlayPackageSound("fs_real", "普通中奖_1");
    EXPECT_EQ(sound_.played.size(), 1u);
}

}  // namespace
