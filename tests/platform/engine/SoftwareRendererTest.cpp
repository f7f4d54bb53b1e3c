/*
 * Draws small scenes with the software renderer and checks single pixels of the result. A test
 * usually begins a frame, draws quads, ends the frame, copies the picture with Read and then looks
 * at it with At. Colours are compared with a small tolerance. Textures, nested clips, blending and
 * PNG files are covered, including input that must be refused.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "platform/engine/Screenshot.h"
#include "platform/engine/SoftwareRenderer.h"

namespace {

using Platform::Color;
using Platform::FRect;
using Platform::SoftwareRenderer;
using Platform::Vec2;

// Wraps the corner array so that a function can return it.
struct Quad {
    Vec2 c[4];
};
// Corners go clockwise on screen from the top left, with y pointing down. Rect(8, 8, 16, 16) gives
// (8, 8), (24, 8), (24, 24), (8, 24).
Quad Rect(float x, float y, float w, float h) {
    return Quad{{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
}

class SoftwareRendererTest : public ::testing::Test {
  protected:
    // Small pictures keep the test fast; the mapping is the same as at design size.
    SoftwareRenderer renderer_{64, 64};
    // The picture as of the last Read, four bytes per pixel; drawing more does not change it until
    // Read runs again.
    std::vector<uint8_t> px_;
    int w_ = 0;
    int h_ = 0;

    // A failed assertion here leaves Read but not the calling test, which goes on with whatever
    // px_ holds.
    void Read() { ASSERT_TRUE(renderer_.ReadPixels(px_, w_, h_)); }
    Color At(int x, int y) const {
        // Rows lie one after another without gaps: in a picture 64 wide, (16, 16) starts at byte
        // (16 * 64 + 16) * 4 = 4160. There is no range check, so x and y must lie inside the
        // picture.
        const uint8_t* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
        return Color{p[0], p[1], p[2], p[3]};
    }
    std::shared_ptr<Platform::Texture> Solid(int w, int h, Color c) {
        std::vector<uint8_t> rgba;
        for (int i = 0; i < w * h; ++i)
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        return renderer_.CreateTexture(w, h, rgba);
    }
};

MATCHER_P4(IsRgba, r, g, b, a, "") {
    // Two steps either way leave room for rounding in scaling and blending.
    auto near = [](int x, int y) { return std::abs(x - y) <= 2; };
    *result_listener << "is (" << int(arg.r) << "," << int(arg.g) << "," << int(arg.b) << ","
                     << int(arg.a) << ")";
    return near(arg.r, r) && near(arg.g, g) && near(arg.b, b) && near(arg.a, a);
}

TEST_F(SoftwareRendererTest, ClearAndFilledQuadLandOnTheirPixels) {
    renderer_.BeginFrame(Color{10, 20, 30, 255});
    Quad q = Rect(8, 8, 16, 16);
    renderer_.FillQuad(q.c, Color{200, 0, 0, 255});
    renderer_.EndFrame();
    Read();
    EXPECT_EQ(w_, 64);
    EXPECT_EQ(h_, 64);
    EXPECT_THAT(At(16, 16), IsRgba(200, 0, 0, 255));
    // The quad spans 8 to 24 in both directions, so this point lies just inside its corner, while
    // x 30 below is past its right edge.
    EXPECT_THAT(At(9, 9), IsRgba(200, 0, 0, 255));
    EXPECT_THAT(At(4, 4), IsRgba(10, 20, 30, 255));
    EXPECT_THAT(At(30, 16), IsRgba(10, 20, 30, 255));
}

TEST_F(SoftwareRendererTest, TextureIsMultipliedByTint) {
    auto white = Solid(4, 4, Color{255, 255, 255, 255});
    ASSERT_TRUE(white);
    renderer_.BeginFrame(Color{0, 0, 0, 255});
    Quad q = Rect(0, 0, 32, 32);
    // White times the tint gives the tint itself, so any other result comes from the
    // multiplication.
    renderer_.DrawQuad(*white, FRect{0, 0, 4, 4}, q.c, Color{255, 128, 0, 255});
    renderer_.EndFrame();
    Read();
    EXPECT_THAT(At(16, 16), IsRgba(255, 128, 0, 255));
}

TEST_F(SoftwareRendererTest, HalfTransparentTintBlendsOverTheBackground) {
    auto white = Solid(2, 2, Color{255, 255, 255, 255});
    renderer_.BeginFrame(Color{0, 0, 200, 255});
    Quad q = Rect(0, 0, 64, 64);
    renderer_.DrawQuad(*white, FRect{0, 0, 2, 2}, q.c, Color{255, 255, 255, 128});
    renderer_.EndFrame();
    Read();
    // Alpha 128 takes about half of each: blue is 255 * 128/255 + 200 * 127/255, about 227, and
    // red and green get 128 from the white alone.
    EXPECT_THAT(At(32, 32), IsRgba(128, 128, 227, 255));
}

TEST_F(SoftwareRendererTest, SourceRegionSelectsPartOfTheTexture) {
    // Left half red, right half green.
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            if (x < 4)
                rgba.insert(rgba.end(), {255, 0, 0, 255});
            else
                rgba.insert(rgba.end(), {0, 255, 0, 255});
        }
    }
    auto tex = renderer_.CreateTexture(8, 4, rgba);
    ASSERT_TRUE(tex);
    renderer_.BeginFrame(Color{0, 0, 0, 255});
    Quad q = Rect(0, 0, 40, 40);
    // The region starts at x 4, the first green column, and is stretched tenfold. The default tint
    // leaves the green as it is.
    renderer_.DrawQuad(*tex, FRect{4, 0, 4, 4}, q.c, Color{});
    renderer_.EndFrame();
    Read();
    EXPECT_THAT(At(5, 5), IsRgba(0, 255, 0, 255));
    // Both ends of the quad are checked, so red leaking in from the left half or a wrong region
    // width would show.
    EXPECT_THAT(At(35, 35), IsRgba(0, 255, 0, 255));
}

TEST_F(SoftwareRendererTest, ClipsNestAndPopRestoresTheOuterClip) {
    renderer_.BeginFrame(Color{0, 0, 0, 255});
    Quad all = Rect(0, 0, 64, 64);
    renderer_.PushClip(FRect{0, 0, 32, 64});
    renderer_.PushClip(FRect{16, 0, 48, 32});  // intersected: x 16..32, y 0..32
    // The quad covers the whole picture, so the clips alone decide where red appears.
    renderer_.FillQuad(all.c, Color{255, 0, 0, 255});
    renderer_.PopClip();  // back to x 0..32
    Quad bottom = Rect(0, 40, 64, 24);
    renderer_.FillQuad(bottom.c, Color{0, 255, 0, 255});
    renderer_.PopClip();
    renderer_.EndFrame();
    Read();
    EXPECT_THAT(At(24, 16), IsRgba(255, 0, 0, 255));
    EXPECT_THAT(At(8, 16), IsRgba(0, 0, 0, 255));   // outside the inner clip
    EXPECT_THAT(At(40, 16), IsRgba(0, 0, 0, 255));  // outside the outer clip
    // Left of the inner clip but within the outer one: green here proves that the pop widened the
    // area again.
    EXPECT_THAT(At(8, 50), IsRgba(0, 255, 0, 255));
    EXPECT_THAT(At(48, 50), IsRgba(0, 0, 0, 255));
}

TEST_F(SoftwareRendererTest, EmptyClipDrawsNothing) {
    renderer_.BeginFrame(Color{0, 0, 0, 255});
    renderer_.PushClip(FRect{0, 0, 10, 10});
    // The two areas do not meet. Their empty intersection must go on blocking the drawing and not
    // be taken for having no clip.
    renderer_.PushClip(FRect{20, 20, 10, 10});
    Quad all = Rect(0, 0, 64, 64);
    renderer_.FillQuad(all.c, Color{255, 255, 255, 255});
    renderer_.PopClip();
    renderer_.PopClip();
    renderer_.EndFrame();
    Read();
    EXPECT_THAT(At(5, 5), IsRgba(0, 0, 0, 255));
    EXPECT_THAT(At(25, 25), IsRgba(0, 0, 0, 255));
}

TEST_F(SoftwareRendererTest, RotatedQuadCoversItsCentreButNotTheCorners) {
    renderer_.BeginFrame(Color{0, 0, 0, 255});
    // A square turned by 45 degrees: a diamond touching the middle of each edge.
    Vec2 diamond[4] = {{32, 0}, {64, 32}, {32, 64}, {0, 32}};
    renderer_.FillQuad(diamond, Color{0, 0, 255, 255});
    renderer_.EndFrame();
    Read();
    EXPECT_THAT(At(32, 32), IsRgba(0, 0, 255, 255));
    // Near the top tip the diamond is narrow: at y 6 it reaches from x 26 to 38.
    EXPECT_THAT(At(32, 6), IsRgba(0, 0, 255, 255));
    EXPECT_THAT(At(3, 3), IsRgba(0, 0, 0, 255));
    EXPECT_THAT(At(60, 60), IsRgba(0, 0, 0, 255));
}

TEST_F(SoftwareRendererTest, BadTexturesAreRefused) {
    // A 2 x 2 picture needs 2 * 2 * 4 = 16 bytes, and 3 are given.
    EXPECT_EQ(renderer_.CreateTexture(2, 2, std::vector<uint8_t>(3)), nullptr);
    EXPECT_EQ(renderer_.CreateTexture(0, 2, {}), nullptr);
    EXPECT_EQ(renderer_.LoadTexture("/nonexistent/picture.png"), nullptr);
}

TEST_F(SoftwareRendererTest, TextureOutlivingItsRendererIsHarmless) {
    std::shared_ptr<Platform::Texture> tex;
    {
        // This renderer ends with the block while tex keeps the texture, whose size must still be
        // readable afterwards.
        SoftwareRenderer other(8, 8);
        tex = other.CreateTexture(1, 1, {1, 2, 3, 4});
        ASSERT_TRUE(tex);
    }
    EXPECT_EQ(tex->width(), 1);
    // Drawing it with another renderer is skipped, not a crash.
    renderer_.BeginFrame(Color{0, 0, 0, 255});
    Quad q = Rect(0, 0, 64, 64);
    renderer_.DrawQuad(*tex, FRect{0, 0, 1, 1}, q.c, Color{});
    renderer_.EndFrame();
    Read();
    EXPECT_THAT(At(32, 32), IsRgba(0, 0, 0, 255));
}

TEST_F(SoftwareRendererTest, ScreenshotRoundTripsThroughPng) {
    renderer_.BeginFrame(Color{1, 2, 3, 255});
    Quad q = Rect(0, 0, 32, 64);
    renderer_.FillQuad(q.c, Color{250, 100, 50, 255});
    renderer_.EndFrame();

    std::random_device rd;
    // The random part keeps test runs going on at the same time from writing to the same file.
    auto file =
        std::filesystem::temp_directory_path() / ("mewvale-shot-" + std::to_string(rd()) + ".png");
    std::string error;
    ASSERT_TRUE(Platform::Screenshot::Save(renderer_, file, error)) << error;
    // A PNG written by us, read back by the image library, and then by the renderer.
    auto tex = renderer_.LoadTexture(file.string());
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 64);
    EXPECT_EQ(tex->height(), 64);
    SDL_Surface* s = IMG_Load(file.string().c_str());
    ASSERT_TRUE(s);
    // RGBA32 means the bytes lie in the order r, g, b, a on any machine, so the indexes below hold
    // whatever format the loader chose.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* p = static_cast<const uint8_t*>(rgba->pixels);
    EXPECT_EQ(p[0], 250);
    EXPECT_EQ(p[1], 100);
    EXPECT_EQ(p[2], 50);
    // Pixel 48 of the first row is right of the quad, which ends at x 32, so the clear colour
    // shows.
    const uint8_t* right = p + 48 * 4;
    EXPECT_EQ(right[0], 1);
    EXPECT_EQ(right[2], 3);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
    std::filesystem::remove(file);

    EXPECT_FALSE(Platform::Screenshot::Save(renderer_, "/nonexistent/dir/x.png", error));
    EXPECT_FALSE(error.empty());
}

// Pictures without an alpha channel (the backgrounds) are held as RGBA32 and drawn without
// blending at full alpha; faded, they still blend, and pictures with alpha keep blending.
TEST_F(SoftwareRendererTest, PicturesWithoutAlphaAreHeldAsRgbaAndCoverWhatIsBelow) {
    std::random_device rd;
    const auto dir =
        std::filesystem::temp_directory_path() / ("mewvale-opaque-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    // file name, surface format, pixel (r, g, b, a), opaque
    struct Case {
        const char* name;
        uint32_t format;
        bool opaque;
    };
    const Case cases[] = {
        {"rgb.png", SDL_PIXELFORMAT_RGB24, true},
        {"rgba.png", SDL_PIXELFORMAT_RGBA32, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, c.format);
        ASSERT_TRUE(s);
        // Green, and where there is alpha, half transparent.
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 200, 0, 128));
        const auto file = dir / c.name;
        ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(s);

        auto tex = renderer_.LoadTexture(file.string());
        ASSERT_TRUE(tex);
        EXPECT_EQ(SoftwareRenderer::IsOpaque(*tex), c.opaque);
        if (c.opaque) {
            EXPECT_EQ(SoftwareRenderer::PixelFormatOf(*tex), SDL_PIXELFORMAT_RGBA32)
                << SDL_GetPixelFormatName(SoftwareRenderer::PixelFormatOf(*tex));
        }

        // The red background shows how much of it each half lets through: the left is drawn at
        // full alpha, the right at 128.
        renderer_.BeginFrame(Color{200, 0, 0, 255});
        Quad whole = Rect(0, 0, 32, 64);
        renderer_.DrawQuad(*tex, FRect{0, 0, 8, 8}, whole.c, Color{255, 255, 255, 255});
        Quad faded = Rect(32, 0, 32, 64);
        renderer_.DrawQuad(*tex, FRect{0, 0, 8, 8}, faded.c, Color{255, 255, 255, 128});
        renderer_.EndFrame();
        Read();
        if (c.opaque) {
            EXPECT_THAT(At(16, 32), IsRgba(0, 200, 0, 255));
            // Half faded: 200 * 128/255 of the green over what remains of the red, about 100 each.
            EXPECT_THAT(At(48, 32), IsRgba(100, 100, 0, 255));
        } else {
            EXPECT_THAT(At(16, 32), IsRgba(100, 100, 0, 255));
            // The picture's alpha and the tint's multiply: 128 * 128/255 is about 64, a quarter.
            // That leaves 50 of the green and 150 of the red.
            EXPECT_THAT(At(48, 32), IsRgba(150, 50, 0, 255));
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
