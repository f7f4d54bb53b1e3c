#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/Currency.h"
#include "economy/RewardPresenter.h"
#include "framework/SPlayer.h"
#include "framework/Util.h"
#include "framework/World.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "sdk/AdPointId.h"
#include "sdk/AdPresenter.h"
#include "sdk/GameTagHelper.h"
#include "sdk/SdkWorld.h"
#include "shell/Player.h"

namespace {

using Mewvale::Testing::SdkWorld;

class GameTagHelperTest : public SdkWorld {
  protected:
    GameTagHelper& tags() { return GameTagHelper::instance(); }
    int AuditState() { return Master::World::prefs().GetInt("HAD_SET_A_M_STATE", -1); }
};

TEST_F(GameTagHelperTest, AuditModeIsDecidedOnceForANewUser) {
    StartGame();
    EXPECT_TRUE(tags().isAuditModeOpen());
    EXPECT_EQ(AuditState(), 6);

    // A later launch keeps the decision even when the SDK now says "updating user".
    RestartWithFake();
    sdk_->updateUser = true;
    StartGame();
    EXPECT_TRUE(tags().isAuditModeOpen());
    EXPECT_EQ(AuditState(), 6);
}

TEST_F(GameTagHelperTest, UpdatingUserNeverSeesAuditMode) {
    sdk_->updateUser = true;
    StartGame();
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
    const Case cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("switch ") + (c.logSwitch ? "on" : "off") +
                     (c.verbose ? ", verbose" : ""));
        RestartWithFake();
        sdk_->logSwitch = c.logSwitch;
        Platform::Log::SetQuiet(!c.verbose);
        StartGame();
        Platform::Log::SetQuiet(true);
        EXPECT_EQ(Master::Util::IsLog, c.debugLines);
        EXPECT_EQ(Master::Util::IsTestMode, c.logSwitch);
        EXPECT_EQ(currency::Currency::IsLog, c.debugLines);
    }
}

TEST_F(GameTagHelperTest, StartsOnceAndListensToTheRemoteGroups) {
    StartGame();
    tags().CheckInit();
    EXPECT_EQ(sdk_->abRegistrations, (std::vector<std::string>{"fun_eid", "fun_rate", "fun_game",
                                                               "audit_mode", "fun_shiwu"}));
    EXPECT_TRUE(HasLogLine("GameSyncData->GameSdkData{openMoney=False"));
}

TEST_F(GameTagHelperTest, RemoteValueChangeReappliesTheDefaultRecord) {
    StartGame();
    int moneyChanges = 0;
    int auditChanges = 0;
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
    moneyChanges = auditChanges = 0;
    Sdk::SdkMgr::Instance().PostAbListener("fun_game", true);
    EXPECT_EQ(moneyChanges, 1);
    EXPECT_EQ(auditChanges, 1);
    EXPECT_EQ(Player::gameSdkData(), Sdk::GameSdkData{});
    Player::RemoveAllGameListener(&owner);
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
    Player::gameListener().ShowCashRewardEffect(&owner, [&](const Master::EventArgs& args) {
        bursts.push_back(std::any_cast<bool>(args.at(0)));
    });
    const int64_t before = Player::reward().cash();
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
    EXPECT_EQ(sdk_->hideIdfaPredicate(), Player::reward().cashPercent() >= 0.9);
}

TEST_F(GameTagHelperTest, IdfaStateIsRefreshedEverySecond) {
    StartGame();
    int refreshes = 0;
    int owner = 0;
    Player::gameListener().OnIDFAStateChange(&owner, [&] { ++refreshes; });
    RunSeconds(3.05);
    EXPECT_EQ(refreshes, 3);
    Player::RemoveAllGameListener(&owner);
}

TEST_F(GameTagHelperTest, VideoBeforeStartUpCountsNothing) {
    Player::instance();
    tags().OnSDKVideoAdFinish(AdPointId::Video_X2);
    StartGame();
    EXPECT_EQ(Player::ad().totalAdPlayCount(), 0);
}

TEST_F(GameTagHelperTest, ForwardingCalls) {
    StartGame();
    tags().EnterMainScene();
    tags().LoadVideo(AdPointId::Video_Offline);
    EXPECT_EQ(sdk_->rewardPreloads, (std::vector<int>{1401, 1401}));
    tags().ShowFullAd(AdPointId::Full_Online);
    EXPECT_EQ(sdk_->interstitialBeans, std::vector<std::string>{"ext_key1,fl_3#"});
    tags().ClickIdfaButton();
    EXPECT_EQ(sdk_->idfaJumps, std::vector<int>{3});
    EXPECT_TRUE(HasLogLine("TagHelper->ClickIdfaButton"));
    EXPECT_EQ(tags().SysCountryCode(), "zh");

    EXPECT_EQ(tags().GetCurrentNtpTime(), static_cast<int64_t>(wallClock() * 1000.0));
    sdk_->ntpReady = false;
    EXPECT_EQ(tags().GetCurrentNtpTime(), 0);
}

}  // namespace
