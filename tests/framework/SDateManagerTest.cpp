/*
 * Drives the game clock with hand-made ticks and server times, then checks its time, offline time,
 * events and stored record. The fixture registers three callbacks with the clock singleton: one
 * plays the server and replies from a field, the other two write what happened into one shared
 * list. The record is comma-separated text wrapped in Base64, so a test can write its own record,
 * relaunch, and see what the new clock makes of it. A relaunch destroys the singleton, so the
 * fixture has to fetch its pointer and register its callbacks again before any further call.
 */
#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <string>
#include <vector>

#include "framework/Base64.h"
#include "framework/SDataManager.h"
#include "framework/SDateManager.h"
#include "framework/Util.h"
#include "framework/World.h"
#include "platform/engine/VirtualClock.h"
#include "platform/prefs/PrefsStore.h"
#include "support/TestWorld.h"

namespace {

using Master::SDateManager;
using Mewvale::Testing::ScopedTimeZone;
using Mewvale::Testing::TestWorld;

// Drives the clock directly: ticks and answers are given by the test.
class SDateManagerTest : public TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        Init();
    }
    // Runs at the start of each test and again after every relaunch, because the callbacks belong
    // to one clock instance and a new one knows none of them.
    void Init() {
        clock_ = &SDateManager::instance();
        // The reply is given inside the request itself, so the new time is already in place when
        // the call that asked for it returns.
        clock_->AddRequestServerTimeImpl(this, [this] {
            ++requests_;
            requestTicks_.push_back(tick_);
            // Adding the tick count makes the server's time move with the test: with an answer of
            // T, a request on tick 31 is told T + 31.
            if (answer_) clock_->OnTimeResponse(answer_ + tick_);
        });
        clock_->AddTimeUpdateCallback(
            this, [this](int64_t t) { events_.push_back("time:" + std::to_string(t)); });
        clock_->AddNewDayCallback(this, [this] { events_.push_back("newday"); });
        // Comes after the registrations, so that nothing the clock asks for or reports from here
        // on is missed.
        clock_->CheckInit();
    }
    // The counter goes up before the clock is told, so the first tick is number 1 and a request
    // made during it is noted as 1.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            ++tick_;
            clock_->OnSecondTick();
        }
    }
    std::string StoredRecord() {
        auto bytes =
            Master::Base64::Decode(Master::World::prefs().GetString(SDateManager::kStoreKey));
        // A text that does not decode gives a marker instead of an empty optional being read, so
        // the comparison in the test fails with a readable value.
        return bytes ? *bytes : "<not base64>";
    }
    // Ends the run and starts another on the same preferences. They are flushed before the clock
    // is destroyed, and the counters and events are emptied before Init so that they describe the
    // new run alone. The answer set by the test stays as it was.
    void Relaunch(int64_t secondsAway = 0) {
        Master::World::prefs().Flush();
        SDateManager::DestroyInstance();
        Restart(secondsAway);
        requests_ = 0;
        tick_ = 0;
        requestTicks_.clear();
        events_.clear();
        Init();
    }

    SDateManager* clock_ = nullptr;
    int64_t answer_ = 0;  // 0: requests go unanswered
    int requests_ = 0;
    int tick_ = 0;
    std::vector<int> requestTicks_;
    // Time updates and new days share one list, so a test can check their order as well as their
    // number.
    std::vector<std::string> events_;
};

TEST_F(SDateManagerTest, UnansweredRequestsBackOffToThirtySeconds) {
    // The gaps listed below add up to 150, which puts the twelfth request on tick 151; 200 ticks
    // leave room for it.
    Tick(200);
    std::vector<int> gaps;
    for (size_t i = 1; i < requestTicks_.size(); ++i)
        gaps.push_back(requestTicks_[i] - requestTicks_[i - 1]);
    ASSERT_GE(gaps.size(), 11u);
    EXPECT_EQ(requestTicks_[0], 1);
    EXPECT_EQ(std::vector<int>(gaps.begin(), gaps.begin() + 11),
              (std::vector<int>{1, 2, 3, 5, 8, 11, 15, 20, 25, 30, 30}));
}

TEST_F(SDateManagerTest, AnsweredRequestsComeEveryThirtySeconds) {
    answer_ = kStartTime;
    // The next request after tick 91 would be due on 121, so 95 ticks must give exactly these
    // four.
    Tick(95);
    EXPECT_EQ(requestTicks_, (std::vector<int>{1, 31, 61, 91}));
}

