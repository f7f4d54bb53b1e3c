/*
 * Checks how redeem orders are placed, refused, listed and masked. An order goes through
 * CheckRedeem, which names the reason for a refusal, and DoRedeem, which takes the cash, stores a
 * record and raises the success event. The tests compare the cash in the game record, the stored
 * orders and the number of success events, since these three have to change together or not at
 * all. A record is keyed by method, amount and second of creation, so the tests let time pass
 * where the same order has to be accepted again.
 */
#include <gtest/gtest.h>

#include "economy/RedeemPresenter.h"
#include "economy/records/GameData.h"
#include "economy/records/RedeemData.h"
#include "features/FeatureWorld.h"
#include "framework/SDataOption.h"
#include "shell/DataManager.h"
#include "shell/Player.h"

namespace {

using Master::ResultCode;
using Presenter::RedeemPresenter;

// Starts a running game with the money features on. The base world has to be set up first, as the
// game, the switches and the listener build on it.
class RedeemPresenterTest : public Mewvale::Testing::FeatureWorld {
  protected:
    void SetUp() override {
        FeatureWorld::SetUp();
        StartGame();
        SetSwitches(MoneyOn());
        Player::redeem().listener.OnRedeemSuccess(this, [this] { ++successes_; });
    }
    void TearDown() override {
        // The listener captures this fixture, so it is removed before the world is torn down.
        Player::RemoveAllGameListener(this);
        FeatureWorld::TearDown();
    }
    static RedeemPresenter& redeem() { return Player::redeem(); }
    static const SaveData::RedeemData& orders() {
        return *DataManager::instance().redeemDataOption->data();
    }

    int successes_ = 0;
};

TEST_F(RedeemPresenterTest, OrderOfTheWholeBalanceLeavesNothing) {
    gameData().cash = 50000;
    EXPECT_TRUE(redeem().AllowAmountRedeem(50000));
    ASSERT_TRUE(redeem().DoRedeem("PayPal", 50000, "player@example.com"));
    EXPECT_EQ(gameData().cash, 0);
    EXPECT_EQ(successes_, 1);
    ASSERT_EQ(orders().records.size(), 1u);
    const auto& order = orders().records.begin()->second;
    EXPECT_EQ(order.amount, 50000);
    EXPECT_EQ(order.rewardVal, 50000);
    EXPECT_EQ(order.method, "PayPal");
    EXPECT_EQ(order.account, "player@example.com");
    // The key is built from the order itself, for example PayPal_50000_ followed by the creation
    // time, and the table uses the same text as its key.
    EXPECT_EQ(*order.orderKey, "PayPal_50000_" + std::to_string(order.createTime));
    EXPECT_EQ(orders().records.begin()->first, *order.orderKey);
}

TEST_F(RedeemPresenterTest, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        bool money;
        int64_t cash;
        std::string method;
        int64_t amount;
        std::string account;
        ResultCode code;
    };
    // Each row breaks one condition and keeps the rest valid: 49999 is one short of the amount,
    // and the bytes of the last account can never occur in UTF-8 text.
    const Case cases[] = {
        {"not enough cash", true, 49999, "PayPal", 50000, "a@b.c", ResultCode::NotEnoughCash},
        {"money off", false, 90000, "PayPal", 50000, "a@b.c", ResultCode::Error},
        {"no method", true, 90000, "", 50000, "a@b.c", ResultCode::NotSelectRedeemMethod},
        {"no amount", true, 90000, "PayPal", 0, "a@b.c", ResultCode::NotSelectRedeemAmount},
        {"negative amount", true, 90000, "PayPal", -50000, "a@b.c",
         ResultCode::NotSelectRedeemAmount},
        {"blank account", true, 90000, "PayPal", 50000, "  ", ResultCode::Error},
        {"account not UTF-8", true, 90000, "PayPal", 50000, "\xff\xfe", ResultCode::Error},
    };
    for (const Case& c : cases) {
        // The switches are rebuilt for each row, so the row with money off does not affect those
        // after it.
        Sdk::GameSdkData data = MoneyOn();
        data.openMoney = c.money;
        SetSwitches(data);
        gameData().cash = c.cash;
        EXPECT_EQ(redeem().CheckRedeem(c.method, c.amount, c.account), c.code) << c.what;
        // DoRedeem gives no reason, just false. The cash and the empty order table show that it
        // stopped before changing anything.
        EXPECT_FALSE(redeem().DoRedeem(c.method, c.amount, c.account)) << c.what;
        EXPECT_EQ(gameData().cash, c.cash) << c.what;
        EXPECT_TRUE(orders().records.empty()) << c.what;
    }
    EXPECT_EQ(successes_, 0);
}

