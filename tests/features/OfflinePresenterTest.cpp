/*
 * Checks how time away from the game becomes gold. OnOfflineTimeTick hands over an absence and the
 * next OnSecondTick decides on it: up to 60 seconds nothing is paid, up to 600 the gold is paid at
 * once, and beyond that an event asks for the dialog. The fixture puts three cats on the board so
 * that there is a gold rate to multiply, and collects the absences from dialog requests in shown_.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "economy/CatPresenter.h"
#include "economy/RewardPresenter.h"
#include "economy/records/GameData.h"
#include "features/FeatureWorld.h"
#include "features/offline/OfflinePresenter.h"
#include "shell/Player.h"

namespace {

using Presenter::OfflinePresenter;

class OfflinePresenterTest : public Mewvale::Testing::FeatureWorld {
  protected:
    void SetUp() override {
        FeatureWorld::SetUp();
        StartGame();
        PutCatsOnTheBoard();
        Listen();
    }
    void TearDown() override {
        // The listener captures this fixture, so it is removed while the game still exists, before
        // the base class takes the world down.
        Player::RemoveAllGameListener(this);
        FeatureWorld::TearDown();
    }
    static void PutCatsOnTheBoard() {
        for (int nest = 0; nest < 3; ++nest) {
            auto& item = gameData().nestDict[nest];
            item.isUnlock = true;
            item.type = "cat";
            item.catId = 4 + nest;
        }
    }
    void Listen() {
        Player::gameListener().ShowOfflineDialog(this, [this](const Master::EventArgs& args) {
            shown_.push_back(std::any_cast<int64_t>(args.at(0)));
        });
    }
    static OfflinePresenter& offline() { return Player::offline(); }
    static BigInt gold() { return Player::reward().gold(); }
    static BigInt perSecond() { return Player::cat().GetTotalSecondAutoGold(); }

    std::vector<int64_t> shown_;
};

TEST_F(OfflinePresenterTest, ShortAbsencesPaySilentlyLongOnesAskForTheDialog) {
    ASSERT_GT(perSecond(), BigInt(0));
    struct Case {
        int64_t away;
        int64_t paidSeconds;  // paid at once, without the dialog
        bool dialog;
    };
    for (const Case& c : {Case{30, 0, false}, Case{60, 0, false}, Case{61, 61, false},
                          Case{600, 600, false}, Case{601, 0, true}, Case{7200, 0, true}}) {
        // Cases would otherwise leak into each other: absences such as 30 or 601 seconds stay
        // pending after the tick, and shown_ only grows.
        shown_.clear();
        offline().ClearOfflineTime();
        const BigInt before = gold();
        offline().OnOfflineTimeTick(c.away);
        offline().OnSecondTick();
        // At 600 seconds the gold rises by 600 times the rate; one second more and the tick pays
        // nothing, leaving payment to the dialog.
        EXPECT_EQ(gold() - before, perSecond() * BigInt(c.paidSeconds)) << c.away;
        EXPECT_EQ(shown_, c.dialog ? std::vector<int64_t>{c.away} : std::vector<int64_t>{})
            << c.away;
        // A short absence is consumed; a long one waits for the dialog.
        EXPECT_EQ(offline().offlineTime(), c.dialog || c.away <= 60 ? c.away : 0) << c.away;
    }
}

TEST_F(OfflinePresenterTest, DialogRequestRepeatsUntilTheDialogTakesTheAbsence) {
    offline().OnOfflineTimeTick(4 * 3600);
    offline().OnSecondTick();
    offline().OnSecondTick();
    EXPECT_EQ(shown_.size(), 2u);
    // Clearing the time plays the part of the dialog taking the absence, and it alone stops the
    // requests.
    offline().ClearOfflineTime();
    offline().OnSecondTick();
    EXPECT_EQ(shown_.size(), 2u);
}

TEST_F(OfflinePresenterTest, RewardCountsAtMostOneDay) {
    // Three days are paid as 86400 seconds, one day's worth.
    EXPECT_EQ(offline().GetOfflineReward(3 * 86400), offline().GetOfflineReward(86400));
    EXPECT_EQ(offline().GetOfflineReward(86400), perSecond() * BigInt(86400));
    // A negative absence is worth nothing; it must not turn into a debt.
    EXPECT_EQ(offline().GetOfflineReward(-10), BigInt(0));
}

TEST_F(OfflinePresenterTest, DoubleOfferFromThreeHours) {
    struct Case {
        int64_t away;
        int type;
    };
    // The first case is the shortest absence that opens the dialog. The limit of 3 * 3600 = 10800
    // seconds is inclusive, so 10799 still gets the single offer.
    for (const Case& c :
         {Case{601, 1}, Case{2 * 3600, 1}, Case{10799, 1}, Case{10800, 2}, Case{4 * 3600, 2}}) {
        EXPECT_EQ(OfflinePresenter::GetOfferType(c.away), c.type) << c.away;
    }
}

TEST_F(OfflinePresenterTest, DialogPaysOnceOrTwice) {
    // The amount is above 2^53, so a payment that passed through a double would lose its last
    // digits.
    const BigInt reward = BigInt::Parse("1234567890123456789");
    BigInt before = gold();
    ASSERT_TRUE(offline().PayDialogReward(reward, 1));
    EXPECT_EQ(gold() - before, reward);
    before = gold();
    ASSERT_TRUE(offline().PayDialogReward(reward, 2));
    EXPECT_EQ(gold() - before, reward * BigInt(2));
    before = gold();
    // The multiplier has to be 1 or 2 and the reward must not be negative; a refused call leaves
    // the gold as it was.
    EXPECT_FALSE(offline().PayDialogReward(reward, 3));
    EXPECT_FALSE(offline().PayDialogReward(reward, 0));
    EXPECT_FALSE(offline().PayDialogReward(BigInt(-5), 1));
    EXPECT_EQ(gold(), before);
}

TEST_F(OfflinePresenterTest, EmptyBoardStillOpensTheDialogWithNothingToPay) {
    gameData().nestDict.clear();
    EXPECT_EQ(offline().GetOfflineReward(5000), BigInt(0));
    offline().OnOfflineTimeTick(5000);
    offline().OnSecondTick();
    // The length of the absence alone decides on the dialog, not whether there is gold to offer.
    EXPECT_EQ(shown_, std::vector<int64_t>{5000});
}

TEST_F(OfflinePresenterTest, TimeAwayFromTheAppArrivesAfterTheNextLaunch) {
    RunSeconds(2);
    Restart(2 * 3600);
    Player::instance().CheckInit();
    // The listener from SetUp was registered before the restart, so the new game needs its own.
    Listen();
    RunSeconds(3);
    ASSERT_FALSE(shown_.empty());
    // The absence may include a few seconds of running time around the restart, hence a range. The
    // request repeats every tick, so only the first one is looked at.
    EXPECT_GE(shown_.front(), 2 * 3600);
    EXPECT_LT(shown_.front(), 2 * 3600 + 10);
    EXPECT_EQ(OfflinePresenter::GetOfferType(shown_.front()), 1);
}

}  // namespace