TEST_F(SDateManagerTest, RequestCountRisesByTenOnlyWhileAtMostNine) {
    clock_->RequestTime();
    clock_->OnTimeResponse(kStartTime);
    // One request and its answer bring the count to 11. The second answer finds the count above
    // nine, so that round adds only 1 and gives 12.
    EXPECT_EQ(clock_->requestCount(), 11);
    clock_->RequestTime();
    clock_->OnTimeResponse(kStartTime + 1);
    EXPECT_EQ(clock_->requestCount(), 12);
}

TEST_F(SDateManagerTest, ClockNeverRunsBackwardsWithinARun) {
    clock_->OnTimeResponse(kStartTime + 100);
    clock_->OnTimeResponse(kStartTime + 50);
    EXPECT_EQ(clock_->curTime(), kStartTime + 100);
    // Zero and 1000 are both refused as times, and the clock keeps the later of the two valid
    // answers.
    clock_->OnTimeResponse(0);
    clock_->SetCurrentTime(1000);  // below the minimum time
    EXPECT_EQ(clock_->curTime(), kStartTime + 100);
    // After a return from the background any valid time is taken.
    answer_ = kStartTime + 10 - tick_;
    // The test reads the time straight after this call, so returning to the foreground has to ask
    // the server at once. The fixture adds the tick count back, which makes the answer exactly ten
    // seconds past the start, 90 less than the clock showed.
    clock_->EnterForeground();
    EXPECT_EQ(clock_->curTime(), kStartTime + 10);
}

TEST_F(SDateManagerTest, FirstRunIsANewDayWithoutOfflineTime) {
    clock_->OnTimeResponse(kStartTime);
    EXPECT_EQ(clock_->offlineTime(), 0);
    EXPECT_EQ(events_, (std::vector<std::string>{"time:" + std::to_string(kStartTime), "newday"}));
    // The time is the first field of the record: ten digits and the comma make the 11 characters
    // compared.
    EXPECT_EQ(StoredRecord().substr(0, 11), std::to_string(kStartTime) + ",");
}

TEST_F(SDateManagerTest, ForcedSaveStartsAtTenSecondsOfOfflineTime) {
    clock_->OnTimeResponse(kStartTime);
    for (int64_t gap : {9, 10}) {
        // Saving first puts the current time in the record, so a change seen after the jump can
        // come only from the jump. The second round starts from the time the first one reached, 9
        // s past the start.
        clock_->SaveData();
        int64_t before = clock_->curTime();
        std::string saved = StoredRecord();
        ClearLog();
        clock_->SetCurrentTime(before + gap);
        EXPECT_EQ(clock_->offlineTime(), gap);
        bool logged = HasLogLine("DateManager-> set offline time:" + std::to_string(gap));
        if (gap == 9) {
            EXPECT_EQ(StoredRecord(), saved);
            EXPECT_FALSE(logged);
        } else {
            EXPECT_EQ(StoredRecord().substr(0, 10), std::to_string(before + gap));
            EXPECT_TRUE(logged);
        }
    }
}

TEST_F(SDateManagerTest, RecordIsSavedEverySecondWhileTimeAdvances) {
    answer_ = kStartTime;
    // Only tick 1 sends a request. The other four ticks move the clock on by themselves, and those
    // are the 4 seconds of play time.
    Tick(5);
    auto parts = StoredRecord();
    EXPECT_EQ(parts.substr(0, 10), std::to_string(clock_->curTime()));
    EXPECT_EQ(clock_->data().playTime, 4);
}

TEST_F(SDateManagerTest, PlayAcrossLocalMidnightGivesOneNewDayAfterSaveAndTimeUpdate) {
    ScopedTimeZone tz("Europe/Berlin");
    // 2026-03-10 23:59:58 in Berlin (UTC+1).
    const int64_t beforeMidnight = 1773183598;
    clock_->OnTimeResponse(beforeMidnight);
    // Drops the events of the first answer, which include the new day that a first run brings.
    events_.clear();
    for (int i = 0; i < 5; ++i)
        clock_->SetCurrentTime(beforeMidnight + 1 + i);
    std::vector<std::string> expected;
    for (int i = 0; i < 5; ++i) {
        expected.push_back("time:" + std::to_string(beforeMidnight + 1 + i));
        if (i == 1) expected.push_back("newday");  // 00:00:00 is reached on the second step
    }
    EXPECT_EQ(events_, expected);
    // The last step is five seconds after 23:59:58, that is 00:00:03, so three seconds of the new
    // day are gone.
    EXPECT_EQ(clock_->countdownNewDay(), 86400 - 3);
}

