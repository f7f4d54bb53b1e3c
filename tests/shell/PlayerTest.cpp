/*
 * Checks the global player through its life: built on first use, started by CheckInit, fed remote
 * switches, and rebuilt in a new world over the same save folder. TestWorld gives each test a new
 * world on a virtual clock, so save intervals pass by running frames rather than by waiting.
 * Player::instance() alone creates the presenters, while tests of records and configs, and of
 * announced switches, also need CheckInit. Subscriptions are keyed by an owner address, which lets
 * one call remove an owner from the game, presenter and framework listeners.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/UnlockRedeemPresenter.h"
#include "economy/records/AdData.h"
#include "economy/records/GameData.h"
#include "features/online/OnlinePresenter.h"
#include "features/tasks/TaskPresenter.h"
#include "framework/SDataManager.h"
#include "framework/SPresenter.h"
#include "framework/World.h"
#include "platform/prefs/PrefsStore.h"
#include "shell/DataManager.h"
#include "shell/GameModules.h"
#include "shell/JsonMeta.h"
#include "shell/Player.h"
#include "support/TestWorld.h"

namespace {

using Mewvale::Testing::TestWorld;

// Kept in the order of SDataManager::options(), because the fresh-install test compares the two
// lists by index.
const char* const kRecordNames[] = {"GameData",        "AdData",     "TaskData",
                                    "AchievementData", "RedeemData", "UnlockRedeemData"};

class PlayerTest : public TestWorld {
  protected:
    // Asks the prefs store itself, so it tells whether a record was written, not whether it exists
    // in memory. The key is SaveDataKey followed by the bare record name.
    bool Stored(const std::string& name) {
        return Master::World::prefs().HasKey(std::string(DataManager::SaveDataKey) + name);
    }
};

TEST_F(PlayerTest, CreatesTheThirteenPresentersInNotificationOrder) {
    Player::instance();
    std::vector<std::string> tags;
    for (const auto& p : Master::SPlayer::presenters())
        tags.push_back(p->logTag());
    EXPECT_EQ(tags, (std::vector<std::string>{
                        "GamePresenter", "RewardPresenter", "CatPresenter", "NestPresenter",
                        "AdPresenter", "TaskPresenter", "AchievementPresenter", "UfoPresenter",
                        "EvaluatePresenter", "OfflinePresenter", "OnlinePresenter",
                        "RedeemPresenter", "UnlockRedeemPresenter"}));
    const auto& list = Master::SPlayer::presenters();
    // The accessors must return the very objects in the list, not copies: position 5 is
    // TaskPresenter and position 12 is UnlockRedeemPresenter in the order above. The casts bring
    // both sides to the base pointer type.
    EXPECT_EQ(static_cast<Master::SPresenter*>(&Player::task()), list[5].get());
    EXPECT_EQ(static_cast<Master::SPresenter*>(&Player::unlockRedeem()), list[12].get());
    EXPECT_EQ(Master::SPlayer::player(), &Player::instance());
}

TEST_F(PlayerTest, WithoutTheGameModulesThereIsNoPlayer) {
    // SetUp has already installed the modules, so they have to be taken away to reach this case.
    Player::SetModules(nullptr);
    EXPECT_THROW(Player::instance(), std::logic_error);
    EXPECT_FALSE(Player::HasInstance());
    // With modules back in place the player can be built after the failed attempt. The list is
    // still empty until instance() runs, which shows that the throw left no presenters behind.
    Player::SetModules(std::make_unique<GameModules>());
    EXPECT_EQ(Master::SPlayer::presenters().size(), 0u);
    EXPECT_EQ(Player::instance().presenters().size(), 13u);
}

TEST_F(PlayerTest, EachWorldHasAFreshPlayer) {
    // Leaves a subscription behind in the first world; the owner count of zero below shows that it
    // did not carry over into the second.
    Player::gameListener().OnGoldChanged(this, [] {});
    Restart();
    EXPECT_FALSE(Player::HasInstance());
    Player& second = Player::instance();
    EXPECT_EQ(Master::SPlayer::presenters().size(), 13u);
    EXPECT_EQ(second.gameListener().items.ownerCount(), 0u);
}

TEST_F(PlayerTest, FreshInstallHasSixDefaultRecordsAndWritesNoneUntilDirty) {
    Player::instance().CheckInit();
    auto& dm = DataManager::instance();
    const auto& options = Master::SDataManager::options();
    // Fatal on a mismatch, since the loop below uses each index on kRecordNames, which has six
    // entries.
    ASSERT_EQ(options.size(), 6u);
    for (size_t i = 0; i < options.size(); ++i) {
        EXPECT_EQ(options[i]->name, std::string("Mewvale_") + kRecordNames[i]);
        EXPECT_TRUE(options[i]->hasData());
    }
    // Start-up lays out the first board (nests 0..5); everything else keeps its default.
    SaveData::GameData game = *dm.gameDataOption->data();
    EXPECT_EQ(game.nestDict.size(), 6u);
    // Works on a copy, so emptying the nests leaves the live record alone and lets one comparison
    // cover the remaining fields.
    game.nestDict.clear();
    EXPECT_EQ(game, SaveData::GameData{});
    EXPECT_EQ(*dm.adDataOption->data(), SaveData::AdData{});

    // Start-up fills the game, advert, task and achievement records (new tasks and
    // achievements, counters); the two cash-out records stay unwritten until an order.
    RunSeconds(15);
    EXPECT_FALSE(Stored("RedeemData"));
    EXPECT_FALSE(Stored("UnlockRedeemData"));

    // Marked dirty, the record is written after its save interval and read back next launch.
    dm.adDataOption->data()->totalAdPlayCount = 7;
    dm.adDataOption->SetDirty();
    // Eleven seconds of game time are enough for the save interval to elapse.
    RunSeconds(11);
    EXPECT_TRUE(Stored("AdData"));
    // The new world starts over the same data folder with nothing kept in memory, so the count of
    // 7 has to come back through the store.
    Restart();
    Player::instance().CheckInit();
    EXPECT_EQ(DataManager::instance().adDataOption->data()->totalAdPlayCount, 7);
}

TEST_F(PlayerTest, ConfigRegistryIsFilledAtStartUp) {
    Player::instance().CheckInit();
    EXPECT_NO_THROW(JsonMeta::numConfig());
    EXPECT_NO_THROW(JsonMeta::languageConfig());
}

// Writes down the order in which three separate listeners fire. It subscribes under its own
// address and unsubscribes in the destructor; the callbacks hold a reference to the vector, so the
// vector must be declared before the recorder and outlive it.
class SwitchRecorder {
  public:
    explicit SwitchRecorder(std::vector<std::string>& events) {
        Master::SPlayer::listener().OnMoneySwitchChange(this,
                                                        [&events] { events.push_back("money"); });
        Player::unlockRedeem().listener.OnAmazonSwitchChange(
            this, [&events] { events.push_back("amazon"); });
        Player::gameListener().OnAuditModeStateChange(this,
                                                      [&events] { events.push_back("audit"); });
    }
    ~SwitchRecorder() { Player::RemoveAllGameListener(this); }
};

TEST_F(PlayerTest, UpdateGameSdkDataAnnouncesChangedSwitchesInOrder) {
    Player::instance().CheckInit();
    std::vector<std::string> events;
    SwitchRecorder recorder(events);

    Sdk::GameSdkData data;
    // Audit mode is true until an update arrives, so false counts as a change.
    data.openAuditMode = false;
    data.openAmazon = true;
    data.openMoney = true;
    // openOnline and ufoCd add no entry to the recorded events; the comparison of the whole struct
    // below covers them.
    data.openOnline = true;
    data.ufoCd = 100;
    Player::UpdateGameSDKData(data);
    // The milestone presenter relays the money switch as its own switch event (it subscribed
    // at start-up, before the recorder), then announces the gift-card switch.
    EXPECT_EQ(events, (std::vector<std::string>{"amazon", "money", "amazon", "audit"}));
    EXPECT_EQ(Player::gameSdkData(), data);

    // The same switches again, other values changed: nothing to announce.
    events.clear();
    // Only this ratio differs from the stored data, so it must be taken over without any switch
    // event.
    data.boxShowRatio = 0.5f;
    Player::UpdateGameSDKData(data);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(Player::gameSdkData().boxShowRatio, 0.5f);
}

TEST_F(PlayerTest, UpdateBeforeStartUpIsIgnored) {
    std::vector<std::string> events;
    SwitchRecorder recorder(events);
    Sdk::GameSdkData data;
    data.openMoney = true;
    // CheckInit has not run, so the call neither announces nor stores: openMoney stays false
    // although the data says true, and audit mode keeps its starting value.
    Player::UpdateGameSDKData(data);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Player::gameSdkData().openMoney);
    EXPECT_TRUE(Player::gameSdkData().openAuditMode);
}

TEST_F(PlayerTest, RemoveAllGameListenerRemovesTheOwnerEverywhere) {
    Player::instance();
    // These two integers serve only as owners: their addresses are the keys of the subscriptions.
    int view = 0;
    int other = 0;
    int calls = 0;
    auto count = [&calls] { ++calls; };
    Player::gameListener().OnGoldChanged(&view, count);
    Player::gameListener().OnNestChanged(&view, [&calls](const Master::EventArgs&) { ++calls; });
    Player::task().listener.OnTaskChanged(&view, count);
    Player::Online().listener.OnOnlineRewardSwitchChange(&view, count);
    Master::SPlayer::listener().OnSecondTick(&view, count);
    Player::gameListener().OnGoldChanged(&other, count);

    // The first owner holds five subscriptions and the second one. Without this removal the five
    // events below would make six calls: two for gold and one for each of the others.
    Player::RemoveAllGameListener(&view);
    Player::gameListener().EmitEvent(GameEventType::OnGoldChanged);
    Player::gameListener().EmitEvent(GameEventType::OnNestChanged, {3});
    Player::task().listener.EmitEvent(Presenter::TaskPresenter::EventType::OnTaskChanged);
    Player::Online().listener.EmitEvent(
        Presenter::OnlinePresenter::EventType::OnOnlineRewardSwitchChange);
    Master::SPlayer::listener().EmitEvent(Master::SPlayer::EventType::OnSecondTick);
    EXPECT_EQ(calls, 1);  // only the other owner's subscription is left
}

}  // namespace
