/*
 * Pins down the text, time, geometry and random helpers, mostly with tables of inputs and expected
 * results. Random draws come from a replaceable static source, so those tests install a fixed
 * source or a seed and reset the statics as their last step. The time zone is set for the scope of
 * one test.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/RandomUtil.h"
#include "framework/Util.h"
#include "support/TestWorld.h"

namespace {

using Master::Util;

// Digits are cut, not rounded: 999999999 gives 999m, not 1.00b. Units begin at 10000, so 9999
// stays whole, and three digits are kept: 12345 becomes 12.3k and 123456 becomes 123k.
TEST(UtilTest, UnitTextsCutDigitsAfterTheKeptOnes) {
    struct Case {
        std::string digits;
        std::string expected;
    };
    // There is no unit above t, so the whole part just grows. The last case has 30 digits, more
    // than int64_t can hold: t stands for 12 of its 29 zeros, which leaves 17.
    const Case cases[] = {
        {"0", "0"},
        {"9999", "9999"},
        {"10000", "10.0k"},
        {"12345", "12.3k"},
        {"123456", "123k"},
        {"1234567", "1.23m"},
        {"999999999", "999m"},
        {"1000000000", "1.00b"},
        {"12345678901234", "12.3t"},
        {"100000000000000", "100t"},
        {"1000000000000000", "1000t"},
        {std::string("7") + std::string(29, '0'), "7" + std::string(17, '0') + "t"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Util::ToKMBTUnitString(c.digits), c.expected) << c.digits;
    EXPECT_EQ(Util::ToKMBTUnitString(int64_t{1234567}), "1.23m");
}

TEST(UtilTest, FormatSecondsPadsEachPart) {
    struct Case {
        int64_t seconds;
        const char* h;
        const char* m;
        const char* s;
    };
    // 3725 is 1 * 3600 + 2 * 60 + 5. Two digits are a minimum, not a limit: 360000 seconds are 100
    // hours. Negative input counts as zero.
    const Case cases[] = {
        {3725, "01", "02", "05"},    {36000, "10", "00", "00"},
        {0, "00", "00", "00"},       {59, "00", "00", "59"},
        {360000, "100", "00", "00"}, {-5, "00", "00", "00"},  // a countdown past its end
    };
    for (const auto& c : cases) {
        std::string h, m, s;
        Util::FormatSeconds(c.seconds, h, m, s);
        EXPECT_EQ(h + ":" + m + ":" + s, std::string(c.h) + ":" + c.m + ":" + c.s) << c.seconds;
    }
}

TEST(UtilTest, NumberTexts) {
    EXPECT_EQ(Util::ToThousandsString(0), "0");
    // Negative input is clamped to 0 here, while NumberToString below keeps the sign.
    EXPECT_EQ(Util::ToThousandsString(-5), "0");
    EXPECT_EQ(Util::ToThousandsString(999), "999");
    EXPECT_EQ(Util::ToThousandsString(1234567), "1,234,567");

    struct Case {
        double value;
        int keep;
        const char* expected;
    };
    // 0.125 and 2.5 are exact in binary, so they are true ties and must go up, where printf would
    // give 0.12 and 2. Rounding comes before grouping: 999.999 carries into a new group. A
    // negative value that rounds to zero loses its sign.
    const Case cases[] = {
        {1234.5, 2, "1,234.50"}, {0.0, 2, "0.00"},          {0.125, 2, "0.13"},
        {2.5, 0, "3"},           {999.999, 2, "1,000.00"},  {-1234.5, 1, "-1,234.5"},
        {-0.001, 2, "0.00"},     {1e9, 0, "1,000,000,000"}, {0.1, 3, "0.100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Util::NumberToString(c.value, c.keep), c.expected) << c.value;
    EXPECT_EQ(Util::GetDotChar(), '.');
}

TEST(UtilTest, LogMessageJoinsValuesAndWritesNull) {
    EXPECT_EQ(Util::ToLogMessage("save", "GameData", 0.5), "save->GameData, 0.5");
    // A bool is written as True and a whole float without decimals. Without values the arrow still
    // follows the tag.
    EXPECT_EQ(Util::ToLogMessage("tag", nullptr, 3, true, 2.0f), "tag->null, 3, True, 2");
    EXPECT_EQ(Util::ToLogMessage("tag"), "tag->");
}

TEST(UtilTest, RectOverlap) {
    using Master::Rect;
    // The last two numbers are width and height: both axes overlap from 5 to 10, which gives 5 *
    // 5. Rectangles that only share an edge have no overlap.
    EXPECT_DOUBLE_EQ(Util::CalRectOverlapArea(Rect{0, 0, 10, 10}, Rect{5, 5, 10, 10}), 25.0);
    EXPECT_DOUBLE_EQ(Util::CalRectOverlapArea(Rect{0, 0, 10, 10}, Rect{10, 0, 5, 5}), 0.0);
    EXPECT_DOUBLE_EQ(Util::CalRectOverlapArea(Rect{0, 0, 10, 10}, Rect{20, 20, 5, 5}), 0.0);
    EXPECT_DOUBLE_EQ(Util::CalRectOverlapArea(Rect{0, 0, 10, 10}, Rect{2, 2, 3, 3}), 9.0);
}

TEST(UtilTest, EqualsIgnoreCase) {
    EXPECT_TRUE(Util::EqualsIgnoreCase("PayPal", "paypal"));
    // A prefix is not a match; the lengths must agree too.
    EXPECT_FALSE(Util::EqualsIgnoreCase("PayPal", "paypa"));
    EXPECT_FALSE(Util::EqualsIgnoreCase("abc", "abd"));
}

// Answers each integer draw with the same number and ignores the bounds, so a test can place the
// draw exactly on a threshold.
class FixedSource final : public Master::RandomSource {
  public:
    explicit FixedSource(int value) : value_(value) {}
    int Range(int, int) override { return value_; }
    float FromTo(float min, float) override { return min; }

  private:
    int value_;
};

TEST(RandomUtilTest, ChanceComparesTheDrawWithTheScaledValue) {
    struct Case {
        double chance;
        int draw;
        bool expected;
    };
    // The chance is scaled by 1000000 and the draw must be below it: 0.5 gives 500000, so 499999
    // passes and 500000 does not. Zero and negative chances fail even on the lowest draw.
    const Case cases[] = {
        {0.5, 0, true},   {0.5, 499999, true}, {0.5, 500000, false}, {0.0, 0, false},
        {-1.0, 0, false}, {1.0, 999999, true}, {0.000001, 0, true},  {0.000001, 1, false},
    };
    for (const auto& c : cases) {
        Master::RandomUtil::SetSource(std::make_unique<FixedSource>(c.draw));
        EXPECT_EQ(Master::RandomUtil::IsInChance(c.chance), c.expected)
            << c.chance << " " << c.draw;
    }
    Master::RandomUtil::ResetStatics();
}

TEST(RandomUtilTest, SeededDrawsRepeatAndStayInRange) {
    Master::RandomUtil::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(Master::RandomUtil::FromTo(1, 6));
    // The same seed must restart the same sequence.
    Master::RandomUtil::Seed(42);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Master::RandomUtil::FromTo(1, 6), first[static_cast<size_t>(i)]);
    bool sawOne = false;
    bool sawSix = false;
    // The integer FromTo includes both ends, so 1 and 6 must both turn up, while Range leaves out
    // its upper bound.
    for (int i = 0; i < 2000; ++i) {
        int v = Master::RandomUtil::FromTo(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        sawOne |= v == 1;
        sawSix |= v == 6;
        int r = Master::RandomUtil::Range(0, 3);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 3);
        float f = Master::RandomUtil::FromTo(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
    }
    EXPECT_TRUE(sawOne && sawSix);
    Master::RandomUtil::ResetStatics();
}

class UtilTimeTest : public Mewvale::Testing::TestWorld {};

TEST_F(UtilTimeTest, LocalTimeTextsFollowTheZoneIncludingSummerTime) {
    Mewvale::Testing::ScopedTimeZone tz("Europe/Berlin");
    // 12:00 UTC; Berlin is one hour ahead in winter.
    EXPECT_EQ(Util::TimeStampFormat(1773144000), "2026-03-10 13:00:00");
    // 2026-07-01 12:00 UTC is 14:00 in Berlin's summer time.
    EXPECT_EQ(Util::TimeStampFormat(1782907200), "2026-07-01 14:00:00");
    EXPECT_EQ(Util::FormatLocalTime(1773144000, "yyyy/MM/dd/HH:mm:ss"), "2026/03/10/13:00:00");
    // The round trip uses a summer date, so both directions have to agree on the offset of that
    // date.
    EXPECT_EQ(Util::DateToTimeStamp(Util::TimeStampToDate(1782907200)), 1782907200);
    EXPECT_EQ(Util::localTimeStamp(), kStartTime);
}

}  // namespace