TEST_F(SDateManagerTest, ThreeDaysAwayIsOneNewDayWithTheWholeAbsenceAsOfflineTime) {
    clock_->OnTimeResponse(kStartTime);
    Master::World::prefs().Flush();
    const int64_t threeDays = 3 * 86400 + 77;
    Relaunch();
    events_.clear();
    // The absence is 3 * 86400 + 77 = 259277 s. Three midnights lie in it, yet a single new day is
    // reported, after the time update.
    clock_->OnTimeResponse(kStartTime + threeDays);
    EXPECT_EQ(clock_->offlineTime(), threeDays);
    EXPECT_EQ(events_, (std::vector<std::string>{"time:" + std::to_string(kStartTime + threeDays),
                                                 "newday"}));
}

TEST_F(SDateManagerTest, NextNewDayIsTheNextLocalMidnight) {
    struct Case {
        const char* zone;
        int64_t at;
        int64_t expected;
    };
    // The last row starts at 08:00 local time, after the switch, and midnight is 16 hours or 57600
    // s away. Counting 86400 s from the start of that short day would end at 01:00 instead.
    const Case cases[] = {
        {"UTC", 1773144000, 1773187200},               // noon → next midnight
        {"UTC", 1773187200, 1773273600},               // exactly midnight → the one after
        {"Asia/Tokyo", 1773144000, 1773154800},        // 21:00 local → 3 h later
        {"America/New_York", 1773144000, 1773201600},  // the day after DST starts
        {"America/New_York", 1772971200, 1773028800},  // 2026-03-08, a 23-hour day
    };
    for (const auto& c : cases) {
        ScopedTimeZone tz(c.zone);
        EXPECT_EQ(clock_->GetNextNewDayWithLocalTime(c.at), c.expected) << c.zone << " " << c.at;
    }
}

TEST_F(SDateManagerTest, StoredRecordRoundTripsAndShortRecordsAreBroken) {
    Master::GameTimeData d{1773144000, 1770000000, 12345, 0};
    auto decoded = SDateManager::DecodeRecord(SDateManager::EncodeRecord(d));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, d);
    // Three ways to be broken: too few fields, a digit string with a letter in it, and an empty
    // field that must not be skipped or read as zero.
    EXPECT_FALSE(SDateManager::DecodeRecord("1773144000,5"));
    EXPECT_FALSE(SDateManager::DecodeRecord("17x,1,2,3"));
    EXPECT_FALSE(SDateManager::DecodeRecord("1,2,,3"));
}

// Times no clock of this device wrote: kept aside like any broken record, and the start goes
// on (the next-midnight search of such a time used to run for ever).
TEST_F(SDateManagerTest, ClockRecordsOutOfRangeAreKeptAsideAndTheStartGoesOn) {
    const std::string fourYearsAhead = std::to_string(kStartTime + 4 * 366 * 86400);
    const char* const texts[] = {
        "9223372036854775807,1773144000,20,0",
        "-9223372036854775808,1773144000,20,0",
        "100000000000000000,1773144000,20,0",
        "1555099999,1773144000,20,0",
        "1773144000,-1,20,0",
        "1773144000,1773144000,-20,0",
        "1773144000,1773144000,20,-1",
        "1773144000,5",
        "",
    };
    std::vector<std::string> cases(std::begin(texts), std::end(texts));
    cases.push_back(fourYearsAhead + ",1773144000,20,0");
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // Clears the copy kept by the previous case, which could otherwise hide that this case
        // kept none.
        Master::World::prefs().DeleteAll();
        const std::string stored = Master::Base64::Encode(text);
        Master::World::prefs().SetString(SDateManager::kStoreKey, stored);
        Relaunch();
        // The record has been judged by the time the relaunch is over, before any server time
        // arrives.
        EXPECT_EQ(clock_->data().time, Master::GameTimeData::kDefaultTime);
        EXPECT_EQ(
            Master::World::prefs().GetString(std::string(SDateManager::kStoreKey) + ".corrupt"),
            stored);
        clock_->OnTimeResponse(kStartTime);
        EXPECT_EQ(clock_->curTime(), kStartTime);
    }
    // Two years ahead is a clock that was set forward: still the player's record.
    Master::World::prefs().DeleteAll();
    const std::string ahead = std::to_string(kStartTime + 2 * 366 * 86400) + ",1773144000,20,0";
    Master::World::prefs().SetString(SDateManager::kStoreKey, Master::Base64::Encode(ahead));
    Relaunch();
    // The limit for times ahead lies somewhere between this record, two years on, and the one four
    // years on that was refused above.
    EXPECT_EQ(clock_->data().time, kStartTime + 2 * 366 * 86400);
}

