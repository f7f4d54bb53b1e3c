/*
 * Checks the rules of the nest board: which merges, moves, swaps, purchases, deliveries and box
 * openings are accepted, and what they leave behind. Most tests lay out the board with SetBoard,
 * where the position in the list is the nest id and the number is the cat level, 0 for an empty
 * nest, and then call the nest presenter. Outcomes are read from the returned codes, from the
 * stored records and from events gathered by an EventLog or a listener. Board, gold, counters and
 * lock list are shared state, so the steps inside a test build on each other and their order
 * matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "EconomyTestWorld.h"
#include "economy/NestPresenter.h"
#include "economy/records/TaskData.h"

namespace {

using Master::ResultCode;
using Mewvale::Testing::EconomyTestWorld;

class NestPresenterTest : public EconomyTestWorld {
  protected:
    // A task without an entry in taskDict counts as 0, so a test can expect 0 before the task was
    // ever stored.
    static int TaskCount(int taskId) {
        const auto& dict = DataManager::instance().taskDataOption->data()->taskDict;
        auto it = dict.find(taskId);
        return it == dict.end() ? 0 : it->second.finishCount;
    }
    // Returns a copy of the table, so a board saved before some calls can be compared with the
    // board after them.
    static std::map<int32_t, SaveData::NestDataItem> Board() { return data().nestDict; }
    static void UnlockAll() {
        for (int id = 0; id < Presenter::NestPresenter::MAX_NEST_COUNT; ++id)
            nest().UnlockNest(id, false);
    }
};

TEST_F(NestPresenterTest, FirstStartBoard) {
    // A new game opens nests 0 to 5: level 1 cats sit in 0 and 1, and 2 to 5 are empty.
    const auto list = nest().GetNestInfoList();
    ASSERT_EQ(list.size(), 25u);
    EXPECT_TRUE(list[0].IsCat());
    EXPECT_EQ(list[1].catId, 1);
    for (int id = 2; id <= 5; ++id)
        EXPECT_TRUE(list[id].IsEmpty() && list[id].isUnlock) << id;
    EXPECT_EQ(nest().GetNextUnlockNestId(), 6);
    EXPECT_TRUE(list[6].isPlusSign);
    EXPECT_EQ(list[6].typePageName, "plus");
    // The plus sign belongs to the next nest to unlock, so nest 6 has it and nest 7, though locked
    // too, does not.
    EXPECT_FALSE(list[7].isPlusSign);
    EXPECT_EQ(list[0].catInfo.CatId, 1);
}

TEST_F(NestPresenterTest, RefusedDragsLeaveTheBoardAlone) {
    SetBoard({3, 3, 4, 0, 50, 50});
    const auto before = Board();
    // Expected code of each check for a drag between two nests. On this board 0->2 pairs level 3
    // with level 4: the merge fails on the difference, the move on the occupied target, and the
    // swap is fine. 0->3 has an empty target, which suits a move alone, while 3->0 starts from an
    // empty nest and fails all three checks. 4->5 holds two equal cats of the top level 50, so
    // there is nothing to merge them into.
    const struct {
        int from, to;
        ResultCode merge, move, swap;
    } cases[] = {
        {0, 0, ResultCode::SameNest, ResultCode::SameNest, ResultCode::SameNest},
        {0, 2, ResultCode::CatIdDiff, ResultCode::InvalidNest, ResultCode::Ok},
        {0, 1, ResultCode::Ok, ResultCode::InvalidNest, ResultCode::CatIdEqual},
        {0, 3, ResultCode::InvalidNest, ResultCode::Ok, ResultCode::InvalidNest},
        {3, 0, ResultCode::InvalidNest, ResultCode::InvalidNest, ResultCode::InvalidNest},
        {4, 5, ResultCode::MaxCatIdLimit, ResultCode::InvalidNest, ResultCode::CatIdEqual},
        {0, 12, ResultCode::InvalidNest, ResultCode::InvalidNest,
         ResultCode::InvalidNest},  // locked
        {0, 99, ResultCode::InvalidNest, ResultCode::InvalidNest, ResultCode::InvalidNest},
        {-1, 0, ResultCode::InvalidNest, ResultCode::InvalidNest, ResultCode::InvalidNest},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nest().AllowMerge(c.from, c.to), c.merge) << c.from << "->" << c.to;
        EXPECT_EQ(nest().AllowMoveToEmptyNest(c.from, c.to), c.move) << c.from << "->" << c.to;
        EXPECT_EQ(nest().AllowSwitch(c.from, c.to), c.swap) << c.from << "->" << c.to;
        // The action is run just for the pairs its check refuses, because an accepted one would
        // change the board for the rows that follow. Its result is not read here: the comparison
        // after the loop shows that nothing moved.
        if (c.merge != ResultCode::Ok) nest().OnMerge(c.from, c.to);
        if (c.move != ResultCode::Ok) nest().OnMoveToEmptyNest(c.from, c.to);
        if (c.swap != ResultCode::Ok) nest().OnSwitch(c.from, c.to);
    }
    // Nest 3 is empty and nest 0 holds a cat rather than a box, so there is nothing to recycle or
    // to open.
    EXPECT_EQ(nest().OnRecycle(3).Code, ResultCode::InvalidNest);
    EXPECT_EQ(nest().OpenBox(0, -1), ResultCode::InvalidNest);
    EXPECT_EQ(Board(), before);

    // The move 0->3 is the one the table accepts, so the refusal below comes from the active guide
    // step and not from the board.
    game().guideId(1001);
    EXPECT_EQ(nest().OnMoveToEmptyNest(0, 3).Code, ResultCode::IsGuiding);
    EXPECT_EQ(Board(), before);
}

// The board goes from {3, 5, 0} to {0, 5, 3} by the move, to {0, 3, 5} by the swap and to {0, 3,
// 0} by the recycling.
TEST_F(NestPresenterTest, MoveSwapAndRecycle) {
    SetBoard({3, 5, 0});
    const auto move = nest().OnMoveToEmptyNest(0, 2);
    EXPECT_EQ(move.Code, ResultCode::Ok);
    EXPECT_EQ(move.CatId, 3);
    EXPECT_TRUE(nest().IsNestEmpty(0));
    EXPECT_EQ(nest().GetCatId(2), 3);

    const auto swap = nest().OnSwitch(1, 2);
    EXPECT_EQ(swap.Code, ResultCode::Ok);
    EXPECT_EQ(nest().GetCatId(1), 3);
    EXPECT_EQ(nest().GetCatId(2), 5);

    // The balance is taken just before recycling, so the check below covers the gain alone and not
    // the starting gold.
    const BigInt gold = reward().gold();
    const auto recycle = nest().OnRecycle(2);
    EXPECT_EQ(recycle.Code, ResultCode::Ok);
    EXPECT_EQ(recycle.Gold, cat().GetRecycleGold(5));
    EXPECT_EQ(reward().gold(), gold + recycle.Gold);
    EXPECT_TRUE(nest().IsNestEmpty(2));
}

TEST_F(NestPresenterTest, MergingToTheTopLevel) {
    SetBoard({49, 49, 50, 0});
    // With 49 as the highest level so far, the merged 50 counts as a new unlock and raises the
    // level-up event.
    data().maxUnlockCatId = 49;
    EventLog finished(GameEventType::OnMergeFinish);
    EventLog levelUp(GameEventType::OnCatLevelUp);
    const auto result = nest().OnMerge(0, 1);
    EXPECT_EQ(result.Code, ResultCode::Ok);
    EXPECT_EQ(result.OldCatId, 49);
    EXPECT_EQ(result.NewCatId, 50);
    EXPECT_TRUE(result.IsNewUnlock);
    EXPECT_EQ(cat().maxUnlockCatId(), 50);
    // The merged cat stays in the target nest 1 and the source nest 0 becomes free.
    EXPECT_TRUE(nest().IsNestEmpty(0));
    EXPECT_EQ(finished.count, 1);
    EXPECT_EQ(levelUp.count, 1);
    EXPECT_EQ(TaskCount(1003), 1);
    // Nests 1 and 2 now both hold level 50. They are equal, but no level lies above them, so the
    // merge is refused and the search for a pair does not offer them either.
    EXPECT_EQ(nest().OnMerge(1, 2).Code, ResultCode::MaxCatIdLimit);
    EXPECT_EQ(nest().Get2SameCatNests().resultCode, ResultCode::Error);

    // A merge below the highest level raises nothing.
    SetBoard({3, 3});
    EXPECT_FALSE(nest().OnMerge(0, 1).IsNewUnlock);
    // The log still holds the event of the merge to 50, so a count of 1 means that 3+3 added none.
    EXPECT_EQ(levelUp.count, 1);
}

// The merge raises mergeTime from 2 to 3, which pays for nest 6. The counter then starts again at
// 0, while totalMergeTime counts the single merge made here, since the 2 was written straight into
// the record.
TEST_F(NestPresenterTest, MergeCountUnlocksTheNextNest) {
    SetBoard({2, 2, 0, 0, 0, 0});
    data().mergeTime = 2;  // nest 6 needs 3
    EventLog unlocked(GameEventType::OnNestUnlock);
    nest().OnMerge(0, 1);
    // The unlock event carries the id of the opened nest.
    EXPECT_EQ(unlocked.ints, std::vector<int>{6});
    EXPECT_TRUE(nest().GetNestSaveData(6).isUnlock);
    EXPECT_TRUE(nest().IsInLockList(6));
    EXPECT_EQ(data().mergeTime, 0);
    EXPECT_EQ(data().totalMergeTime, 1);
    EXPECT_EQ(nest().GetNextUnlockNestId(), 7);
    // Busy: never chosen as free nest until the view releases it.
    for (int id = 0; id < 6; ++id)
        nest().SetCatToNest(id, 1, false);
    // Nests 0 to 5 were just filled, so nest 6 is the one open empty nest. While it is in the lock
    // list the search returns -1, meaning no free nest.
    EXPECT_EQ(nest().GetEmptyNestId(), -1);
    nest().RemoveFromLockList(6);
    EXPECT_EQ(nest().GetEmptyNestId(), 6);
}

// Once all 25 nests are open there is no next id, and the collected merges are neither spent nor
// reset.
TEST_F(NestPresenterTest, CompleteBoardUnlocksNoMore) {
    UnlockAll();
    data().mergeTime = 1000;
    nest().CheckAutoUnlockNest();
    EXPECT_EQ(data().mergeTime, 1000);
    EXPECT_EQ(nest().GetNextUnlockNestId(), -1);
    EXPECT_TRUE(nest().IsAllNestUnlock());
    // -1 and 25 lie just outside the valid ids 0 to 24. The calls have to return without harm on a
    // full board.
    nest().UnlockNest(-1, true);
    nest().UnlockNest(25, true);
}

TEST_F(NestPresenterTest, BuyingCats) {
    SetBoard({1, 1, 0, 0, 0, 0});
    data().maxUnlockCatId = 6;
    reward().gold(BigInt(1000000));
    // The price is read before the purchase, so the check does not depend on what buying does to
    // later prices.
    const BigInt price = cat().GetGoldPrice(2);
    EventLog refresh(GameEventType::RefreshNestNow);
    const auto shop = nest().BuyCat(2, Presenter::NestPresenter::BuyWayShop, false);
    EXPECT_EQ(shop.Code, ResultCode::Ok);
    // Nests 0 and 1 are taken, so the cat lands in nest 2, the free nest with the lowest id, and
    // the refresh event names that nest. The next purchase goes to nest 3.
    EXPECT_EQ(shop.NestId, 2);
    EXPECT_EQ(refresh.ints, std::vector<int>{2});
    EXPECT_EQ(reward().gold(), BigInt(1000000) - price);
    EXPECT_EQ(TaskCount(1002), 1);
    EXPECT_EQ(data().catCollectCount, 1);

    const auto quick = nest().BuyCat(1, Presenter::NestPresenter::BuyWayQuick, false);
    EXPECT_EQ(quick.NestId, 3);
    // A quick purchase also stores the cat to offer next, which has to agree with what the cat
    // presenter works out from the new state.
    EXPECT_EQ(data().quickBuyCatId, cat().GetQuickBuyCatId());

    // A video purchase costs no gold.
    const BigInt before = reward().gold();
    EXPECT_EQ(nest().BuyCat(3, Presenter::NestPresenter::BuyWayShop, true).Code, ResultCode::Ok);
    EXPECT_EQ(reward().gold(), before);
    // The task counts purchases however they were paid: shop, quick buy and video make 3.
    EXPECT_EQ(TaskCount(1002), 3);
}

TEST_F(NestPresenterTest, RefusedPurchasesChangeAndCountNothing) {
    // Nest 2 is the only free one among the six, so the first refusals are not caused by a lack of
    // room.
    SetBoard({1, 1, 0, 4, 1, 1});
    reward().gold(BigInt(5));
    const auto before = Board();
    EXPECT_EQ(nest().BuyCat(1, Presenter::NestPresenter::BuyWayQuick, false).Code,
              ResultCode::NotEnoughGold);
    // Level 0 is no cat, which gives the general Error instead of a complaint about gold.
    EXPECT_EQ(nest().BuyCat(0, Presenter::NestPresenter::BuyWayQuick, false).Code,
              ResultCode::Error);
    EXPECT_EQ(Board(), before);
    EXPECT_EQ(TaskCount(1002), 0);
    EXPECT_EQ(cat().GetBuyCount(1), 0);
    EXPECT_EQ(reward().gold(), BigInt(5));

    // This fills the last free nest, and the gold is raised as well, so that the missing room is
    // the one reason left to refuse.
    nest().SetCatToNest(2, 1, false);
    reward().gold(BigInt(1000000));
    const auto full = nest().BuyCat(1, Presenter::NestPresenter::BuyWayShop, false);
    EXPECT_EQ(full.Code, ResultCode::LackEmptyNest);
    // A refusal reports nest 0, which is also a valid id, so a caller has to look at Code before
    // using NestId.
    EXPECT_EQ(full.NestId, 0);
    EXPECT_EQ(reward().gold(), BigInt(1000000));
}

TEST_F(NestPresenterTest, ABusyNestIsNeverTheTargetOfAPurchase) {
    SetBoard({1, 1, 0, 0});
    reward().gold(BigInt(1000000));
    nest().Add2LockList(2);
    // Adding a nest that is already in the list is accepted. Nest 2 is empty but busy, so the
    // purchase skips it and takes nest 3.
    nest().Add2LockList(2);
    EXPECT_EQ(nest().BuyCat(1, Presenter::NestPresenter::BuyWayShop, false).NestId, 3);
}

TEST_F(NestPresenterTest, CatchUpFillsOnlyFreeNests) {
    SetBoard({1, 0, 2, 0, 3, 0});
    EventLog refreshAll(GameEventType::RefreshAllNestNow);
    // Seven deliveries meet three free nests, 1, 3 and 5. These are filled and the other four
    // deliveries find no place.
    nest().RewardOfflineCdCat(7);
    EXPECT_EQ(nest().GetEmptyNestId(), -1);
    EXPECT_EQ(nest().GetCatId(1), 1);
    // The whole batch raises a single refresh of the board, and a batch of 0 raises none.
    EXPECT_EQ(refreshAll.count, 1);
    nest().RewardOfflineCdCat(0);
    EXPECT_EQ(refreshAll.count, 1);
}

// The pending delivery is the first one caught up: a pending box lands as a box.
TEST_F(NestPresenterTest, CatchUpStartsWithThePendingBox) {
    SetBoard({0, 0, 5});
    data().maxUnlockCatId = 20;
    data().cdCatData.type = "box";
    data().cdCatData.catId = -1;
    nest().RewardOfflineCdCat(2);
    // The two deliveries take the free nests in order: the pending box goes to nest 0, the cat
    // after it to nest 1, and the level 5 cat in nest 2 is left alone.
    EXPECT_TRUE(nest().GetShowInfoById(0).IsBox());
    EXPECT_TRUE(nest().GetShowInfoById(1).IsCat());
    EXPECT_EQ(nest().GetCatId(2), 5);
    EXPECT_EQ(nest().OpenBox(0, -1), ResultCode::Ok);
    EXPECT_TRUE(nest().GetShowInfoById(0).IsCat());
}

TEST_F(NestPresenterTest, CountdownDeliveriesAndBoxes) {
    SetBoard({0, 0, 0});
    data().maxUnlockCatId = 20;
    ChancesSucceed();
    EXPECT_EQ(nest().GetRandomCdBtnType(), "box");
    // The button type depends on the highest level: the setup that gives a box at 20 gives a cat
    // at 5.
    data().maxUnlockCatId = 5;
    EXPECT_EQ(nest().GetRandomCdBtnType(), "cat");

    const auto box = nest().RewardByCdCatBtn("box", 7);
    EXPECT_EQ(box.NestId, 0);
    EXPECT_TRUE(nest().GetShowInfoById(0).IsBox());
    // With -1 the box opens with the level stored at its delivery, here 7.
    EXPECT_EQ(nest().OpenBox(0, -1), ResultCode::Ok);
    EXPECT_EQ(nest().GetCatId(0), 7);
    EXPECT_EQ(TaskCount(1005), 1);
    EXPECT_EQ(TaskCount(1004), 1);

    nest().RewardByCdCatBtn("box", 7);
    // A level passed by the caller wins over the stored one: the box was delivered with 7 and
    // opens as 9. It lies in nest 1 because nest 0 is taken by the first cat.
    EXPECT_EQ(nest().OpenBox(1, 9), ResultCode::Ok);
    EXPECT_EQ(nest().GetCatId(1), 9);
}

// The pending box of the free-cat button carries no level (-1): it is placed as it is and
// its cat is drawn when it opens. A cat still needs a level of the game.
TEST_F(NestPresenterTest, DeliveriesAcceptABoxWithoutLevelOnly) {
    const struct {
        const char* type;
        int catId;
        ResultCode code;
    } cases[] = {
        {"box", -1, ResultCode::Ok},      {"box", 7, ResultCode::Ok},
        {"cat", 3, ResultCode::Ok},       {"cat", -1, ResultCode::Error},
        {"cat", 0, ResultCode::Error},    {"cat", 51, ResultCode::Error},
        {"box", 0, ResultCode::Error},    {"box", 51, ResultCode::Error},
        {"swChip", 3, ResultCode::Error}, {"empty", -1, ResultCode::Error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.catId));
        // The nest is emptied for each row, as an accepted delivery would leave no room for the
        // next one.
        SetBoard({0});
        const auto before = Board();
        const auto placed = nest().RewardByCdCatBtn(c.type, c.catId);
        EXPECT_EQ(placed.Code, c.code);
        if (c.code != ResultCode::Ok) {
            EXPECT_EQ(Board(), before);
            continue;
        }
        EXPECT_EQ(placed.NestId, 0);
        EXPECT_EQ(placed.CatId, c.catId);
        EXPECT_EQ(data().nestDict.at(0).type, c.type);
        // The box is stored with -1 itself, not with a level drawn early.
        EXPECT_EQ(data().nestDict.at(0).catId, c.catId);
    }

    // SetNestType holds to the same levels.
    SetBoard({0});
    const auto before = Board();
    nest().SetNestType(0, "cat", -1);
    nest().SetNestType(0, "box", 0);
    // SetNestType is judged by its effect: refused values leave the board exactly as it was.
    EXPECT_EQ(Board(), before);
    nest().SetNestType(0, "box", -1);
    EXPECT_TRUE(nest().GetShowInfoById(0).IsBox());
    EXPECT_EQ(nest().GetCatId(0), -1);
}

TEST_F(NestPresenterTest, ABoxWithoutLevelOpensWithADrawnCat) {
    data().maxUnlockCatId = 20;
    // The drawn level is compared with each opened box below, so the test relies on the draw
    // giving the same level as long as the highest level stays 20.
    const int drawn = cat().GetBoxCatId();
    ASSERT_GE(drawn, 1);
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const std::vector<Case> cases = {
        {"opened with -1", [] { EXPECT_EQ(nest().OpenBox(0, -1), ResultCode::Ok); }},
        {"opened by the test tools", [] { nest().OpenAllBox_Test(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard({0, 4});
        ASSERT_EQ(nest().RewardByCdCatBtn("box", -1).Code, ResultCode::Ok);
        // Both counters are read after the delivery and compared as differences, so the added 1
        // belongs to the opening and not to the delivery or an earlier case.
        const int tasks = TaskCount(1005);
        const int collected = data().catCollectCount;
        c.open();
        EXPECT_TRUE(nest().GetShowInfoById(0).IsCat());
        EXPECT_EQ(nest().GetCatId(0), drawn);
        EXPECT_EQ(nest().GetCatId(1), 4);
        EXPECT_EQ(TaskCount(1005), tasks + 1);
        EXPECT_EQ(data().catCollectCount, collected + 1);
    }
}

// Level 4 sits in nests 2, 7 and 9. The first two are paired, and the later nest is merged into
// the earlier one, hence from 7 to 2.
TEST_F(NestPresenterTest, AutoMergePairsTheFirstTwoEqualCats) {
    SetBoard({1, 2, 4, 3, 5, 6, 7, 4, 8, 4});
    game().RewardBuffDuration("auto_merge", 180);
    int from = -1, to = -1;
    Player::gameListener().AutoMerge(this, [&](const Master::EventArgs& args) {
        from = std::any_cast<int>(args[0]);
        to = std::any_cast<int>(args[1]);
    });
    nest().CheckAutoMerge();
    EXPECT_EQ(from, 7);
    EXPECT_EQ(to, 2);

    from = to = -1;
    nest().Add2LockList(7);  // being dragged: no other pair is tried
    nest().CheckAutoMerge();
    EXPECT_EQ(from, -1);
    // The listener holds references to the local from and to, so it has to be gone before the test
    // body ends.
    Player::RemoveAllGameListener(this);
}

TEST_F(NestPresenterTest, AutoMergeRunsTheBoardDownWhileTheBuffLasts) {
    SetBoard({1, 1, 1, 1, 2, 3});
    game().isEnterMainScene = true;
    // The view's part: perform each announced merge like a dragged one.
    Player::gameListener().AutoMerge(this, [](const Master::EventArgs& args) {
        nest().OnMerge(std::any_cast<int>(args[0]), std::any_cast<int>(args[1]), true);
    });
    RunSeconds(2);
    EXPECT_EQ(data().totalMergeTime, 0);  // no buff yet
    game().RewardBuffDuration("auto_merge", 3);
    RunSeconds(2);
    // Six cats shrink by one with each merge: 1, 1, 1, 1, 2, 3 becomes 2, 2, 2, 3, then 2, 3, 3,
    // then 2, 4. No pair is left after four merges.
    EXPECT_EQ(nest().GetCatId(0), 4);
    EXPECT_EQ(data().totalMergeTime, 4);  // 1+1, 1+1, 2+2, 3+3
    // Together with the two seconds before, this passes the three seconds of the buff.
    RunSeconds(2);
    EXPECT_FALSE(game().HasBuffDuration("auto_merge"));
    Player::RemoveAllGameListener(this);
}

}  // namespace
