/*
 * Renders real text with the fonts named in the resource directory and checks sizes, pixels, the
 * split into font runs and the number of lines drawn. The fixture builds the rasterizer from the
 * font table and collects log lines, so warnings can be checked too. The last tests parse font
 * tables directly and look at the errors and the font chains that come out. The results depend on
 * the Noto fonts being installed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/FontTable.h"
#include "platform/engine/Log.h"
#include "platform/engine/TtfTextRasterizer.h"

namespace {

using Platform::TextRasterizer;
using Platform::TtfTextRasterizer;

// Counts the pixels more than half covered. Alpha is the fourth byte of a pixel, hence the start
// at 3, and each comparison adds 0 or 1.
int CountInk(const TextRasterizer::Image& image) {
    int n = 0;
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        n += image.rgba[i] > 128;
    return n;
}

class TtfTextRasterizerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before the rasterizer is built, so warnings from loading the fonts are caught as
        // well. The old sink is kept for TearDown.
        oldSink_ = Platform::Log::SetSink(
            [this](Platform::Log::Level, std::string_view line) { log_.emplace_back(line); });
        text_ = TtfTextRasterizer::FromResources(MEWVALE_RESOURCE_DIR);
    }
    void TearDown() override {
        // The rasterizer goes while the test's sink is still in place. The old sink must then come
        // back, because the current one writes into this fixture, which is about to end.
        text_.reset();
        Platform::Log::SetSink(oldSink_);
    }

    std::unique_ptr<TtfTextRasterizer> text_;
    std::vector<std::string> log_;
    Platform::Log::Sink oldSink_;
};

struct Sample {
    const char* name;
    const char* font;
    const char* text;
};

TEST_F(TtfTextRasterizerTest, EveryScriptOfTheGameRendersInk) {
    // Japanese appears twice: once under its own font name and once under "Normal", where the
    // glyphs have to come from the fallback.
    const Sample samples[] = {
        {"English", "Normal", "Merge two cats!"},
        {"German", "Normal", "Größere Katzen für Übermut"},
        {"Portuguese", "Normal", "Gatos não são pães"},
        {"Spanish", "Normal", "¿Año nuevo? ¡Sí, señor!"},
        {"French", "Normal", "Chat très câlin, œuvre"},
        {"Russian", "Normal", "Объединяй котиков"},
        {"Japanese", "yuanrou_ja", "ねこを合体させよう"},
        {"Japanese in Normal", "Normal", "ねこを合体させよう"},
        {"Korean", "Normal", "고양이를 합치세요"},
        {"Chinese", "Normal", "合并两只猫咪"},
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(s.name);
        TextRasterizer::Style style;
        style.font = s.font;
        style.size = 32;
        TextRasterizer::Image image;
        ASSERT_TRUE(text_->Render(s.text, style, image));
        Platform::Vec2 size = text_->Measure(s.text, style);
        // Measure and Render have to agree, or text would not fit the space laid out for it.
        EXPECT_EQ(image.width, static_cast<int>(size.x));
        EXPECT_EQ(image.height, static_cast<int>(size.y));
        EXPECT_GT(image.width, 32 * 3);
        // Four bytes per pixel and no padding at the end of a row.
        EXPECT_EQ(image.rgba.size(), static_cast<size_t>(image.width) * image.height * 4);
        // Every glyph leaves ink: far more than a row of missing-glyph boxes' outlines.
        EXPECT_GT(CountInk(image), image.width * 2);
        for (const auto& run : text_->SplitRuns(s.text, style)) {
            // No run falls through to a font without the glyphs.
            EXPECT_NE(run.face.path.filename().string(), "DejaVuSans.ttf") << run.text;
        }
    }
}

TEST_F(TtfTextRasterizerTest, GlyphsTheNamedFontLacksComeFromTheFallback) {
    TextRasterizer::Style style;
    auto runs = text_->SplitRuns("Cat 猫 and 고양이 Кот", style);
    // A run ends where the font changes: Latin, Chinese, Latin, Korean, Cyrillic. The last uses
    // the same file as "and " and is separate because the Korean lies between them.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "Cat ");
    EXPECT_EQ(runs[0].face.path.filename(), "NotoSans-Regular.ttf");
    EXPECT_EQ(runs[1].text, "猫 ");  // the space stays with the run it follows
    EXPECT_EQ(runs[1].face.path.filename(), "NotoSansCJK-Regular.ttc");
    EXPECT_EQ(runs[2].text, "and ");
    EXPECT_EQ(runs[3].text, "고양이 ");
    EXPECT_EQ(runs[3].face.path.filename(), "NotoSansCJK-Regular.ttc");
    EXPECT_EQ(runs[4].text, "Кот");
    EXPECT_EQ(runs[4].face.path.filename(), "NotoSans-Regular.ttf");

    // Japanese text in its own font stays in one run, Latin included.
    style.font = "yuanrou_ja";
    auto ja = text_->SplitRuns("レベル 12", style);
    // The digits are in this font too, so nothing forces a change to another one.
    ASSERT_EQ(ja.size(), 1u);
    EXPECT_EQ(ja[0].face.path.filename(), "NotoSansCJK-Regular.ttc");
}

TEST_F(TtfTextRasterizerTest, BoldUsesTheBoldCut) {
    TextRasterizer::Style style;
    style.bold = true;
    // Bold has to carry over to the fallback, or the Chinese part would look thinner than the
    // Latin one.
    auto runs = text_->SplitRuns("Bold 太字", style);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].face.path.filename(), "NotoSans-Bold.ttf");
    EXPECT_EQ(runs[1].face.path.filename(), "NotoSansCJK-Bold.ttc");
}

TEST_F(TtfTextRasterizerTest, ColourAndOutlineReachThePixels) {
    TextRasterizer::Style style;
    style.size = 40;
    style.color = Platform::Color{255, 0, 0, 255};
    TextRasterizer::Image plain;
    ASSERT_TRUE(text_->Render("HH", style, plain));
    bool red = false;
    for (size_t i = 0; i < plain.rgba.size(); i += 4) {
        // Looks at fully covered pixels and leaves out the soft edges. The flag makes sure that
        // the loop found some, since without them the colour checks would not run.
        if (plain.rgba[i + 3] == 255) {
            red = true;
            EXPECT_EQ(plain.rgba[i], 255);
            EXPECT_EQ(plain.rgba[i + 1], 0);
        }
    }
    EXPECT_TRUE(red);

    style.outline = 3;
    style.outlineColor = Platform::Color{0, 0, 255, 255};
    TextRasterizer::Image outlined;
    ASSERT_TRUE(text_->Render("HH", style, outlined));
    // An outline of 3 adds 3 pixels on each side, 6 in width and 6 in height.
    EXPECT_EQ(outlined.width, plain.width + 6);
    EXPECT_EQ(outlined.height, plain.height + 6);
    int blue = 0;
    int stillRed = 0;
    for (size_t i = 0; i < outlined.rgba.size(); i += 4) {
        // Pixels at the soft outer edge are skipped. Where outline and fill meet the colours mix,
        // so the limits of 200 and 50 count just the clear cases.
        if (outlined.rgba[i + 3] < 250) continue;
        blue += outlined.rgba[i + 2] > 200 && outlined.rgba[i] < 50;
        stillRed += outlined.rgba[i] > 200 && outlined.rgba[i + 2] < 50;
    }
    EXPECT_GT(blue, 100);
    // The fill must still show on top of the outline and not be covered by it.
    EXPECT_GT(stillRed, 100);
}

TEST_F(TtfTextRasterizerTest, UnchangedTextIsRasterisedOnce) {
    TextRasterizer::Style style;
    TextRasterizer::Image first;
    TextRasterizer::Image again;
    ASSERT_TRUE(text_->Render("Gold 1.5K", style, first));
    ASSERT_TRUE(text_->Render("Gold 1.5K", style, again));
    // The second call was answered from the cache, so the count stays at 1.
    EXPECT_EQ(text_->rasterizedLines(), 1);
    EXPECT_EQ(first.rgba, again.rgba);

    // Any change of text or style is a new line.
    style.color = Platform::Color{0, 255, 0, 255};
    ASSERT_TRUE(text_->Render("Gold 1.5K", style, again));
    ASSERT_TRUE(text_->Render("Gold 1.6K", style, again));
    // One for the first line, one for the green colour and one for the changed text.
    EXPECT_EQ(text_->rasterizedLines(), 3);
    EXPECT_EQ(text_->cache().size(), 3u);
}

TEST_F(TtfTextRasterizerTest, BadInputIsRefusedWithAWarning) {
    TextRasterizer::Style style;
    TextRasterizer::Image image;
    style.size = 0;
    EXPECT_FALSE(text_->Render("x", style, image));
    // The size has an upper limit as well as a lower one.
    style.size = 100000;
    EXPECT_FALSE(text_->Render("x", style, image));
    // Measure has no way to report failure, so a refused size gives zero width.
    EXPECT_EQ(text_->Measure("x", style).x, 0.0f);
    EXPECT_FALSE(log_.empty());

    // Broken UTF-8 still draws (as replacement glyphs) instead of failing.
    style.size = 24;
    // The bytes ff and fe cannot occur in UTF-8. The length is given so that all five bytes are
    // passed on.
    EXPECT_TRUE(text_->Render(std::string("ok\xff\xfe!", 5), style, image));
    EXPECT_GT(image.width, 0);

    // An unknown font name draws with the default font and says so once.
    log_.clear();
    style.font = "NoSuchFont";
    EXPECT_TRUE(text_->Render("abc", style, image));
    // A different text, so the cache cannot hide a second warning: it is the font name that is
    // remembered.
    EXPECT_TRUE(text_->Render("abcd", style, image));
    EXPECT_EQ(log_.size(), 1u);

    // Empty text is an empty picture, not an error.
    style.font = "Normal";
    EXPECT_TRUE(text_->Render("", style, image));
    EXPECT_EQ(image.width, 0);
    // The line height comes from the style alone, so empty text can still take up a line. It is
    // more than the font size of 24.
    EXPECT_GT(text_->LineHeight(style), 24.0f);
}

// Each entry pairs a broken table with a part of the message it must cause, so a table refused for
// another reason fails the test.
TEST(FontTableTest, MalformedTablesNameTheProblem) {
    const std::pair<const char*, const char*> cases[] = {
        {"{", "parse"},
        {R"({"fonts": {}})", "names no font"},
        {R"({"fonts": {"Normal": {"regular": [{"index": 1}]}}})", "without a file name"},
        {R"({"fonts": {"Normal": {"regular": 3}}})", "not a list"},
        {R"({"fonts": {"A": {}}, "default": "B"})", "default font"},
    };
    for (const auto& [json, message] : cases) {
        SCOPED_TRACE(json);
        try {
            Platform::FontTable::Parse(json, "/tmp");
            // Reached when Parse throws nothing, which would otherwise pass unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::FontTableError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    // A file that cannot be read gives the same exception type as a malformed one, so callers need
    // a single handler.
    EXPECT_THROW(Platform::FontTable::Load("/nonexistent/font_table.json", "/tmp"),
                 Platform::FontTableError);
}

TEST(FontTableTest, MissingFilesAreLeftOutOfTheChain) {
    auto table = Platform::FontTable::Parse(R"({
        "searchDirs": ["/usr/share/fonts"],
        "fonts": {"Normal": {"regular": [{"file": "NoSuchFont.ttf"}, {"file": "NotoSans-Regular.ttf"}]}},
        "fallback": {"regular": [{"file": "NotoSans-Regular.ttf"}]}
    })",
                                            "/tmp");
    auto chain = table.Chain("Normal", false);
    // The unknown file is dropped, and Noto Sans, named by both the font and the fallback, is
    // listed once.
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].path.filename(), "NotoSans-Regular.ttf");
    // No bold cut listed: the regular one is emboldened.
    auto bold = table.Chain("Normal", true);
    ASSERT_EQ(bold.size(), 1u);
    EXPECT_TRUE(bold[0].syntheticBold);
}

}  // namespace
