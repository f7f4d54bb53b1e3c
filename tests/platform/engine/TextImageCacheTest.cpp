#include <gtest/gtest.h>

#include "platform/engine/TextImageCache.h"

namespace {

using Platform::TextImageCache;
using Platform::TextRasterizer;

TextRasterizer::Image Pixels(size_t bytes) {
    TextRasterizer::Image image;
    image.width = static_cast<int>(bytes / 4);
    image.height = 1;
    image.rgba.assign(bytes, 7);
    return image;
}

TEST(TextImageCacheTest, DropsTheLeastRecentlyUsedLineOnceOverBudget) {
    // Room for two 1000-byte lines with their keys, not three.
    TextImageCache cache(2300);
    cache.Put("a", Pixels(1000));
    cache.Put("b", Pixels(1000));
    ASSERT_NE(cache.Find("a"), nullptr);  // "a" is now the most recent
    cache.Put("c", Pixels(1000));
    EXPECT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_NE(cache.Find("c"), nullptr);
    EXPECT_LE(cache.bytes(), 2300u);

    // Replacing a key keeps one entry; a line bigger than the budget is not kept at all.
    cache.Put("c", Pixels(400));
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.Find("c")->rgba.size(), 400u);
    cache.Put("huge", Pixels(5000));
    EXPECT_EQ(cache.Find("huge"), nullptr);
    EXPECT_EQ(cache.size(), 2u);
}

TEST(TextImageCacheTest, KeysTellEveryPartOfTheStyleApart) {
    TextRasterizer::Style base;
    auto key = TextImageCache::Key("12", base);
    std::vector<TextRasterizer::Style> variants(6, base);
    variants[0].font = "yuanrou_ja";
    variants[1].size = 25;
    variants[2].color.g = 0;
    variants[3].bold = true;
    variants[4].outline = 1;
    variants[5].outlineColor.r = 9;
    for (const auto& v : variants)
        EXPECT_NE(TextImageCache::Key("12", v), key);
    // The font name's length is part of the key: font "ab" + text "c" is not font "a" + "bc".
    TextRasterizer::Style a = base;
    a.font = "a";
    TextRasterizer::Style ab = base;
    ab.font = "ab";
    EXPECT_NE(TextImageCache::Key("bc", a), TextImageCache::Key("c", ab));
}

}  // namespace
