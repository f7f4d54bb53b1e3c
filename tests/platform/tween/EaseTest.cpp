/*
 * Checks each easing curve against a table row that gives its midpoint and the kind of path it
 * takes. One parameterized test reads the row, compares the ends and the midpoint, then samples
 * the curve to find its range and any step backwards. A separate test pins the side on which the
 * Back and Elastic curves leave 0..1, which the range check leaves open.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

namespace {
using Platform::Ease;
using Platform::EaseValue;

struct EaseCase {
    Ease ease;
    const char* name;
    // Value at t = 0.5 from the closed form of the curve; catches a curve wired to the wrong
    // name.
    float half;
    bool overshoots;  // leaves 0..1 on the way (Back, Elastic)
    // Separate from overshoots because the Bounce curves stay within 0..1 and still turn back on
    // the way.
    bool monotonic;
};

// The In and Out rows of a family mirror each other, so their midpoints add up to 1: InQuad gives
// 0.5 * 0.5 = 0.25 and OutQuad 1 - 0.25 = 0.75. Linear and the InOut rows share 0.5, so for them
// the midpoint cannot tell one curve from another.
const EaseCase kEases[] = {
    {Ease::Linear, "Linear", 0.5f, false, true},
    {Ease::InSine, "InSine", 1.0f - std::cos(static_cast<float>(M_PI) / 4), false, true},
    {Ease::OutSine, "OutSine", std::sin(static_cast<float>(M_PI) / 4), false, true},
    {Ease::InOutSine, "InOutSine", 0.5f, false, true},
    {Ease::InQuad, "InQuad", 0.25f, false, true},
    {Ease::OutQuad, "OutQuad", 0.75f, false, true},
    {Ease::InOutQuad, "InOutQuad", 0.5f, false, true},
    {Ease::InCubic, "InCubic", 0.125f, false, true},
    {Ease::OutCubic, "OutCubic", 0.875f, false, true},
    {Ease::InOutCubic, "InOutCubic", 0.5f, false, true},
    {Ease::InQuart, "InQuart", 0.0625f, false, true},
    {Ease::OutQuart, "OutQuart", 0.9375f, false, true},
    {Ease::InOutQuart, "InOutQuart", 0.5f, false, true},
    {Ease::InQuint, "InQuint", 0.03125f, false, true},
    {Ease::OutQuint, "OutQuint", 0.96875f, false, true},
    {Ease::InOutQuint, "InOutQuint", 0.5f, false, true},
    {Ease::InExpo, "InExpo", 0.03125f, false, true},
    {Ease::OutExpo, "OutExpo", 0.96875f, false, true},
    {Ease::InOutExpo, "InOutExpo", 0.5f, false, true},
    {Ease::InCirc, "InCirc", 1.0f - std::sqrt(0.75f), false, true},
    {Ease::OutCirc, "OutCirc", std::sqrt(0.75f), false, true},
    {Ease::InOutCirc, "InOutCirc", 0.5f, false, true},
    {Ease::InElastic, "InElastic", -0.015625f, true, false},
    {Ease::OutElastic, "OutElastic", 1.015625f, true, false},
    {Ease::InOutElastic, "InOutElastic", 0.5f, true, false},
    {Ease::InBack, "InBack", -0.0876975f, true, false},
    {Ease::OutBack, "OutBack", 1.0876975f, true, false},
    {Ease::InOutBack, "InOutBack", 0.5f, true, false},
    {Ease::InBounce, "InBounce", 0.234375f, false, false},
    {Ease::OutBounce, "OutBounce", 0.765625f, false, false},
    {Ease::InOutBounce, "InOutBounce", 0.5f, false, false},
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, EndsExactlyAndHasItsShape) {
    const EaseCase& c = GetParam();
    // The ends are compared exactly, without a tolerance, so that a finished tween lands on its
    // end value and not just near it.
    EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
    // Outside the played range the ends hold.
    EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f);
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-4f);

    // Starting from 0 and 1 means the two limits move only when a sample falls outside the normal
    // range.
    float lowest = 0.0f, highest = 1.0f, previous = 0.0f;
    bool nonDecreasing = true;
    for (int i = 1; i < 1000; ++i) {
        float v = EaseValue(c.ease, i / 1000.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        // The small allowance keeps float rounding on a nearly flat stretch from counting as a
        // step backwards.
        if (v < previous - 1e-6f) nonDecreasing = false;
        previous = v;
    }
    // Works both ways: a curve that leaves the range without the flag fails, and so does a flagged
    // curve that stays inside.
    EXPECT_EQ(lowest < -0.01f || highest > 1.01f, c.overshoots)
        << "range " << lowest << ".." << highest;
    // A row with false here is not required to fall anywhere.
    if (c.monotonic) {
        EXPECT_TRUE(nonDecreasing);
    }
    // Tighter than the check above, which would let a curve without the flag reach 1.005.
    if (!c.overshoots) {
        EXPECT_GE(lowest, -1e-5f);
        EXPECT_LE(highest, 1.0f + 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(AllCurves, EaseTest, ::testing::ValuesIn(kEases),
                         [](const ::testing::TestParamInfo<EaseCase>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the table and hold only letters, digits or underscores.
                             return std::string(info.param.name);
                         });

// Samples at steps of 0.01 are enough here, since only an excursion of more than 0.01 on the
// expected side has to be found.
TEST(EaseShapes, InCurvesOvershootBelowAndOutCurvesAbove) {
    for (Ease in : {Ease::InBack, Ease::InElastic}) {
        float low = 0.0f;
        for (int i = 1; i < 100; ++i)
            low = std::min(low, EaseValue(in, i / 100.0f));
        EXPECT_LT(low, -0.01f);
    }
    for (Ease out : {Ease::OutBack, Ease::OutElastic}) {
        float high = 1.0f;
        for (int i = 1; i < 100; ++i)
            high = std::max(high, EaseValue(out, i / 100.0f));
        EXPECT_GT(high, 1.01f);
    }
}

}  // namespace