TEST_F(RedeemPresenterTest, RepeatedOrderInTheSameSecondIsRefusedBeforeAnyCashIsTaken) {
    gameData().cash = 200000;
    ASSERT_TRUE(redeem().DoRedeem("PayPal", 50000, "a@b.c"));
    // The cash would still cover this order. It is refused because its key, with equal method,
    // amount and second, is already stored.
    EXPECT_EQ(redeem().CheckRedeem("PayPal", 50000, "a@b.c"), ResultCode::UnderReview);
    EXPECT_FALSE(redeem().DoRedeem("PayPal", 50000, "a@b.c"));
    EXPECT_EQ(gameData().cash, 150000);
    EXPECT_EQ(orders().records.size(), 1u);
    EXPECT_EQ(successes_, 1);

    // Another amount or another method is another order.
    EXPECT_TRUE(redeem().DoRedeem("PayPal", 60000, "a@b.c"));
    EXPECT_TRUE(redeem().DoRedeem("Cash App", 50000, "a@b.c"));
    // 150000 less 60000 and 50000 leaves 40000. Both orders fit into the same second because their
    // keys differ in amount or method.
    EXPECT_EQ(gameData().cash, 40000);
    EXPECT_EQ(orders().records.size(), 3u);

    // A second later the same order is accepted again.
    RunSeconds(1.1);
    // The 40000 left would not pay for another 50000, and the refusal would then come from the
    // cash.
    gameData().cash = 50000;
    EXPECT_TRUE(redeem().DoRedeem("PayPal", 50000, "a@b.c"));
    EXPECT_EQ(orders().records.size(), 4u);
    // Storing the order directly meets the same key rule, so a duplicate cannot replace the record
    // just written.
    EXPECT_FALSE(redeem().SaveRedeemData("PayPal", 50000, 50000, "a@b.c"));
}

TEST_F(RedeemPresenterTest, HistoryIsInOrderOfPlacingWithMaskedAccounts) {
    gameData().cash = 1000000;
    ASSERT_TRUE(redeem().DoRedeem("Zelle", 30000, "12345678"));
    RunSeconds(1.1);
    ASSERT_TRUE(redeem().DoRedeem("Alipay", 50000, "someone@example.com"));
    // The orders are marked as changed and the world runs on briefly before the restart, so the
    // list below is built from what was stored.
    DataManager::instance().redeemDataOption->SetDirty(true);
    RunSeconds(0.1);
    Restart();
    Player::instance().CheckInit();

    const auto list = Player::redeem().GetRedeemRecordShowList();
    ASSERT_EQ(list.size(), 2u);
    // By key text the Alipay order would come before the Zelle one, so this order shows that the
    // list follows the creation time.
    EXPECT_EQ(list[0].method, "Zelle");
    EXPECT_EQ(list[0].amount, 30000);
    EXPECT_EQ(list[0].account, "12****78");
    EXPECT_FALSE(list[0].rewardValStr.empty());
    EXPECT_EQ(list[1].method, "Alipay");
    EXPECT_EQ(list[1].account, "s******@example.com");
    EXPECT_LT(list[0].createTime, list[1].createTime);
}

TEST(RedeemAccountMask, KeepsOnlyTheEnds) {
    struct Case {
        std::string account;
        std::string shown;
    };
    // Plain accounts keep two characters at each end: 12345678 shows four stars, 12345 just one,
    // and with four or fewer nothing is shown. In a mail address the domain stays and the name
    // keeps its first letter, unless it has only two letters. A leading @ has no name before it,
    // so the handle is masked as plain text. The umlaut row shows that characters are counted and
    // not bytes, since each of them takes two bytes in UTF-8.
    const Case cases[] = {
        {"12345678", "12****78"},
        {"12345", "12*45"},
        {"1234", "****"},
        {"", ""},
        {"ab@mail.com", "**@mail.com"},
        {"abc@mail.com", "a**@mail.com"},
        {"@handle", "@h***le"},
        {"ÄÖÜäöü", "ÄÖ**öü"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RedeemPresenter::MaskAccount(c.account), c.shown) << c.account;
    }
}

TEST_F(RedeemPresenterTest, AmountsComeFromTheFirstEntryOnly) {
    auto amounts = redeem().GetRedeemAmountShowList();
    ASSERT_NE(redeem().GetConfig(), nullptr);
    ASSERT_EQ(amounts.size(), redeem().GetConfig()->amount.size());
    for (size_t i = 0; i < amounts.size(); ++i) {
        EXPECT_EQ(amounts[i].amount, redeem().GetConfig()->amount[i]);
    }

    // The entry with id 2 is present but is not used in place of the first one: there is no config
    // and the list is empty.
    StartGame({{"redeem_config", R"({"config": {"2": {"id": 2, "amount": [1, 2]}}})"}});
    EXPECT_EQ(Player::redeem().GetConfig(), nullptr);
    EXPECT_TRUE(Player::redeem().GetRedeemAmountShowList().empty());
}

}  // namespace
