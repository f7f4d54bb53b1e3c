/*
 * Checks how the save record travels between memory and the preferences store: as compact JSON
 * wrapped in Base64, under a single key. The tests either fill the record and read the stored
 * text, or store a text and load it after a relaunch. Damaged or out-of-range values must not stop
 * the load; they are mended or replaced, and the stored text is kept under a separate key. Loading
 * comes first in each test, because CheckLoadData fills the record that data() returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "SwTestSupport.h"
#include "framework/Base64.h"
#include "framework/RecordRules.h"
#include "framework/Settings.h"
#include "framework/World.h"
#include "platform/prefs/PrefsStore.h"
#include "sweepstakes/mgr/SwSaveDataMgr.h"

namespace {

using Mewvale::Testing::SwFixture;
using Real::data::PrizeData;
using Real::data::SwSaveData;
using Real::mgr::SwSaveDataMgr;

class SwSaveDataMgrTest : public SwFixture {
  protected:
    static std::string Stored() {
        return Master::World::prefs().GetString(SwSaveDataMgr::SAVE_KEY);
    }
    // Flushes at once, so that the value survives the Relaunch that follows in most callers.
    static void Store(const std::string& value) {
        Master::World::prefs().SetString(SwSaveDataMgr::SAVE_KEY, value);
        Master::World::prefs().Flush();
    }
    // A record with values that are easy to tell apart, so that swapped or dropped members show up
    // in a comparison. It covers both maps, slots with a type and bubbles without one; the two
    // luckyPackage members keep their defaults.
    static SwSaveData Sample() {
        SwSaveData d;
        d.saveCondition = 2;
        d.roundCount = 3;
        d.isInActivity = true;
        d.startTime = 1773072000;
        d.endTime = 1859385600;
        d.specialPrizeId = 4;
        d.rewardDatas = {{4, 1.5f}, {11, 0.1f}};
        d.bubbleDatas = {{1, PrizeData{1, false, std::nullopt}},
                         {5, PrizeData{-1, false, std::nullopt}}};
        d.spinList = {PrizeData{11, true, "dice"}, PrizeData{-1, false, "random"}};
        d.spinRoundCount = 12;
        d.isSpinNewDay = true;
        d.allowClickRefresh = true;
        d.hasObtainedSpinReward = true;
        d.spinRefreshTime = 1773147600;
        d.LastRecordTimeStamp = 1773144000123;
        return d;
    }
};

TEST_F(SwSaveDataMgrTest, StoresCompactJsonAsBase64AndReadsEveryFieldBack) {
    auto& store = SwSaveDataMgr::instance();
    store.CheckLoadData();
    store.data() = Sample();
    // true writes the record at once; with false it would wait for the timer in Update.
    store.SetDirty(true);

    // The text is compared as a whole, so member order counts too. Map keys become strings but
    // keep their numeric order, 4 before 11; a missing type is left out rather than written as
    // null; and 0.1f appears as 0.1, without the digits a widening to double would add.
    const std::string json =
        R"({"saveCondition":2,"roundCount":3,"isInActivity":true,"startTime":1773072000,)"
        R"("endTime":1859385600,"specialPrizeId":4,"rewardDatas":{"4":1.5,"11":0.1},)"
        R"("bubbleDatas":{"1":{"prizeId":1,"isClaimed":false},"5":{"prizeId":-1,"isClaimed":false}},)"
        R"("spinList":[{"prizeId":11,"isClaimed":true,"type":"dice"},)"
        R"({"prizeId":-1,"isClaimed":false,"type":"random"}],"spinRoundCount":12,)"
        R"("isSpinNewDay":true,"allowClickRefresh":true,"hasObtainedSpinReward":true,)"
        R"("spinRefreshTime":1773147600,"luckyPackageCd":0,"luckyPackageRewardCount":0,)"
        R"("LastRecordTimeStamp":1773144000123})";
    // If decoding fails, the empty fallback makes the comparison fail instead of throwing.
    EXPECT_EQ(Master::Base64::Decode(Stored()).value_or(""), json);

    // Written with a flush: the next launch finds it.
    Relaunch();
    SwSaveDataMgr::instance().CheckLoadData();
    EXPECT_EQ(SwSaveDataMgr::instance().data(), Sample());
}

TEST_F(SwSaveDataMgrTest, ReadsRecordWrittenByHandWithMissingMembersAtDefaults) {
    // Bubble 6 has no isClaimed and gets false, members that are absent keep their defaults, and
    // the unknown member "extra" is skipped.
    Store(Master::Base64::Encode(
        R"({"roundCount":7,"rewardDatas":{"3":2.25},"bubbleDatas":{"6":{"prizeId":-1}},"extra":1})"));
    auto& store = SwSaveDataMgr::instance();
    store.CheckLoadData();
    SwSaveData expected;
    expected.roundCount = 7;
    expected.rewardDatas = {{3, 2.25f}};
    expected.bubbleDatas = {{6, PrizeData{-1, false, std::nullopt}}};
    EXPECT_EQ(store.data(), expected);
}

// The store never writes a blank record: one found there was damaged, so it is kept aside
// as well, and the module starts afresh either way.
TEST_F(SwSaveDataMgrTest, MissingOrBlankValueGivesFreshRecord) {
    const std::string kept = std::string(SwSaveDataMgr::SAVE_KEY) + ".corrupt";
    // First the case without any stored value: nothing was damaged, so no copy is kept.
    Relaunch();
    SwSaveDataMgr::instance().CheckLoadData();
    EXPECT_EQ(SwSaveDataMgr::instance().data(), SwSaveData{});
    EXPECT_FALSE(Master::World::prefs().HasKey(kept));
    EXPECT_TRUE(HasLogLine("SwDataMgr: load = new data"));
    for (const std::string value : {"", "   "}) {
        Store(value);
        Relaunch();
        auto& store = SwSaveDataMgr::instance();
        store.CheckLoadData();
        EXPECT_EQ(store.data(), SwSaveData{});
        EXPECT_TRUE(Master::World::prefs().HasKey(kept));
        EXPECT_TRUE(HasLogLine("SwDataMgr: load = new data"));
    }
}

// Values that fit their type but no game writes: mended (times and counts into range), the
// stored text kept aside, the mended record written back.
TEST_F(SwSaveDataMgrTest, ValuesOutOfRangeAreMendedAndTheStoredValueKept) {
    // Condition 9 is not one of 1 to 3 and becomes -1, unset. The count -2, the lowest 64-bit time
    // and the -1.5 chips become 0. The highest 64-bit time is cut to the latest one allowed.
    const std::string stored = Master::Base64::Encode(
        R"({"saveCondition":9,"roundCount":-2,"spinRefreshTime":-9223372036854775808,)"
        R"("LastRecordTimeStamp":9223372036854775807,"rewardDatas":{"3":-1.5}})");
    Store(stored);
    Relaunch();
    auto& store = SwSaveDataMgr::instance();
    store.CheckLoadData();
    EXPECT_EQ(store.data().saveCondition, -1);
    EXPECT_EQ(store.data().roundCount, 0);
    EXPECT_EQ(store.data().spinRefreshTime, 0);
    // kLatestTime is in seconds while this field holds milliseconds, hence the factor 1000.
    EXPECT_EQ(store.data().LastRecordTimeStamp, Master::RecordRules::kLatestTime * 1000);
    EXPECT_EQ(store.data().rewardDatas.at(3), 0.0f);
    EXPECT_EQ(Master::World::prefs().GetString(std::string(SwSaveDataMgr::SAVE_KEY) + ".corrupt"),
              stored);
}

TEST_F(SwSaveDataMgrTest, UnreadableValueIsKeptAsideReportedAndReplaced) {
    struct Case {
        const char* what;
        std::string stored;
    };
    // The cases fail at different stages of reading: the Base64 text, the encoding of the decoded
    // bytes (0xff and 0xfe do not occur in UTF-8), the JSON syntax, the type of a member, and a
    // map key that is not a number.
    const Case cases[] = {
        {"not Base64", "%%%not base64%%%"},
        {"not UTF-8", Master::Base64::Encode("\xff\xfe{}")},
        {"not JSON", Master::Base64::Encode("{\"roundCount\":")},
        {"wrong kind", Master::Base64::Encode(R"({"roundCount":"three"})")},
        {"bad map key", Master::Base64::Encode(R"({"rewardDatas":{"x":1}})")},
    };
    // Each damaged value is kept: a later one goes under the next number, never over the first.
    int copy = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Store(c.stored);
        Relaunch();
        // Cleared after the relaunch and before the load, so that the single error expected below
        // can only come from this load.
        ClearLog();
        auto& store = SwSaveDataMgr::instance();
        store.CheckLoadData();
        EXPECT_EQ(store.data(), SwSaveData{});
        // The copies of earlier cases remain in the store, so the first case is found under number
        // 1 and the fifth under number 5.
        EXPECT_EQ(Master::World::prefs().GetString(
                      Master::Settings::CorruptCopy.KeyOf(SwSaveDataMgr::SAVE_KEY, copy++)),
                  c.stored);
        const auto errors = LogLines(Platform::Log::Level::Error);
        // Ends the test on a wrong count, as errors[0] below needs an entry.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("PlayerPrefs_SaveData_Sw"), std::string::npos);
    }
}

TEST_F(SwSaveDataMgrTest, DirtyRecordIsWrittenAfterTenSecondsOfFrames) {
    auto& store = SwSaveDataMgr::instance();
    store.CheckLoadData();
    store.data().roundCount = 5;
    // false marks the record as changed but leaves the writing to Update.
    store.SetDirty(false);
    // 540 frames of 1/60 s are 9 s, still short of the ten.
    for (int i = 0; i < 9 * 60; ++i) {
        RunFrame(1.0 / 60);
        store.Update();
    }
    EXPECT_FALSE(Master::World::prefs().HasKey(SwSaveDataMgr::SAVE_KEY));
    // 121 more frames bring the total to 661, about 11 s, which leaves a second of margin for
    // rounding in the summed frame times.
    for (int i = 0; i < 61 + 60; ++i) {
        RunFrame(1.0 / 60);
        store.Update();
    }
    EXPECT_TRUE(Master::World::prefs().HasKey(SwSaveDataMgr::SAVE_KEY));
    EXPECT_FALSE(store.isDirty());
    Relaunch();
    SwSaveDataMgr::instance().CheckLoadData();
    EXPECT_EQ(SwSaveDataMgr::instance().data().roundCount, 5);
}

}  // namespace
