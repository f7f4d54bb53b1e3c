/*
 * Checks how a 720 x 1280 design area is scaled and centred in an output of some other shape, and
 * that positions convert both ways between the two. Positions on the bars and outputs without area
 * have tests of their own.
 */
#include <gtest/gtest.h>

#include "platform/engine/Letterbox.h"

namespace {

using Platform::Letterbox;
using Platform::Vec2;

TEST(LetterboxTest, FitsTheDesignAreaIntoWindowsOfEveryShape) {
    struct Case {
        int w, h;
        float scale, x, y, vw, vh;
    };
    const Case cases[] = {
        {720, 1280, 1.0f, 0, 0, 720, 1280},      // design size
        {360, 640, 0.5f, 0, 0, 360, 640},        // same shape, smaller
        {1440, 2560, 2.0f, 0, 0, 1440, 2560},    // high density
        {1000, 1280, 1.0f, 140, 0, 720, 1280},   // wider: bars left and right
        {720, 1500, 1.0f, 0, 110, 720, 1280},    // taller: bars top and bottom
        {1280, 720, 0.5625f, 437, 0, 405, 720},  // landscape, odd bar split rounds down
        {1080, 2400, 1.5f, 0, 240, 1080, 1920},  // a modern phone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // The smaller ratio sets the scale. For 1280 x 720 that is 720/1280 = 0.5625, so the area
        // is 405 wide and the offset (1280 - 405) / 2 = 437.5 is cut to 437.
        Letterbox box(Vec2{720, 1280}, c.w, c.h);
        EXPECT_FLOAT_EQ(box.scale(), c.scale);
        EXPECT_FLOAT_EQ(box.viewport().x, c.x);
        EXPECT_FLOAT_EQ(box.viewport().y, c.y);
        EXPECT_FLOAT_EQ(box.viewport().w, c.vw);
        EXPECT_FLOAT_EQ(box.viewport().h, c.vh);
        // Both directions agree, corners included.
        for (Vec2 p : {Vec2{0, 0}, Vec2{720, 1280}, Vec2{100, 900}}) {
            Vec2 back = box.ToDesign(box.ToOutput(p));
            EXPECT_NEAR(back.x, p.x, 1e-3);
            EXPECT_NEAR(back.y, p.y, 1e-3);
        }
    }
}

TEST(LetterboxTest, PositionsOnTheBarsLieOutsideTheDesignArea) {
    // Scale 1 with bars 140 wide: x 10 becomes -130 and x 990 becomes 850, with no clamping to the
    // edge.
    Letterbox box(Vec2{720, 1280}, 1000, 1280);
    Vec2 left = box.ToDesign(Vec2{10, 640});
    EXPECT_LT(left.x, 0.0f);
    Vec2 right = box.ToDesign(Vec2{990, 640});
    EXPECT_GT(right.x, 720.0f);
}

TEST(LetterboxTest, AnOutputWithoutAreaMapsEverythingToTheOrigin) {
    for (auto [w, h] : {std::pair{0, 0}, std::pair{0, 500}, std::pair{-5, 100}}) {
        // The scale is 0 here, so ToDesign has nothing it could divide by.
        Letterbox box(Vec2{720, 1280}, w, h);
        EXPECT_EQ(box.scale(), 0.0f);
        Vec2 p = box.ToDesign(Vec2{50, 50});
        EXPECT_EQ(p.x, 0.0f);
        EXPECT_EQ(p.y, 0.0f);
    }
}

}  // namespace
