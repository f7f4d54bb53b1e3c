#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolkitFixture.h"
#include "platform/toolkit/LineBreak.h"
#include "platform/toolkit/TextLayout.h"
#include "platform/toolkit/Utf8Text.h"

namespace Mewvale::Testing {
namespace {

using Toolkit::LineBreak;
using Toolkit::TextLayout;

std::vector<char32_t> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t pos = 0; pos < s.size();) {
        size_t length = 1;
        out.push_back(Toolkit::Utf8Text::Decode(s, pos, length));
        pos += length;
    }
    return out;
}

TEST(LineBreakTest, MarksThatMayNotStartOrEndALine) {
    struct Case {
        const char* marks;
        bool mayNotStart, mayNotEnd;
    };
    const Case cases[] = {
        {"。、」』）！？…", true, false},
        {"!?,.:;)»", true, false},
        {"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー", true, false},
        {"「『（【〈《", false, true},
        {"([«", false, true},
        {"あ猫カaZ5", false, false},
    };
    for (const Case& c : cases) {
        for (char32_t cp : CodePoints(c.marks)) {
            SCOPED_TRACE(std::string(c.marks) + " U+" + std::to_string(static_cast<int>(cp)));
            EXPECT_EQ(LineBreak::MayNotStartLine(cp), c.mayNotStart);
            EXPECT_EQ(LineBreak::MayNotEndLine(cp), c.mayNotEnd);
        }
    }
}

// Lines of a text wrapped at a width of `chars` characters (the fake rasterizer draws every
// character equally wide).
TEST(LineBreakTest, WrappedLinesFollowTheRules) {
    struct Case {
        const char* text;
        int chars;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // A closing mark stays with its word; the last line never holds one character.
        {"合体しよう！", 5, {"合体し", "よう！"}},
        {"開ける", 2, {"開", "ける"}},
        {"はい。そうです", 3, {"はい。", "そう", "です"}},
        // An opening mark goes down with what it opens.
        {"今日は「晴れ」", 4, {"今日は", "「晴れ」"}},
        // Small kana and the long-vowel mark stay with the kana before them.
        {"ねこじゃらし", 3, {"ねこ", "じゃ", "らし"}},
        {"ラーメン", 3, {"ラー", "メン"}},
        {"ちょっと待って", 4, {"ちょっと", "待って"}},
        {"ちょっと待って", 5, {"ちょっと", "待って"}},
        // Words of other scripts break at spaces, never before a closing mark.
        {"Super bravo !", 11, {"Super", "bravo !"}},
        {"one two three a", 13, {"one two", "three a"}},
        {"one two three", 7, {"one two", "three"}},
        // Mixed text breaks between the scripts.
        {"猫Lv.5で開きます", 5, {"猫Lv.5", "で開きます"}},
        // Only a wrapped paragraph gives its last line company.
        {"開ける\n猫", 2, {"開", "ける", "猫"}},
        // Nothing to break at: cut where the line is full.
        {"abcdefghij", 7, {"abcdefg", "hij"}},
    };
    FakeRasterizer rasterizer;
    Platform::TextRasterizer::Style style;
    style.size = 20;  // 10 pixels a character
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.chars));
        TextLayout layout;
        layout.Build({{c.text, style}}, &rasterizer, static_cast<float>(c.chars * 10), 0);
        std::vector<std::string> lines;
        for (int i = 0; i < layout.lineCount(); ++i)
            lines.push_back(layout.LineText(i));
        EXPECT_EQ(lines, c.lines);
    }
}

}  // namespace
}  // namespace Mewvale::Testing
