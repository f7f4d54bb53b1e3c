/*
 * Pins down how the module turns network time and chip counts into dates, day limits and short
 * texts. The fixture supplies a UTC+8 zone and a fake link whose network time, in milliseconds,
 * starts at 20:00 local, so the expected days and texts are fixed.
 */
#include <gtest/gtest.h>

#include <string>

#include "SwTestSupport.h"
#include "sweepstakes/com/SwFormat.h"
#include "sweepstakes/com/SwTimeUtil.h"

namespace {

using Mewvale::Testing::SwFixture;
using Real::com::SwFormat;
using Real::com::SwTimeUtil;

class SwTimeUtilTest : public SwFixture {};

TEST_F(SwTimeUtilTest, DateTimeReadsMillisecondsOrSecondsByLength) {
    EXPECT_EQ(SwTimeUtil::FrmatDate(kStartTime), "2026-03-10 20:00:00");
    EXPECT_EQ(SwTimeUtil::FrmatDate(kStartTime * 1000 + 999), "2026-03-10 20:00:00");
    // These have 1, 5 and 11 digits and a minus sign, where a time in seconds has 10 and one in
    // milliseconds 13; each gives the zero date.
    for (int64_t odd : {int64_t{0}, int64_t{12345}, kStartTime * 10, int64_t{-5}})
        EXPECT_EQ(SwTimeUtil::FrmatDate(odd), "0001-01-01 00:00:00") << odd;
}

TEST_F(SwTimeUtilTest, DaysFollowLocalMidnightOfNetworkTime) {
    EXPECT_EQ(SwTimeUtil::GetTimeStampStartOfToday(), kLocalMidnight);
    // Counted from today's midnight, not from now: at 20:00, the end of 999 days is 998 days and 4
    // hours away.
    EXPECT_EQ(SwTimeUtil::GetTimeStampEndOfDays(999), kLocalMidnight + 999LL * 86400);
    // 23:59:59 and 00:00:00 local are different days; UTC would put them on the same one.
    const int64_t lastSecond = (kLocalMidnight + 86400 - 1) * 1000;
    EXPECT_TRUE(SwTimeUtil::IsSameDay(kStartTime * 1000, lastSecond));
    EXPECT_FALSE(SwTimeUtil::IsSameDay(lastSecond, lastSecond + 1000));
}

TEST_F(SwTimeUtilTest, NoNetworkTimeBelowOneSecond) {
    link_->ntpMs = 999;
    EXPECT_FALSE(SwTimeUtil::HasNtpTime());
    link_->ntpMs = 1000;
    EXPECT_TRUE(SwTimeUtil::HasNtpTime());
}

TEST_F(SwTimeUtilTest, DurationTexts) {
    EXPECT_EQ(SwTimeUtil::FormatTime(998 * 86400 + 23 * 3600 + 5 * 60 + 9, "Dd:Hh:Mm"),
              "998d:23h:05m");
    EXPECT_EQ(SwTimeUtil::FormatTime(3 * 3600 + 61, "H:M:S"), "3:01:01");
    EXPECT_EQ(SwTimeUtil::FormatSeconds(59 * 60 + 7, "{m}m{s}s"), "59m07s");
    EXPECT_EQ(SwTimeUtil::FormatSeconds(75, "seconds"), "75");
    EXPECT_EQ(SwTimeUtil::int_string_2(9), "09");
    EXPECT_EQ(SwTimeUtil::int_string_2(10), "10");
}

TEST_F(SwTimeUtilTest, ChipCountsHaveAtMostTwoDecimals) {
    struct Case {
        double value;
        const char* text;
    };
    // 0.1f is slightly more than 0.1 as a double; rounding hides that, and 12.999 becomes 13
    // without trailing zeros.
    const Case cases[] = {{2, "2"},        {1.5, "1.5"}, {0.1f, "0.1"}, {0.3f * 3, "0.9"},
                          {0.256, "0.26"}, {0.004, "0"}, {12.999, "13"}};
    for (const auto& c : cases)
        EXPECT_EQ(SwFormat::Count(c.value), c.text) << c.value;
}

}  // namespace
