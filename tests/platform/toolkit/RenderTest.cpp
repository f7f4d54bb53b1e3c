/*
 * Draws object trees through a fake renderer and inspects what it recorded: quads, texture loads,
 * created textures and clip rectangles. BeginFrame starts an empty quad list, while repeated Draw
 * calls within one frame add to it, which is why several tests count quads over two draws. Time
 * advances only through Update on the root, so animation is tested in exact steps. The last part
 * reads mask pixels directly from the shape cache.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "ToolkitFixture.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GMovieClip.h"
#include "platform/toolkit/ScrollPane.h"
#include "platform/toolkit/ShapeCache.h"
#include "platform/toolkit/UIPackage.h"

namespace Mewvale::Testing {
namespace {

using namespace Toolkit;

using RenderTest = ToolkitTest;

TEST_F(RenderTest, QuadsCarryTransformAlphaAndGrayedTint) {
    auto parent = std::make_shared<GComponent>();
    parent->SetXY(100, 50);
    parent->SetAlpha(0.5f);
    auto box = std::make_shared<GGraph>();
    // Offsets add up through the tree: the left edge is 100 + 5 = 105 and the bottom 50 + 5 + 20 =
    // 75. The parent's alpha of 0.5 turns 255 into 127.5, rounded to 128.
    box->DrawRect(10, 20, 0, {}, {200, 100, 50, 255});
    box->SetXY(5, 5);
    parent->AddChild(box);
    root_->AddChild(parent);
    renderer_.BeginFrame({});
    root_->Draw();
    ASSERT_EQ(renderer_.quads.size(), 1u);
    const auto& q = renderer_.quads[0];
    EXPECT_FLOAT_EQ(q.corners[0].x, 105);
    EXPECT_FLOAT_EQ(q.corners[2].y, 75);
    EXPECT_EQ(q.color.r, 200);
    EXPECT_EQ(q.color.a, 128);

    parent->SetGrayed(true);
    renderer_.BeginFrame({});
    root_->Draw();
    // Graying is set on the parent but must show in the child's quad; red and green were 200 and
    // 100 before. The quad is looked up again because the earlier reference may not survive a new
    // frame.
    EXPECT_EQ(renderer_.quads[0].color.r, renderer_.quads[0].color.g);

    box->SetVisible(false);
    renderer_.BeginFrame({});
    root_->Draw();
    EXPECT_TRUE(renderer_.quads.empty());
}

TEST_F(RenderTest, NineSliceKeepsCornersAndTexturesLoadOnce) {
    GObjectPtr bg = UIPackage::CreateObjectFromURL("ui://demo/panelBg");
    bg->SetSize(300, 200);
    root_->AddChild(bg);
    renderer_.BeginFrame({});
    root_->Draw();
    root_->Draw();
    // Nine quads per draw, drawn twice in one frame.
    ASSERT_EQ(renderer_.quads.size(), 18u);
    const auto& corner = renderer_.quads[0];
    EXPECT_FLOAT_EQ(corner.source.w, 10);
    EXPECT_FLOAT_EQ(corner.corners[2].x, 10);
    // The slices go row by row, so index 4 is the middle one. Only it stretches in both
    // directions: 80 source pixels cover 300 - 10 - 10 = 280.
    const auto& centre = renderer_.quads[4];
    EXPECT_FLOAT_EQ(centre.source.w, 80);
    EXPECT_FLOAT_EQ(centre.corners[1].x - centre.corners[0].x, 280);
    EXPECT_EQ(renderer_.loads.size(), 1u);
    EXPECT_NE(renderer_.loads[0].find("ui/demo/panel.png"), std::string::npos);
}

// Pictures are decoded when first drawn and shared while drawn; once their last user has gone
// only the most recently asked-for stay, up to the budget.
TEST_F(RenderTest, APictureLoadsWhenFirstDrawnAndGoesWithItsLastUser) {
    // The budget is shared by the whole process. Restoring it in a destructor works even when a
    // failed ASSERT returns from the test early.
    struct Budget {
        ~Budget() { UIPackage::SetRecentTextureBytes(UIPackage::kRecentTextureBytes); }
    } restore;
    // With no budget, a texture lives exactly as long as something uses it.
    UIPackage::SetRecentTextureBytes(0);
    // Shows a picture for one frame and lets it go: the local pointer dies on return, after the
    // root has dropped its own, so no user is left.
    auto drawn = [this](const char* url) {
        GObjectPtr object = UIPackage::CreateObjectFromURL(url);
        root_->AddChild(object);
        renderer_.BeginFrame({});
        root_->Draw();
        root_->RemoveChild(object.get());
    };
    GObjectPtr first = UIPackage::CreateObjectFromURL("ui://demo/panelBg");
    GObjectPtr second = UIPackage::CreateObjectFromURL("ui://demo/panelBg");
    root_->AddChild(first);
    root_->AddChild(second);
    EXPECT_TRUE(renderer_.loads.empty());
    renderer_.BeginFrame({});
    root_->Draw();
    ASSERT_EQ(renderer_.loads.size(), 1u);
    ASSERT_EQ(renderer_.quads.size(), 18u);
    // Quad 9 is the second object's first slice, so both objects draw from one texture.
    EXPECT_EQ(renderer_.quads[9].texture, renderer_.quads[0].texture);

    const PackageItem* item = UIPackage::GetItemByURL("ui://demo/panelBg");
    ASSERT_NE(item, nullptr);
    // The returned pointer is a temporary that ends with this statement. The weak pointer then
    // watches the texture without keeping it alive.
    std::weak_ptr<Platform::Texture> held = UIPackage::LoadTexture(*item, item->file);
    EXPECT_EQ(held.lock().get(), renderer_.quads[0].texture);
    // The root and the local variable each own the object, so both must let go before it is
    // destroyed.
    root_->RemoveChild(first.get());
    first.reset();
    EXPECT_FALSE(held.expired());
    root_->RemoveChild(second.get());
    second.reset();
    EXPECT_TRUE(held.expired());
    drawn("ui://demo/panelBg");
    EXPECT_EQ(renderer_.loads.size(), 2u);

    // Room for one 100 x 100 picture: the last one shown stays until another takes its place.
    UIPackage::SetRecentTextureBytes(100 * 100 * 4);
    // The first call loads the picture, the third load so far, and the second finds it still kept.
    drawn("ui://demo/panelBg");
    drawn("ui://demo/panelBg");
    EXPECT_EQ(renderer_.loads.size(), 3u);
    // The dot pushes the panel out of the budget, so showing the panel again costs another load: 3
    // + 1 + 1 = 5.
    drawn("ui://demo/dot");
    drawn("ui://demo/panelBg");
    EXPECT_EQ(renderer_.loads.size(), 5u);
    held = UIPackage::LoadTexture(*item, item->file);
    // Lowering the budget drops kept textures at once, without waiting for the next load.
    UIPackage::SetRecentTextureBytes(0);
    EXPECT_TRUE(held.expired());
}

TEST_F(RenderTest, ScrolledListsClipAndShiftTheirItems) {
    GObjectPtr main = UIPackage::CreateObject("demo", "Main");
    root_->AddChild(main);
    GList& list = *main->asCom()->GetChild("list")->asList();
    list.SetNumItems(10);
    root_->Update(0);
    list.scrollPane()->SetPosY(100);
    renderer_.BeginFrame({});
    // The log is emptied so that entry 0 belongs to this draw.
    renderer_.clipLog.clear();
    root_->Draw();
    ASSERT_FALSE(renderer_.clipLog.empty());
    EXPECT_FLOAT_EQ(renderer_.clipLog[0].y, 800);
    EXPECT_FLOAT_EQ(renderer_.clipLog[0].h, 200);
    // Nothing may remain in clips after drawing, or the list's clip would carry over to whatever
    // is drawn next.
    EXPECT_TRUE(renderer_.clips.empty());
    // Item 2 starts 140 down the list, and scrolling by 100 moves it up to 840.
    EXPECT_FLOAT_EQ(list.GetChildAt(2)->LocalToGlobal({0, 0}).y, 800 + 140 - 100);
}

TEST_F(RenderTest, MovieClipsStepThroughTheirFramesAndEnd) {
    GObjectPtr object = UIPackage::CreateObject("demo", "bomb");
    GMovieClip& clip = *object->asMovieClip();
    root_->AddChild(object);
    int ends = 0;
    clip.On(EventType::PlayEnd, [&](EventContext&) { ++ends; });
    EXPECT_EQ(clip.frame(), 0);
    // The steps fit frames of 0.1, 0.1 and 0.2 s. The clock reads 0.15, 0.25, 0.35 and 0.45, so
    // the clip passes its end at 0.4 only in the fourth update, and the event fires once.
    root_->Update(0.15f);
    EXPECT_EQ(clip.frame(), 1);
    root_->Update(0.1f);
    EXPECT_EQ(clip.frame(), 2);
    root_->Update(0.1f);  // the last frame lasts 0.2 s
    EXPECT_EQ(ends, 0);
    root_->Update(0.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(clip.playing());
    EXPECT_EQ(clip.frame(), 2);
    // New settings start playback again after the end. Two rounds of 0.2 s finish within the 0.45
    // s step and add one more end event, not one per round.
    clip.SetPlaySettings(0, 1, 2, 0);  // frames 0-1 twice, then rest on 0
    root_->Update(0.45f);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(clip.frame(), 0);
    renderer_.BeginFrame({});
    root_->Draw();
    ASSERT_EQ(renderer_.quads.size(), 1u);
    ASSERT_NE(renderer_.quads[0].texture, nullptr);
    // The cast holds because the textures here come from the fake renderer.
    const auto* texture = static_cast<const FakeTexture*>(renderer_.quads[0].texture);
    EXPECT_NE(texture->name.find("bomb1.png"), std::string::npos);
}

}  // namespace
// Filled ellipses and rounded rectangles are one tinted mask each, made once per shape; the
// mask is opaque inside, clear outside and smooth at the edge.
TEST_F(RenderTest, FilledShapesAreOneMaskEachMadeOncePerShape) {
    auto ellipse = std::make_shared<GGraph>();
    ellipse->DrawEllipse(40, 20, {10, 200, 30, 255});
    auto pill = std::make_shared<GGraph>();
    // A radius of 15 is half the height of 30, so both ends are half circles.
    pill->DrawRect(100, 30, 0, {}, {250, 150, 0, 255}, 15);
    pill->SetY(100);
    auto square = std::make_shared<GGraph>();
    square->DrawRect(10, 10, 0, {}, {1, 2, 3, 255});
    for (const auto& g : {ellipse, pill, square})
        root_->AddChild(g);
    // The second frame must reuse the masks of the first, which keeps the created count at 2.
    for (int frame = 0; frame < 2; ++frame) {
        renderer_.BeginFrame({});
        root_->Draw();
        ASSERT_EQ(renderer_.quads.size(), 3u);
        EXPECT_NE(renderer_.quads[0].texture, nullptr);
        // The fill colour travels in the quad's tint, so the mask itself need not depend on it.
        EXPECT_EQ(renderer_.quads[0].color.g, 200);
        EXPECT_FLOAT_EQ(renderer_.quads[0].corners[2].x, 40);
        EXPECT_NE(renderer_.quads[1].texture, nullptr);
        EXPECT_FLOAT_EQ(renderer_.quads[1].corners[2].y, 130);
        EXPECT_EQ(renderer_.quads[2].texture, nullptr);  // a plain rectangle stays a fill
    }
    EXPECT_EQ(renderer_.created, 2);
}

TEST(ShapeCacheTest, MasksCoverTheShapeAndRefuseWhatTheyCannotHold) {
    // Keeps the pixels of every texture it makes.
    struct MaskRenderer : FakeRenderer {
        // Keeps each texture's width with its pixels, since AlphaAt needs the width to find a row.
        std::map<const Platform::Texture*, std::pair<int, std::vector<uint8_t>>> made;
        std::shared_ptr<Platform::Texture> CreateTexture(
            int width, int height, const std::vector<uint8_t>& rgba) override {
            auto texture = FakeRenderer::CreateTexture(width, height, rgba);
            made[texture.get()] = {width, rgba};
            return texture;
        }
        int AlphaAt(const Platform::Texture* t, int x, int y) const {
            const auto& [w, rgba] = made.at(t);
            // Rows follow one another at four bytes per pixel, alpha last. Pixel (2, 5) of a
            // 40-wide mask is at (5 * 40 + 2) * 4 + 3 = 811.
            return rgba[(static_cast<size_t>(y) * w + x) * 4 + 3];
        }
    } renderer;
    // The renderer is declared first and so outlives the cache that was given it.
    ShapeCache shapes(renderer);
    struct Case {
        // A radius of -1 asks for an ellipse filling the box; 15 asks for a rounded rectangle.
        float w, h, radius;
        int x, y, alpha;  // a pixel of the mask and its alpha (-1: between 1 and 254)
    };
    const Case cases[] = {
        {40, 20, -1, 20, 10, 255},  // the ellipse's centre
        {40, 20, -1, 0, 0, 0},      // its box's corner
        {40, 20, -1, 2, 5, -1},     // its left edge
        {100, 30, 15, 50, 1, 255},  // the pill's straight edge
        {100, 30, 15, 0, 0, 0},     // its rounded corner
        {100, 30, 15, 99, 10, -1},  // its curve
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " +
                     std::to_string(c.x) + "," + std::to_string(c.y));
        const Platform::Texture* mask = shapes.Mask(c.w, c.h, c.radius);
        ASSERT_NE(mask, nullptr);
        EXPECT_EQ(mask->width(), static_cast<int>(c.w));
        const int alpha = renderer.AlphaAt(mask, c.x, c.y);
        // Edge pixels are only required to be partly covered, so the test does not depend on the
        // exact smoothing.
        if (c.alpha < 0) {
            EXPECT_GT(alpha, 0);
            EXPECT_LT(alpha, 255);
        } else {
            EXPECT_EQ(alpha, c.alpha);
        }
    }
    // Six lookups but two distinct shapes, so repeated requests must have found the stored mask.
    EXPECT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes.Mask(0, 10, -1), nullptr);
    // One past the limit is refused with null, as is a zero width, so callers have to handle a
    // missing mask.
    EXPECT_EQ(shapes.Mask(ShapeCache::kMaxSide + 1, 10, -1), nullptr);
}

}  // namespace Mewvale::Testing
