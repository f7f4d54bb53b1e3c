/*
 * Checks the stored form of the save records and the validation of loaded ones. The first half
 * turns records into JSON text and back: members keep their values, missing ones keep their
 * defaults, and values of the wrong kind raise an error naming the member. The second half passes
 * damaged records to Validate, which mends what it can, adds a message for each mend to a list,
 * and throws for balances that are no amount. Defaults, stored text and validation have to agree,
 * since a record the game writes itself must load again without a mend.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "economy/records/AchievementData.h"
#include "economy/records/AdData.h"
#include "economy/records/GameData.h"
#include "economy/records/RedeemData.h"
#include "economy/records/TaskData.h"
#include "economy/records/UnlockRedeemData.h"
#include "framework/JsonReadError.h"
#include "framework/RecordRules.h"

namespace {

using namespace SaveData;

// Reads into a newly made record, so a member that is lost on the way comes back with its default
// and the comparison with the original fails.
template <class T>
T RoundTrip(const T& record) {
    T back;
    FromJsonText(ToJsonText(record), back);
    return back;
}

// A member left at its default would pass the round trip even if it were never stored, so members
// need other values here: cashOutVersion is 500 and not 300, for example. A new member of GameData
// needs a line here to be covered.
GameData SampleGameData() {
    GameData d;
    d.version = 3;
    d.cashOutVersion = 500;
    d.enterCount = 2;
    // Gold has 30 digits, more than a 64-bit integer can hold, and the cash below does not fit
    // into 32 bits.
    d.gold = "123456789012345678901234567890";
    d.cash = 9876543210LL;
    d.totalMergeTime = 77;
    d.mergeTime = 4;
    d.quickBuyCatId = 6;
    d.catCollectCount = 12;
    d.maxUnlockCatId = 9;
    d.cdCatLv = 3;
    d.cdCatData.type = "box";
    d.cdCatData.catId = -1;
    d.cdCatData.lastRefreshTime = 1773144000;
    d.nestDict[0] = NestDataItem{"cat", 4, true, 0};
    // 0 and 24 are the lowest and highest nest ids, and validation removes an entry beyond them.
    d.nestDict[24] = NestDataItem{"swChip", -1, true, 7};
    d.catDict[3].buyCount = 5;
    d.buffDict["X2"] = BuffItem{1773150000, 0};
    d.buffDict["auto_merge"] = BuffItem{1773144180, 120};
    d.ufoCd = 30;
    d.ufoDailyClaimCount = 2;
    d.onlineSecond = 4000;
    d.dailyLastOnlineRewardSecond = 3600;
    d.dailyLastOnlineRewardIndex = 3;
    d.guideId = 1004;
    d.hasFinishEvaluate = true;
    d.mergeCashRewardCount = 8;
    d.clickIdfa = 1;
    return d;
}

TEST(SaveRecordsTest, EveryRecordRoundTripsMemberByMember) {
    EXPECT_EQ(RoundTrip(SampleGameData()), SampleGameData());

    AdData ad;
    ad.totalAdPlayCount = 40;
    ad.dailyAdPlayCount = 3;
    ad.totalCounts["AD_Video_UFO"] = 9;
    ad.dailyCounts["AD_Video_UFO"] = 1;
    ad.useFreeCounts["AdUseFree_Video_Nest_SwChip"] = 2;
    EXPECT_EQ(RoundTrip(ad), ad);

    TaskData tasks;
    tasks.taskDict[1003] = TaskDataItem{12, "complete", "4500"};
    // The optional text is unset here and set in the task above, so both forms are read back.
    tasks.taskDict[1001] = TaskDataItem{1, "done", std::nullopt};
    EXPECT_EQ(RoundTrip(tasks), tasks);

    AchievementData achievements;
    achievements.achieveDict[2001] = AchievementDataItem{1, 7, 10, "undo", 1, "99999"};
    EXPECT_EQ(RoundTrip(achievements), achievements);

    RedeemData redeem;
    redeem.records["PayPal_3000000_1773144000"] = RedeemRecordData{
        "PayPal_3000000_1773144000", 1773144000, 3000000, "PayPal", 3000000, "cat@example.com"};
    EXPECT_EQ(RoundTrip(redeem), redeem);

    UnlockRedeemData unlock;
    unlock.claimRecord[10] = UnlockRedeemRecordData{10, 50000, 1773144000};
    // Compared once without and once with redeemResult, because an unset result is stored as null
    // and has to come back unset.
    EXPECT_EQ(RoundTrip(unlock), unlock);
    unlock.redeemResult = UnlockRedeemResult{50000, 1773145000};
    EXPECT_EQ(RoundTrip(unlock), unlock);
}

// These values also stand in for members that are absent from a stored text, so changing one
// changes what such a record loads as.
TEST(SaveRecordsTest, FirstStartDefaults) {
    GameData d;
    EXPECT_EQ(d.gold, "1000");
    EXPECT_EQ(d.cash, 0);
    EXPECT_EQ(d.maxUnlockCatId, 1);
    EXPECT_EQ(d.cdCatLv, 1);
    EXPECT_EQ(d.cashOutVersion, 300);
    EXPECT_EQ(d.ufoCd, -1);
    EXPECT_EQ(d.cdCatData.catId, 1);
    EXPECT_FALSE(d.cdCatData.type.has_value());
    EXPECT_TRUE(d.nestDict.empty());
    EXPECT_EQ(NestDataItem{}.type, "empty");
    EXPECT_EQ(NestDataItem{}.catId, -1);
    EXPECT_EQ(TaskDataItem{}.state, "undo");
    EXPECT_FALSE(UnlockRedeemData{}.redeemResult.has_value());
}

TEST(SaveRecordsTest, StoredFormatUsesFieldNamesInOrderAndNullForUnsetTexts) {
    GameData d;
    d.nestDict[3] = NestDataItem{};
    const std::string json = ToJsonText(d);
    // rfind with position 0 can match only at the start of the text, so this checks the first
    // members and their order, not just that they occur.
    EXPECT_EQ(
        json.rfind("{\"version\":0,\"cashOutVersion\":300,\"enterCount\":0,\"gold\":\"1000\"", 0),
        0u)
        << json;
    EXPECT_NE(json.find("\"cdCatData\":{\"type\":null,\"catId\":1,\"lastRefreshTime\":0}"),
              std::string::npos);
    // Integer-keyed tables are objects keyed by decimal text.
    EXPECT_NE(json.find("\"nestDict\":{\"3\":{\"type\":\"empty\",\"catId\":-1,\"isUnlock\":false,"
                        "\"swPrizeId\":0}}"),
              std::string::npos);
    // The closing brace directly after the value shows that clickIdfa is the last member.
    EXPECT_NE(json.find("\"clickIdfa\":0}"), std::string::npos);
    // An unset result is written as null and an empty table as {}, so neither name is left out.
    EXPECT_EQ(ToJsonText(UnlockRedeemData{}), "{\"redeemResult\":null,\"claimRecord\":{}}");
}

TEST(SaveRecordsTest, MissingMembersKeepDefaults) {
    GameData d;
    // The nested cdCatData is incomplete too: its catId is replaced and its lastRefreshTime keeps
    // the default.
    FromJsonText(R"({"gold":"5000","maxUnlockCatId":12,"cdCatData":{"catId":4}})", d);
    EXPECT_EQ(d.gold, "5000");
    EXPECT_EQ(d.maxUnlockCatId, 12);
    EXPECT_EQ(d.cdCatData.catId, 4);
    EXPECT_EQ(d.clickIdfa, 0);
    EXPECT_EQ(d.cashOutVersion, 300);
    EXPECT_EQ(d.ufoCd, -1);
    EXPECT_EQ(d.cdCatData.lastRefreshTime, 0);

    // A record stored before clickIdfa existed.
    GameData full = SampleGameData();
    std::string json = ToJsonText(full);
    // clickIdfa is the last member, so the comma before it has to go with it or the text would not
    // be valid JSON.
    json.replace(json.find(",\"clickIdfa\":1"), std::string(",\"clickIdfa\":1").size(), "");
    GameData old;
    FromJsonText(json, old);
    // The missing member reads as its default 0, while the other members must still match the full
    // record.
    full.clickIdfa = 0;
    EXPECT_EQ(old, full);
}

TEST(SaveRecordsTest, GoldOfHundredsOfDigitsRoundTripsUnchanged) {
    GameData d;
    // This makes 410 digits. A double ends near 1.8 times 10^308 and keeps about 16 digits, so
    // gold must stay text all the way through.
    d.gold = "9" + std::string(400, '0') + "123456789";
    EXPECT_EQ(RoundTrip(d).gold, d.gold);
}

TEST(SaveRecordsTest, BadStoredValuesAreErrorsNamingTheMember) {
    struct Case {
        const char* json;
        const char* member;
    };
    // The member is named by its path, with table keys as steps. The rows are a key that is no
    // number, a text for a number, a number for a text, 2^32, which would become 0 if it were cut
    // to 32 bits, and a fraction for a whole number.
    const Case cases[] = {
        {R"({"nestDict":{"x":{}}})", "nestDict.x"},
        {R"({"nestDict":{"3":{"catId":"four"}}})", "nestDict.3.catId"},
        {R"({"gold":12})", "gold"},
        {R"({"maxUnlockCatId":4294967296})", "maxUnlockCatId"},
        {R"({"buffDict":{"X2":{"endTimeStamp":1.5}}})", "buffDict.X2.endTimeStamp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        GameData d;
        try {
            FromJsonText(c.json, d);
            // Reached only if the bad text was read without an error.
            ADD_FAILURE() << "accepted";
        } catch (const Master::JsonReadError& e) {
            EXPECT_EQ(e.member(), c.member) << e.what();
        }
    }
}

// What a loaded economy record may hold: out-of-range counts and levels are mended (and
// said), nests of no known kind or level are emptied, balances that are no amount refuse the
// record.
TEST(SaveRecordsTest, ValidationMendsRangesAndRefusesBalancesThatAreNoAmount) {
    struct Case {
        const char* what;
        std::function<void(GameData&)> change;
        std::function<bool(const GameData&)> mendedTo;  // null: the record is refused
        const char* refusedMember = "";
    };
    // Valid levels run from 1 to 50, and a box may also carry -1. Counts and times are brought
    // back into range, whereas a bad cash or gold value refuses the whole record, as no other
    // amount could be put in its place. The row with 10^559 is a number, but its 560 digits exceed
    // the limit.
    const Case cases[] = {
        {"nest level 0",
         [](GameData& d) {
             d.nestDict[1] = NestDataItem{"cat", 0, true, 0};
         },
         [](const GameData& d) { return d.nestDict.at(1).type == "empty"; }},
        {"nest level -7",
         [](GameData& d) {
             d.nestDict[1] = NestDataItem{"cat", -7, true, 0};
         },
         [](const GameData& d) {
             // Emptying resets kind and level but keeps isUnlock, so the player does not lose the
             // opened nest.
             return d.nestDict.at(1) == NestDataItem{"empty", -1, true, 0};
         }},
        {"nest level 51",
         [](GameData& d) {
             d.nestDict[1] = NestDataItem{"box", 51, true, 0};
         },
         [](const GameData& d) { return d.nestDict.at(1).type == "empty"; }},
        {"box level -2",
         [](GameData& d) {
             // -1 is the single value below 1 that a box may have, so -2 empties the nest.
             d.nestDict[1] = NestDataItem{"box", -2, true, 0};
         },
         [](const GameData& d) { return d.nestDict.at(1).type == "empty"; }},
        {"nest level 2^31-1",
         [](GameData& d) {
             d.nestDict[1] = NestDataItem{"cat", INT32_MAX, true, 0};
         },
         [](const GameData& d) { return d.nestDict.at(1).type == "empty"; }},
        {"nest kind",
         [](GameData& d) {
             d.nestDict[1] = NestDataItem{"dog", 3, true, 0};
         },
         [](const GameData& d) { return d.nestDict.at(1).type == "empty"; }},
        {"nest id 25",
         [](GameData& d) {
             // 24 is the highest id. An entry beyond it is removed altogether and not emptied, as
             // there is no such nest.
             d.nestDict[25] = NestDataItem{"cat", 3, true, 0};
         },
         [](const GameData& d) { return d.nestDict.count(25) == 0; }},
        {"buy count", [](GameData& d) { d.catDict[3].buyCount = 2000000; },
         [](const GameData& d) { return d.catDict.at(3).buyCount == GameData::kMaxBuyCount; }},
        {"negative buy count", [](GameData& d) { d.catDict[3].buyCount = -4; },
         [](const GameData& d) { return d.catDict.at(3).buyCount == 0; }},
        {"highest level", [](GameData& d) { d.maxUnlockCatId = 0; },
         [](const GameData& d) { return d.maxUnlockCatId == 1; }},
        {"free-cat level", [](GameData& d) { d.cdCatLv = 31; },
         [](const GameData& d) { return d.cdCatLv == 30; }},
        {"merges", [](GameData& d) { d.totalMergeTime = -1; },
         [](const GameData& d) { return d.totalMergeTime == 0; }},
        // Values that fit their type but would overflow the first difference or count.
        {"free-cat time INT64_MIN", [](GameData& d) { d.cdCatData.lastRefreshTime = INT64_MIN; },
         [](const GameData& d) { return d.cdCatData.lastRefreshTime == 0; }},
        {"buff end INT64_MIN", [](GameData& d) { d.buffDict["X2"].endTimeStamp = INT64_MIN; },
         [](const GameData& d) { return d.buffDict.at("X2").endTimeStamp == 0; }},
        {"merges INT32_MAX", [](GameData& d) { d.totalMergeTime = INT32_MAX; },
         [](const GameData& d) { return d.totalMergeTime == Master::RecordRules::kMaxCount; }},
        {"ufo countdown", [](GameData& d) { d.ufoCd = INT64_MAX; },
         [](const GameData& d) { return d.ufoCd == Master::RecordRules::kLatestTime; }},
        {"cash INT64_MAX", [](GameData& d) { d.cash = INT64_MAX; }, nullptr, "cash"},
        {"gold -5", [](GameData& d) { d.gold = "-5"; }, nullptr, "gold"},
        {"gold abc", [](GameData& d) { d.gold = "abc"; }, nullptr, "gold"},
        {"gold empty", [](GameData& d) { d.gold = ""; }, nullptr, "gold"},
        {"gold 10^559", [](GameData& d) { d.gold = "1" + std::string(559, '0'); }, nullptr, "gold"},
        {"cash -1", [](GameData& d) { d.cash = -1; }, nullptr, "cash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a valid record, so the single mend expected below comes from the
        // one value that was changed.
        GameData d = SampleGameData();
        c.change(d);
        std::vector<std::string> mended;
        try {
            Validate(d, mended);
            // Getting here means that the record was accepted, which is wrong for a case without
            // mendedTo. The catch block checks the opposite: a refusal must belong to such a case
            // and name the right member.
            ASSERT_TRUE(c.mendedTo) << "accepted";
            EXPECT_TRUE(c.mendedTo(d));
            EXPECT_EQ(mended.size(), 1u);
        } catch (const Master::JsonReadError& e) {
            EXPECT_FALSE(c.mendedTo) << e.what();
            EXPECT_EQ(e.member(), c.refusedMember);
        }
    }
    // A box delivered by the free-cat button has no level until it is opened: it is kept.
    {
        GameData d = SampleGameData();
        d.nestDict[1] = NestDataItem{"box", -1, true, 0};
        std::vector<std::string> mended;
        Validate(d, mended);
        EXPECT_TRUE(mended.empty());
        EXPECT_EQ(d.nestDict.at(1), (NestDataItem{"box", -1, true, 0}));
    }
    // The other records: states and counts of tasks and achievements, video counts, claims.
    TaskData tasks;
    // All three members are bad: the count becomes 0, the unknown state becomes undo and the text
    // that is no number is unset. That makes the 3 mends, so task 1002 adds none.
    tasks.taskDict[1001] = TaskDataItem{-3, "finished", "12x"};
    tasks.taskDict[1002] = TaskDataItem{2, "done", "500"};
    std::vector<std::string> mended;
    Validate(tasks, mended);
    EXPECT_EQ(tasks.taskDict[1001], (TaskDataItem{0, "undo", std::nullopt}));
    EXPECT_EQ(tasks.taskDict[1002], (TaskDataItem{2, "done", "500"}));
    EXPECT_EQ(mended.size(), 3u);
    AchievementData achievements;
    achievements.achieveDict[2001].starLv = -1;
    achievements.achieveDict[2001].state = "";
    // The list is emptied before each record, so a size checked later counts the mends of that
    // record alone.
    mended.clear();
    Validate(achievements, mended);
    EXPECT_EQ(achievements.achieveDict[2001].starLv, 0);
    EXPECT_EQ(achievements.achieveDict[2001].state, "undo");
    AdData ads;
    ads.dailyCounts["AD_x"] = -2;
    mended.clear();
    Validate(ads, mended);
    EXPECT_EQ(ads.dailyCounts["AD_x"], 0);
    UnlockRedeemData claims;
    // A claim with id 0 is removed, while claim 5 is kept with its negative reward set to 0, which
    // makes two mends.
    claims.claimRecord[0] = UnlockRedeemRecordData{0, 100, 0};
    claims.claimRecord[5] = UnlockRedeemRecordData{5, -100, 0};
    mended.clear();
    Validate(claims, mended);
    EXPECT_EQ(claims.claimRecord.count(0), 0u);
    EXPECT_EQ(claims.claimRecord[5].rewardVal, 0);
    EXPECT_EQ(mended.size(), 2u);

    // A damaged order is dropped and not mended: b has a negative amount and c an impossible time,
    // so a remains alone.
    RedeemData orders;
    orders.records["a"].amount = 10000;
    orders.records["b"].amount = -1;
    orders.records["c"].createTime = INT64_MAX;
    mended.clear();
    Validate(orders, mended);
    EXPECT_EQ(orders.records.size(), 1u);
    EXPECT_EQ(orders.records.count("a"), 1u);

    // The game's own records pass untouched; the largest gold any unit shows is still gold.
    for (GameData d : {GameData{}, SampleGameData()}) {
        std::vector<std::string> mended;
        // The longest gold text allowed, all nines, has to pass, so the limit itself is still
        // valid.
        d.gold = std::string(GameData::kMaxGoldDigits, '9');
        // The copy is taken after the gold is set, so the comparison covers that value too.
        const GameData before = d;
        Validate(d, mended);
        EXPECT_TRUE(mended.empty());
        EXPECT_EQ(d, before);
    }
}

}  // namespace