TEST_F(SDateManagerTest, NextNewDayOfATimeTheCLibraryCannotConvertIsADayLater) {
    for (int64_t t : {int64_t{100000000000000000}, INT64_MAX - 10, INT64_MIN}) {
        // For INT64_MAX - 10 a whole day cannot be added without overflow, so the result can be at
        // most 10 s later. The upper bound of 90000 s is the length of a 25-hour day.
        const int64_t next = clock_->GetNextNewDayWithLocalTime(t);
        EXPECT_GE(next, t) << t;
        EXPECT_LE(next - t, 86400 + 3600) << t;
    }
}

// A clock set back a day and then right again: the time played meanwhile is not time away,
// and the day of the clock set back is not paid a second time.
TEST_F(SDateManagerTest, ClockSetBackThenRightAgainPaysOnlyTheTimeThatPassed) {
    clock_->OnTimeResponse(kStartTime);
    Relaunch(-86400);
    clock_->OnTimeResponse(kStartTime - 86400);
    // The new time is a day before the stored one. A negative difference counts as no time away,
    // and the new run still takes the earlier time.
    EXPECT_EQ(clock_->offlineTime(), 0);
    for (int i = 1; i <= 60; ++i)
        clock_->SetCurrentTime(kStartTime - 86400 + i);
    EXPECT_EQ(clock_->offlineTime(), 0);
    clock_->SaveData();
    // Back to real time: 60 s played, 60 s more passed since.
    Relaunch(86400 + 60);
    clock_->OnTimeResponse(kStartTime + 120);
    // The saved time and this answer are 86460 s apart, but 86400 of those only undo the setback,
    // which leaves 60.
    EXPECT_EQ(clock_->offlineTime(), 60);
    // Forward moves within a run still count as time away.
    clock_->SetCurrentTime(kStartTime + 120 + 500);
    EXPECT_EQ(clock_->offlineTime(), 500);
}

TEST_F(SDateManagerTest, UnreadableStoredRecordIsKeptAsideAndTheClockStarts) {
    const std::string bad = Master::Base64::Encode("12,abc,3,4");
    Master::World::prefs().SetString(SDateManager::kStoreKey, bad);
    Relaunch();
    EXPECT_EQ(clock_->data().time, Master::GameTimeData::kDefaultTime);
    EXPECT_EQ(Master::World::prefs().GetString(std::string(SDateManager::kStoreKey) + ".corrupt"),
              bad);
    // Setting a record aside must also leave a trace in the error log.
    EXPECT_FALSE(LogLines(Platform::Log::Level::Error).empty());
    clock_->OnTimeResponse(kStartTime);
    EXPECT_EQ(clock_->curTime(), kStartTime);
}

// The clock record has no version today; a later format names its version in a fifth part.
TEST_F(SDateManagerTest, StoredRecordVersionDecidesWhatIsRead) {
    struct Case {
        const char* text;
        int64_t time;  // read, or the default when the record is kept aside
        const char* keptAs;
    };
    // A missing fifth part and a 0 mean the same format. A higher number is kept as newer even
    // with a sixth part that this format does not know, while a version that is no number, or is
    // negative, makes the record broken.
    const Case cases[] = {
        {"1773000000,1770000000,5,0", 1773000000, nullptr},
        {"1773000000,1770000000,5,0,0", 1773000000, nullptr},
        {"1773000000,1770000000,5,0,1,77", Master::GameTimeData::kDefaultTime, ".newer"},
        {"1773000000,1770000000,5,0,v2", Master::GameTimeData::kDefaultTime, ".corrupt"},
        {"1773000000,1770000000,5,0,-1", Master::GameTimeData::kDefaultTime, ".corrupt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Master::World::prefs().DeleteAll();
        // The count of error lines below is exact, so lines from earlier cases have to go first.
        ClearLog();
        const std::string stored = Master::Base64::Encode(c.text);
        Master::World::prefs().SetString(SDateManager::kStoreKey, stored);
        Relaunch();
        EXPECT_EQ(clock_->data().time, c.time);
        if (c.keptAs) {
            EXPECT_EQ(
                Master::World::prefs().GetString(std::string(SDateManager::kStoreKey) + c.keptAs),
                stored);
            EXPECT_EQ(LogLines(Platform::Log::Level::Error).size(), 1u);
        } else {
            EXPECT_TRUE(LogLines(Platform::Log::Level::Error).empty());
        }
    }
}

}  // namespace
