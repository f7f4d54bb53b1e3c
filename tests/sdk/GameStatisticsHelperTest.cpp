/*
 * Checks what the statistics helper hands to the SDK for the game's actions. Each fixture test
 * starts a game on the fake SDK, calls the helper, and compares the recorded channel, event name
 * and joined parameter text. The events in the big table go out on channel 512, while the level-up
 * event goes out on 513 with facts read from the player's state. The last test needs no game,
 * since it covers the argument list alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/NestPresenter.h"
#include "economy/RewardPresenter.h"
#include "framework/Util.h"
#include "sdk/GameStatisticsHelper.h"
#include "sdk/SdkWorld.h"
#include "shell/Player.h"

namespace {

using Mewvale::Testing::SdkWorld;

class GameStatisticsHelperTest : public SdkWorld {
  protected:
    // The base class prepares the world and the fake that StartGame() then uses, so it has to run
    // first.
    void SetUp() override {
        SdkWorld::SetUp();
        StartGame();
    }

    GameStatisticsHelper& stats() { return GameStatisticsHelper::instance(); }
};

// Pins the exact text of every event in the table. A change to an event name, a key or the way a
// value is written shows up here as a failed comparison.
TEST_F(GameStatisticsHelperTest, EveryReportedActionReachesTheSdkAsItsText) {
    auto& s = stats();
    // One row holds a call to make and the single record it must leave behind.
    struct Case {
        std::function<void()> call;
        int channel;
        const char* event;
        const char* params;
    };
    // The rows also fix how values become text: a bool is written "True" or "False", level 12
    // becomes "LV.12", and achievement 1005 at step 3 becomes "1005_3". An event without keys has
    // empty parameters. The lambdas hold s by reference, so they must run inside this test.
    const std::vector<Case> cases = {
        {[&] { s.ShowLoading(); }, 512, "s_load", ""},
        {[&] { s.ShowMain("ja"); }, 512, "s_index", "eb_key1,ja#eb_key2,zh#"},
        {[&] { s.ClickMainSceneButton(7); }, 512, "c_index", "eb_key1,7#"},
        {[&] { s.ClickSettingButton(4); }, 512, "c_setting", "eb_key1,4#"},
        {[&] { s.ShowEvaluate(1); }, 512, "rate_show", "eb_key1,1#"},
        {[&] { s.ClickEvaluateRate(2, 5); }, 512, "rate_rate", "eb_key1,2#eb_key2,5#"},
        {[&] { s.ClickEvaluateClose(1, 2); }, 512, "rate_close", "eb_key1,1#eb_key2,2#"},
        {[&] { s.ClickEvaluateFeedback(2); }, 512, "rate_feedback", "eb_key1,2#"},
        {[&] { s.ClickEvaluateUs(1); }, 512, "rate_evaluation", "eb_key1,1#"},
        {[&] { s.ShowGuide(3); }, 512, "s_guide", "eb_key1,3#"},
        {[&] { s.ShowRedeem(); }, 512, "s_withdrawal", ""},
        {[&] { s.ClickRedeemMethod("PayPal", true); }, 512, "c_withdrawal_method",
         "eb_key1,PayPal#eb_key2,True#"},
        {[&] { s.ClickRedeemAmount("50", false); }, 512, "c_withdrawal_amount",
         "eb_key1,50#eb_key2,False#"},
        {[&] { s.ShowRedeemMailInput("1"); }, 512, "s_enter_mail", "eb_key1,1#"},
        {[&] { s.ShowRedeemSuccess("2"); }, 512, "s_withdrawal_sus", "eb_key1,2#"},
        {[&] { s.ShowRedeemRecord(); }, 512, "s_withdrawal_record", ""},
        {[&] { s.ShowInstructions(); }, 512, "s_instructions", ""},
        {[&] { s.ClickUnlockItemClaim(12); }, 512, "win_amazon", "eb_key1,LV.12#"},
        {[&] { s.ClickUnlockRedeem(true); }, 512, "win_amazon_withdrawal", "eb_key1,True#"},
        {[&] { s.RewardCloseOnlineDialog(3); }, 512, "online_bouns_close", "eb_key1,3#"},
        {[&] { s.ClickTaskClaim(1006); }, 512, "task_done", "eb_key1,1006#"},
        {[&] { s.ClickAchieveClaim(1005, 3); }, 512, "achievement_done", "eb_key1,1005_3#"},
        {[&] { s.BuyCatSuccessByShop(9); }, 512, "shop_buy_cat", "eb_key1,9#"},
        {[&] { s.CloseOfflineDialog(2, 1); }, 512, "offline_close", "eb_key1,2#eb_key2,1#"},
        {[&] { s.CloseBoxFreeUpgradeDialog(2); }, 512, "cat_box_close", "eb_key1,2#"},
        {[&] { s.CloseMergeCashDialog(); }, 512, "merge_bouns_close", "eb_key1,1#"},
        {[&] { s.CloseUnlockCatDialog(8, 2); }, 512, "new_kitten_bouns_close",
         "eb_key1,8#eb_key2,2#"},
    };
    for (const Case& c : cases) {
        // Removes what start-up or the previous row recorded, so that the count of one belongs to
        // this call.
        sdk_->statics.clear();
        c.call();
        // ASSERT rather than EXPECT, because the next checks read element 0, which must exist. The
        // event name in the message tells which row failed.
        ASSERT_EQ(sdk_->statics.size(), 1u) << c.event;
        EXPECT_EQ(sdk_->statics[0].channel, c.channel) << c.event;
        EXPECT_EQ(sdk_->statics[0].eventName, c.event);
        EXPECT_EQ(sdk_->statics[0].params, c.params) << c.event;
    }
}

TEST_F(GameStatisticsHelperTest, LevelUpCarriesTheProgressFacts) {
    // One whole unit is 10000, so 123456 / 10000 gives 12 and the remainder 3456 is dropped. The
    // expected 12 relies on the new game holding less than 6544 cash beforehand.
    Player::reward().AddCash(123456);  // 12 whole units
    sdk_->statics.clear();
    stats().UnlockNewCat(4);
    ASSERT_EQ(sdk_->statics.size(), 1u);
    const auto& call = sdk_->statics[0];
    EXPECT_EQ(call.channel, 513);
    EXPECT_EQ(call.eventName, "g_level_up");
    // The nest count and the gold are read after the event went out, so this comparison relies on
    // UnlockNewCat() changing neither of them.
    const std::string expected =
        "g_level,4#g_seat," + std::to_string(Player::nest().GetUnlockedNestCount()) + "#g_token," +
        Player::reward().gold().ToString() + "#g_money,12#g_ad_rewards_all,0#g_full_rewards_all,0#";
    EXPECT_EQ(call.params, expected);
}

TEST_F(GameStatisticsHelperTest, EventsAreLoggedWithTheirKeys) {
    // Set by hand so that the test does not depend on the log switch start-up has applied.
    Master::Util::IsLog = true;
    ClearLog();
    stats().ClickEvaluateRate(2, 5);
    EXPECT_TRUE(HasLogLine("GameTagHelper->Statics512:rate_rate,  key1=2,  key2=5"));
}

TEST_F(GameStatisticsHelperTest, ParameterWithoutValueIsSkipped) {
    Master::Util::IsLog = true;
    ClearLog();
    // Both fixed keys are empty and leave no entry. "b" holds no value and is left out with a log
    // line, while its neighbours keep their order and the number 3 is written as text. The records
    // are not cleared first, so the count of one below also requires that StartGame() reported
    // nothing.
    stats().trackEvent(512, "e", "", "", {{"a", std::string("x")}, {"b", {}}, {"c", int64_t{3}}});
    ASSERT_EQ(sdk_->statics.size(), 1u);
    EXPECT_EQ(sdk_->statics[0].params, "a,x#c,3#");
    EXPECT_TRUE(HasLogLine("StatisticsHelper->parameter without a value skipped: b"));
}

TEST(StatisticsEventArgTest, KeysAreUnique) {
    BaseStatisticsHelper::EventArg arg;
    // addKey1() stores its value under "eb_key1" as text, which is why adding that name by hand is
    // refused below and why the number 5 is read back as "5".
    arg.addKey1(5).add("n", 1);
    EXPECT_THROW(arg.add("n", 2), std::invalid_argument);
    EXPECT_THROW(arg.add("eb_key1", "x"), std::invalid_argument);
    ASSERT_EQ(arg.map().size(), 2u);  // the refused entries changed nothing
    EXPECT_EQ(std::get<std::string>(arg.map()[0].second), "5");
}

}  // namespace
