/*
 * Checks how the game's tag helper connects the SDK to the game: audit mode, log switches, remote
 * values, currency, cash callbacks and advert calls. Most tests set answers on the fake, call
 * StartGame(), and then look at the player's record, the stored preferences, the log or the fake's
 * own records. The order matters, because start-up reads the SDK's answers and registers the
 * listeners. Two tests install a real desktop stub in place of the fake, so that remote files and
 * region changes take their normal path. Tests that add game listeners use a local variable's
 * address as the owner and remove them by that address at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/Currency.h"
#include "economy/RewardPresenter.h"
#include "economy/UnlockRedeemPresenter.h"
#include "features/online/OnlinePresenter.h"
#include "framework/SPlayer.h"
#include "framework/Util.h"
#include "framework/World.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "sdk/AdPointId.h"
#include "sdk/AdPresenter.h"
#include "sdk/GameTagHelper.h"
#include "sdk/SdkWorld.h"
#include "sdk/imp/RemoteValues.h"
#include "sdk/imp/SdkDefaultProxy.h"
#include "shell/Player.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/mgr/SwFuncController.h"

namespace {

using Mewvale::Testing::SdkWorld;

// Does not start the game in SetUp(), unlike the statistics fixture, so that a test can change the
// fake's answers before start-up reads them.
class GameTagHelperTest : public SdkWorld {
  protected:
    GameTagHelper& tags() { return GameTagHelper::instance(); }
    // The fallback -1 differs from both states the tests expect, 5 and 6, so a decision that was
    // not stored cannot pass for one that was.
    int AuditState() { return Master::World::prefs().GetInt("HAD_SET_A_M_STATE", -1); }
};

TEST_F(GameTagHelperTest, AuditModeIsDecidedOnceForANewUser) {
    StartGame();
    EXPECT_TRUE(tags().isAuditModeOpen());
    // 6 is what gets stored for a user who is not updating; the next test expects 5 for one who
    // is. The stored number, not the SDK's current answer, decides on later launches.
    EXPECT_EQ(AuditState(), 6);

    // A later launch keeps the decision even when the SDK now says "updating user".
    RestartWithFake();
    // The restart brings back the fake's default answers, so this has to be set after it and
    // before StartGame().
    sdk_->updateUser = true;
    StartGame();
    EXPECT_TRUE(tags().isAuditModeOpen());
    EXPECT_EQ(AuditState(), 6);
}

TEST_F(GameTagHelperTest, UpdatingUserNeverSeesAuditMode) {
    sdk_->updateUser = true;
    StartGame();
    // The record's own switch is on, which shows that the stored decision alone is enough to keep
    // audit mode closed.
    ASSERT_TRUE(Player::gameSdkData().openAuditMode);
    EXPECT_FALSE(tags().isAuditModeOpen());
    EXPECT_EQ(AuditState(), 5);

    RestartWithFake();  // now a "new user" answer: the first decision stands
    StartGame();
    EXPECT_FALSE(tags().isAuditModeOpen());
}

TEST_F(GameTagHelperTest, AuditModeFollowsTheSwitchForNewUsers) {
    StartGame();
    Sdk::GameSdkData data;
    data.openAuditMode = false;
    // Replaces the record after start-up. The decision stored for a new user stays, yet audit mode
    // closes, so both the decision and the switch must agree for it to be open.
    Player::UpdateGameSDKData(data);
    EXPECT_FALSE(tags().isAuditModeOpen());
}

// Test mode follows the SDK's log switch; debug lines follow it too, and are also made when
// the log shows information lines (--verbose).
TEST_F(GameTagHelperTest, LogSwitchesFollowTheSdkAndTheLogLevel) {
    struct Case {
        bool logSwitch;
        bool verbose;
        bool debugLines;
    };
    // Debug lines are on when either input is on, whereas test mode looks at the log switch alone.
    // The last row separates the two: verbose without the switch gives debug lines but no test
    // mode.
    const Case cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("switch ") + (c.logSwitch ? "on" : "off") +
                     (c.verbose ? ", verbose" : ""));
        RestartWithFake();
        sdk_->logSwitch = c.logSwitch;
        // Has to come before StartGame(), which works out the log flags from this level and the
        // SDK's switch.
        Platform::Log::SetQuiet(!c.verbose);
        StartGame();
        // Made quiet again before the checks, so that the next row or test does not inherit the
        // verbose level.
        Platform::Log::SetQuiet(true);
        EXPECT_EQ(Master::Util::IsLog, c.debugLines);
        EXPECT_EQ(Master::Util::IsTestMode, c.logSwitch);
        EXPECT_EQ(currency::Currency::IsLog, c.debugLines);
    }
}

TEST_F(GameTagHelperTest, StartsOnceAndListensToTheRemoteGroups) {
    StartGame();
    // Start-up has already run the initialisation. A second pass that was not stopped would
    // register the five groups again and leave ten entries in the list below.
    tags().CheckInit();
    EXPECT_EQ(sdk_->abRegistrations, (std::vector<std::string>{"fun_eid", "fun_rate", "fun_game",
                                                               "audit_mode", "fun_shiwu"}));
    EXPECT_TRUE(HasLogLine("GameSyncData->GameSdkData{openMoney=False"));
}

TEST_F(GameTagHelperTest, RemoteValueChangeReappliesTheDefaultRecord) {
    StartGame();
    int moneyChanges = 0;
    int auditChanges = 0;
    // Only the address is used, as the key under which the listeners are added and later removed.
    // The lambdas refer to local counters, so the removal must happen before this test returns.
    int owner = 0;
    Master::SPlayer::listener().OnMoneySwitchChange(&owner, [&] { ++moneyChanges; });
    Player::gameListener().OnAuditModeStateChange(&owner, [&] { ++auditChanges; });

    // Defaults already apply: nothing changes, nothing is announced.
    Sdk::SdkMgr::Instance().PostAbListener("fun_rate", false);
    EXPECT_EQ(moneyChanges, 0);
    EXPECT_EQ(auditChanges, 0);

    // A record that differs (test tools) is put back to the defaults and announced.
    Sdk::GameSdkData changed;
    changed.openMoney = true;
    changed.openAuditMode = false;
    Player::UpdateGameSDKData(changed);
    // The direct update above may have announced changes itself. Resetting the counters makes the
    // next checks count only what the post causes.
    moneyChanges = auditChanges = 0;
    // A notification for one group makes the game rebuild its record from the SDK's answers. The
    // fake still gives the default content, so both changed switches go back, including audit
    // mode, which does not belong to "fun_game".
    Sdk::SdkMgr::Instance().PostAbListener("fun_game", true);
    EXPECT_EQ(moneyChanges, 1);
    EXPECT_EQ(auditChanges, 1);
    EXPECT_EQ(Player::gameSdkData(), Sdk::GameSdkData{});
    Player::RemoveAllGameListener(&owner);
}

// Each remote member sets its field of the record; a group gives only its own members, and a
// value the game cannot use leaves the default (with an error line).
TEST_F(GameTagHelperTest, RemoteValuesSetTheSwitchesAndTuning) {
    // expect edits a default record, so a row names only the fields that should differ and the
    // comparison still covers the whole record.
    struct Case {
        const char* name;
        const char* group;
        const char* content;
        std::function<void(Sdk::GameSdkData&)> expect;  // changes to the defaults
        bool logsError;
    };
    // Switches use 2 for on and 1 for off. Audit mode is on by default, so its row sends 1 to see
    // a change. In the last row 7 is no switch value, 3 and -1 lie outside the range 0 to 1, and
    // -5 is a negative time, so the defaults must survive and an error must be logged.
    const Case cases[] = {
        {"money", "fun_eid", R"({"lucky_gold_state":2})", [](auto& d) { d.openMoney = true; },
         false},
        {"money from another group", "fun_game", R"({"lucky_gold_state":2})", [](auto&) {}, false},
        {"rating", "fun_rate", R"({"fun_rate_state":2})", [](auto& d) { d.openRate = true; },
         false},
        {"audit mode off", "audit_mode", R"({"audit_mode_switch":1})",
         [](auto& d) { d.openAuditMode = false; }, false},
        {"function control", "fun_game",
         R"({"online_bouns":2,"merge_amazon":2,"unlock_cat_cash":2,"box_show_ratio":1,)"
         R"("merge_cash_show_ratio":0.5,"sw_puzzle_show_ratio":0,"ufo_cd":30})",
         [](auto& d) {
             d.openOnline = true;
             d.openAmazon = true;
             d.unlockCatCash_gameValue = 2;
             d.boxShowRatio = 1.0f;
             d.mergeCashShowRatio = 0.5f;
             d.sw_puzzle_show_ratio = 0.0f;
             d.ufoCd = 30;
         },
         false},
        {"values out of range", "fun_game",
         R"({"online_bouns":7,"box_show_ratio":3,"merge_cash_show_ratio":-1,"ufo_cd":-5})",
         [](auto&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartWithFake();
        // Drops earlier lines, so that the error check below sees just this row's start-up.
        ClearLog();
        sdk_->abContent[c.group] = c.content;
        StartGame();
        Sdk::GameSdkData expected;
        c.expect(expected);
        EXPECT_EQ(Player::gameSdkData(), expected) << Player::gameSdkData().GetDataStr();
        // Holds when error lines are present exactly in the rows that expect them, so a valid
        // value that logs an error fails as well.
        EXPECT_EQ(LogLines(Platform::Log::Level::Error).empty(), !c.logsError);
    }
}

TEST_F(GameTagHelperTest, NewContentOfAGroupIsAppliedAndAnnounced) {
    StartGame();
    int moneyChanges = 0;
    int owner = 0;
    Master::SPlayer::listener().OnMoneySwitchChange(&owner, [&] { ++moneyChanges; });
    // Changing the content announces nothing by itself. The game reads the group again when the
    // post below arrives, and reports the money switch once because its value really changed.
    sdk_->abContent["fun_eid"] = R"({"lucky_gold_state":2})";
    Sdk::SdkMgr::Instance().PostAbListener("fun_eid", false);
    EXPECT_TRUE(Player::gameSdkData().openMoney);
    EXPECT_EQ(moneyChanges, 1);
    Player::RemoveAllGameListener(&owner);
}

// The shipped file switches on every feature the defaults hide.
TEST_F(GameTagHelperTest, AllFeaturesFileOpensEveryHiddenFeature) {
    const auto file = std::filesystem::path(MEWVALE_SOURCE_DIR) / "assets/remote/all-features.json";
    // The manager takes ownership of this stub and uses it instead of the fake, so sdk_ plays no
    // part in the rest of the test.
    Sdk::SdkMgr::Instance().SetImplementation(
        std::make_unique<Sdk::imp::SdkDefaultProxy>(false, Sdk::imp::RemoteValues::FromFile(file)));
    StartGame();
    // Lets a few frames run before the features are asked for their state.
    RunSeconds(0.1);
    const Sdk::GameSdkData& data = Player::gameSdkData();
    EXPECT_TRUE(data.openMoney);
    EXPECT_TRUE(data.openRate);
    EXPECT_FALSE(tags().isAuditModeOpen());
    EXPECT_TRUE(Player::Online().canShowIcon());
    EXPECT_TRUE(Player::unlockRedeem().openSwitch());
    // Must stop the test on failure, because the next line uses the instance.
    ASSERT_TRUE(Real::SwMgr::HasInstance());
    EXPECT_TRUE(Real::SwMgr::instance().FuncController->IsFunOpen());
}

// The desktop SDK's region picks the currency, also when it changes during the run.
TEST_F(GameTagHelperTest, TheRemoteRegionPicksTheCurrency) {
    auto owned = std::make_unique<Sdk::imp::SdkDefaultProxy>(
        false, Sdk::imp::RemoteValues::FromText(R"({"region": "br"})", "f"));
    // Taken before the move, after which owned is null. The pointer stays valid as long as the
    // manager keeps this implementation.
    auto* stub = owned.get();
    Sdk::SdkMgr::Instance().SetImplementation(std::move(owned));
    StartGame();
    EXPECT_EQ(currency::Currency::GetSymbol(), "R$");
    // The file gave the region in lower case and this one is in upper case; both find their
    // currency. The symbol is checked without running a frame, so the change has to act at once.
    stub->ChangeRemoteValue(Sdk::imp::RemoteValues::Check("region", "ID"));
    EXPECT_EQ(currency::Currency::GetSymbol(), "Rp");
    stub->ChangeRemoteValue(Sdk::imp::RemoteValues::Check("region", "\"\""));
    EXPECT_EQ(currency::Currency::GetSymbol(), "$");
}

TEST_F(GameTagHelperTest, CrashReporterStartsWithTheSdksAppId) {
    sdk_->crashReportId = "app-42";
    StartGame();
    EXPECT_TRUE(HasLogLine("TagHelper->Game Init DesktopLog Success id = app-42"));
}

TEST_F(GameTagHelperTest, NoCrashReporterWithoutAnAppId) {
    StartGame();
    EXPECT_FALSE(HasLogLine("Game Init"));
}

TEST_F(GameTagHelperTest, AddCashCallbackPaysWholeUnitsWithTheBigBurst) {
    StartGame();
    ASSERT_TRUE(sdk_->addGoldCallback);
    std::vector<bool> bursts;
    int owner = 0;
    // The first event argument must hold a bool: any_cast throws for another type, and at() throws
    // when there is no argument.
    Player::gameListener().ShowCashRewardEffect(&owner, [&](const Master::EventArgs& args) {
        bursts.push_back(std::any_cast<bool>(args.at(0)));
    });
    const int64_t before = Player::reward().cash();
    // The callback counts in whole units of 10000, so 3 adds 30000 to the stored cash. The single
    // true in bursts shows that the effect was announced once, in its big form.
    sdk_->addGoldCallback(3);
    EXPECT_EQ(Player::reward().cash(), before + 30000);
    EXPECT_EQ(bursts, std::vector<bool>{true});

    sdk_->addGoldCallback(-5);  // refused, nothing taken
    EXPECT_EQ(Player::reward().cash(), before + 30000);
    EXPECT_FALSE(LogLines(Platform::Log::Level::Error).empty());
    Player::RemoveAllGameListener(&owner);
}

TEST_F(GameTagHelperTest, WithdrawPredicateAnswersFromCashProgress) {
    StartGame();
    ASSERT_TRUE(sdk_->hideIdfaPredicate);
    // Compared with the progress at this moment, so the test needs no fixed amount of cash. A
    // progress of exactly 0.9 already answers true.
    EXPECT_EQ(sdk_->hideIdfaPredicate(), Player::reward().cashPercent() >= 0.9);
}

TEST_F(GameTagHelperTest, IdfaStateIsRefreshedEverySecond) {
    StartGame();
    int refreshes = 0;
    int owner = 0;
    Player::gameListener().OnIDFAStateChange(&owner, [&] { ++refreshes; });
    // Slightly more than three seconds, so that rounding in the frame times cannot push the third
    // refresh out, while the fourth is still far off.
    RunSeconds(3.05);
    EXPECT_EQ(refreshes, 3);
    Player::RemoveAllGameListener(&owner);
}

TEST_F(GameTagHelperTest, VideoBeforeStartUpCountsNothing) {
    // Creates the player without starting the game, so the finished video is reported before
    // start-up has run. It must neither fail nor appear in the count afterwards.
    Player::instance();
    tags().OnSDKVideoAdFinish(AdPointId::Video_X2);
    StartGame();
    EXPECT_EQ(Player::ad().totalAdPlayCount(), 0);
}

TEST_F(GameTagHelperTest, ForwardingCalls) {
    StartGame();
    tags().EnterMainScene();
    tags().LoadVideo(AdPointId::Video_Offline);
    // One preload comes from entering the main scene and one from the explicit request. Both use
    // position 1401.
    EXPECT_EQ(sdk_->rewardPreloads, (std::vector<int>{1401, 1401}));
    tags().ShowFullAd(AdPointId::Full_Online);
    EXPECT_EQ(sdk_->interstitialBeans, std::vector<std::string>{"ext_key1,fl_3#"});
    tags().ClickIdfaButton();
    EXPECT_EQ(sdk_->idfaJumps, std::vector<int>{3});
    EXPECT_TRUE(HasLogLine("TagHelper->ClickIdfaButton"));
    EXPECT_EQ(tags().SysCountryCode(), "zh");

    // The clock counts seconds and the helper answers in milliseconds; the cast drops the
    // fraction.
    EXPECT_EQ(tags().GetCurrentNtpTime(), static_cast<int64_t>(wallClock() * 1000.0));
    sdk_->ntpReady = false;
    // 0 stands for "no network time yet", so a caller has to tell it apart from a real time.
    EXPECT_EQ(tags().GetCurrentNtpTime(), 0);
}

}  // namespace
