/*
 * Checks the big whole numbers used for amounts and the helpers that show, read and scale them.
 * The BigInt tests fix parsing, division and conversion from double, and the BigIntUtil tests
 * build on these for unit letters, powers of ten and factors with decimals. A common thread is
 * that digits which do not fit are cut off and not rounded. Expected values are built with TenTo
 * or parsed from text where they outgrow the built-in types, and LogCapture lets a test see the
 * messages that go with a fallback result of zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "economy/BigInt.h"
#include "economy/BigIntUtil.h"
#include "platform/engine/Log.h"

namespace {

// The exponent must not be negative, as the cast would turn it into a huge count of zeros.
BigInt TenTo(int exponent) {
    return BigInt::Parse("1" + std::string(static_cast<size_t>(exponent), '0'));
}

// Captures log lines for the scope of a test.
class LogCapture {
  public:
    LogCapture() {
        // SetSink hands back the sink it replaces, which the destructor puts back. While this
        // object lives, lines are stored and not passed on. The lambda holds this object's
        // address, so the object must stay where it is, and nested captures must end in reverse
        // order.
        old_ = Platform::Log::SetSink([this](Platform::Log::Level level, std::string_view line) {
            lines.emplace_back(level, std::string(line));
        });
    }
    ~LogCapture() { Platform::Log::SetSink(old_); }
    // The level must match exactly, while the text may be any part of the line.
    bool Has(Platform::Log::Level level, const std::string& text) const {
        for (const auto& [l, line] : lines) {
            if (l == level && line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::pair<Platform::Log::Level, std::string>> lines;

  private:
    Platform::Log::Sink old_;
};

TEST(BigIntTest, ParsesDecimalTextWithSignAndSurroundingSpace) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Minus zero comes out as plain "0", so zero has a single written form, and leading zeros are
    // dropped.
    const Case cases[] = {
        {"0", "0"},         {"-0", "0"},
        {"  42 ", "42"},    {"+17", "17"},
        {"-1000", "-1000"}, {"000123", "123"},
        {"\t9\n", "9"},     {"1234567890123456789012345", "1234567890123456789012345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BigInt::Parse(c.text).ToString(), c.expected);
    }
}

TEST(BigIntTest, RejectsTextThatIsNotAnInteger) {
    for (const char* text : {"", "   ", "-", "+", "12a", "1 2", "1.5", "--1", "0x10", "1e5"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(BigInt::TryParse(text).has_value());
        EXPECT_THROW(BigInt::Parse(text), BigIntParseError);
    }
    try {
        BigInt::Parse("12a4");
        FAIL() << "no error";
    } catch (const BigIntParseError& e) {
        // Positions count from 0: in "12a4" the letter is at 2.
        EXPECT_NE(std::string(e.what()).find("'a' at position 2"), std::string::npos) << e.what();
    }
}

TEST(BigIntTest, HundredsOfDigitsRoundTrip) {
    std::string digits;
    for (int i = 0; i < 700; ++i)
        digits += static_cast<char>('1' + (i * 7) % 9);
    EXPECT_EQ(BigInt::Parse(digits).ToString(), digits);
    EXPECT_EQ(BigInt::Parse("-" + digits).ToString(), "-" + digits);
}

TEST(BigIntTest, ArithmeticTruncatesTowardZero) {
    EXPECT_EQ(BigInt(7) / BigInt(2), BigInt(3));
    // Rounding down would give -4 here; cutting toward zero gives -3 whichever side has the sign.
    EXPECT_EQ(BigInt(-7) / BigInt(2), BigInt(-3));
    EXPECT_EQ(BigInt(7) / BigInt(-2), BigInt(-3));
    EXPECT_EQ(TenTo(30) * TenTo(30), TenTo(60));
    EXPECT_EQ(TenTo(40) - TenTo(40) + BigInt(5), BigInt(5));
    EXPECT_LT(BigInt(-1), BigInt(0));
    EXPECT_GT(TenTo(100), TenTo(99));
    EXPECT_THROW(BigInt(1) / BigInt(0), std::domain_error);
}

TEST(BigIntTest, FromDoubleTruncatesTowardZero) {
    EXPECT_EQ(BigInt::FromDouble(2.99), BigInt(2));
    EXPECT_EQ(BigInt::FromDouble(-2.99), BigInt(-2));
    // Past the range of 64-bit integers, so a conversion by way of one would fail. A double holds
    // 1e20 exactly, which allows an exact comparison.
    EXPECT_EQ(BigInt::FromDouble(1e20), TenTo(20));
    EXPECT_THROW(BigInt::FromDouble(std::nan("")), std::domain_error);
    EXPECT_THROW(BigInt::FromDouble(std::numeric_limits<double>::infinity()), std::domain_error);
}

TEST(BigIntUtilTest, UnitTableSlots) {
    // Letter pairs start at slot 5 and run through 26 second letters for each first one: "ba" is 5
    // + 26 = 31 and "gz" is 5 + 6 * 26 + 25 = 186. Later slots exist but hold no value, so the
    // reverse map has 187 entries, from 0 to 186.
    const auto& list = BigIntUtil::UnitList();
    EXPECT_EQ(list[0], "");
    EXPECT_EQ(list[4], "t");
    EXPECT_EQ(list[5], "aa");
    EXPECT_EQ(list[6], "ab");
    EXPECT_EQ(list[31], "ba");
    EXPECT_EQ(list[186], "gz");
    EXPECT_FALSE(list[187].has_value());
    EXPECT_FALSE(list[195].has_value());
    EXPECT_EQ(BigIntUtil::UnitIndexs().at("gz"), 186);
    EXPECT_EQ(BigIntUtil::UnitIndexs().at(""), 0);
    EXPECT_EQ(BigIntUtil::UnitIndexs().size(), 187u);
}

TEST(BigIntUtilTest, ToUnitStrCutsToTwoDecimals) {
    struct Case {
        BigInt value;
        const char* expected;
    };
    // Closing zeros go too: 1005 is 1.005k, cut to 1.00 and shown as "1k". Negative amounts are
    // cut the same way, by size, with the sign in front.
    const Case cases[] = {
        {0, "0"},
        {100, "100"},
        {999, "999"},
        {1000, "1k"},
        {1001, "1k"},
        {1005, "1k"},
        {1010, "1.01k"},
        {1050, "1.05k"},
        {1500, "1.5k"},
        {12345, "12.34k"},
        {999999, "999.99k"},
        {1000000, "1m"},
        {123456789, "123.45m"},
        {TenTo(9), "1b"},
        {TenTo(12), "1t"},
        {TenTo(15), "1aa"},
        {TenTo(18), "1ab"},
        {BigInt(-100), "-100"},
        {BigInt(-1500), "-1.5k"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.ToString());
        EXPECT_EQ(BigIntUtil::ToUnitStr(c.value), c.expected);
    }
}

TEST(BigIntUtilTest, ToScientificStrKeepsThreeDigitsAndThePowerOfTen) {
    const struct {
        BigInt value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1e3"},
        {1010, "1.01e3"},
        {1999, "1.99e3"},  // cut off, never rounded
        {12345, "1.23e4"},
        {TenTo(15) * 2, "2e15"},
        {TenTo(45) * 123, "1.23e47"},
        {TenTo(600), "1e600"},  // beyond the letter units
        {BigInt(-100), "-100"},
        {BigInt(-1500), "-1.5e3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.ToString());
        EXPECT_EQ(BigIntUtil::ToScientificStr(c.value), c.expected);
    }
    // Without a running game the letters are shown, as by default.
    EXPECT_EQ(BigIntUtil::ToShowStr(1500), "1.5k");
}

TEST(BigIntUtilTest, ToUnitStrAtAndBeyondTheEndOfTheTable) {
    // 561 digits is the last unit, "gz".
    EXPECT_EQ(BigIntUtil::ToUnitStr(TenTo(560)), "100gz");
    EXPECT_EQ(BigIntUtil::ToUnitStr(TenTo(560) * BigInt(9)), "900gz");
    // Longer numbers keep counting in "gz" rather than showing an empty suffix.
    EXPECT_EQ(BigIntUtil::ToUnitStr(TenTo(565)), "10000000gz");
}

TEST(BigIntUtilTest, ToBigIntergerReadsUnitTexts) {
    struct Case {
        const char* text;
        BigInt expected;
    };
    // The decimals move into the unit's zeros: "2.25aa" is 225 * 10^13, as "aa" is 10^15. Without
    // a unit nothing is left to take them, so "12.9" gives 12. Blank text counts as zero.
    const Case cases[] = {
        {"15k", 15000},
        {"1.5k", 1500},
        {"2.25aa", BigInt(225) * TenTo(13)},
        {"3B", BigInt(3) * TenTo(9)},
        {"7", 7},
        {"12.9", 12},
        {"1.5", 1},
        {"", 0},
        {"   ", 0},
        {"999.99k", 999990},
        {"1gz", TenTo(558)},
        {" 15k ", 15000},
        // Decimals beyond the unit's digits are cut off, not shifted into the number.
        {"1.2345k", 1234},
        {"-1.5k", -1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BigIntUtil::ToBigInterger(c.text), c.expected);
    }
}

TEST(BigIntUtilTest, UnreadableTextGivesZeroWithAWarning) {
    for (const char* text : {"1x5k", "k", "kk", ".k", "1.2.3k", "1k5", "abc", "1-2"}) {
        SCOPED_TRACE(text);
        // A new capture for each text, so a warning from an earlier one cannot satisfy the check.
        LogCapture log;
        EXPECT_EQ(BigIntUtil::ToBigInterger(text), BigInt(0));
        EXPECT_TRUE(log.Has(Platform::Log::Level::Warning, "BigIntUtil, ToBigInt Parse Error"));
    }
}

TEST(BigIntUtilTest, UnitTextRoundTripsThroughToUnitStr) {
    for (const BigInt& v : {BigInt(1500), BigInt(12340), TenTo(20) * BigInt(37), TenTo(400)}) {
        SCOPED_TRACE(v.ToString());
        std::string text = BigIntUtil::ToUnitStr(v);
        // The texts are compared and not the numbers, because ToUnitStr may cut digits that cannot
        // be won back. For example 37 * 10^20 is shown as "3.7ac" and must read and show as the
        // same again.
        EXPECT_EQ(BigIntUtil::ToUnitStr(BigIntUtil::ToBigInterger(text)), text);
    }
}

TEST(BigIntUtilTest, MulAndDivUseFourDecimalsCutOff) {
    // The factor is cut to 1.2345 first, then 1234.5 is cut to 1234.
    EXPECT_EQ(BigIntUtil::Mul(1000, 1.23456), BigInt(1234));
    EXPECT_EQ(BigIntUtil::Mul(TenTo(50), 2), TenTo(50) * BigInt(2));
    EXPECT_EQ(BigIntUtil::Mul(7, 0.5), BigInt(3));
    EXPECT_EQ(BigIntUtil::Div(1000, 0.5), BigInt(2000));
    EXPECT_EQ(BigIntUtil::Div(123456, 1000), BigInt(123));
    // The remainder of 999 is less than the divisor and drops out.
    EXPECT_EQ(BigIntUtil::Div(TenTo(60) + BigInt(999), 1000), TenTo(57));
}

TEST(BigIntUtilTest, DivByAFactorThatCutsToZeroIsAnErrorNotACrash) {
    LogCapture log;
    // Cut to four decimals this factor is 0, and dividing a BigInt by zero throws, so the helper
    // has to catch the case and answer 0 with an error in the log.
    EXPECT_EQ(BigIntUtil::Div(1000, 0.00001), BigInt(0));
    EXPECT_TRUE(log.Has(Platform::Log::Level::Error, "BigIntUtil"));
}

TEST(BigIntUtilTest, PowTruncatesWholeBlocksOfTwenty) {
    struct Case {
        double a;
        double n;
        BigInt pow;
        BigInt powX1000;
    };
    // For 1.15^25 the block of twenty gives 16 and the other five steps 2.0113, so 16 * 2.0113 =
    // 32.18 is cut to 32. Pow_x1000 gives 16 * 2011.3571 = 32181.71, cut to 32181. The true power
    // is about 32.92, so the early cut is visible and has to stay as it is for these results to
    // hold.
    const Case cases[] = {
        {1.7, 0, 1, 1000},
        {2, 3, 8, 8000},
        {2, 20, 1048576, 1048576000},
        // 1.15^20 = 16.37 cuts to 16; 1.15^5 * 1000 = 2011.3571 keeps four decimals.
        {1.15, 25, 32, 32181},
        {2, 1.5, 2, 2828},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + "^" + std::to_string(c.n));
        EXPECT_EQ(BigIntUtil::Pow(c.a, c.n), c.pow);
        EXPECT_EQ(BigIntUtil::Pow_x1000(c.a, c.n), c.powX1000);
    }
    // Three full blocks of 2^20 = 1048576, which are whole numbers, so nothing is cut and the
    // result is exact.
    EXPECT_EQ(BigIntUtil::Pow(2, 60), BigInt(1152921504606846976LL));
    // An exponent this large would mean 5 * 10^10 blocks, so it has to be refused with an error.
    EXPECT_THROW(BigIntUtil::Pow(2, 1e12), std::domain_error);
}

}  // namespace
