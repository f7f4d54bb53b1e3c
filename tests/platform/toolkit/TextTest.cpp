/*
 * Checks text from template to pixels: variable replacement, line breaking, markup parsing, render
 * caching and keyboard input. Sizes are exact because the fixture's rasterizer makes a character
 * half the font size wide and a line the font size high. Drawing tests compare the rasterizer's
 * record of renders, and the input test sends touches, text and keys through the stage, so focus
 * decides what arrives.
 */
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "platform/toolkit/GRichTextField.h"
#include "platform/toolkit/GTextInput.h"
#include "platform/toolkit/RichTextParser.h"
#include "platform/toolkit/UIContext.h"
#include "platform/toolkit/UIPackage.h"

namespace Mewvale::Testing {
namespace {

using namespace Toolkit;

using TextTest = ToolkitTest;

// A variable wins over the default after the equals sign, and a name with neither becomes empty.
// The value " $1.00" must arrive unchanged, so its dollar sign is not read as a replacement group.
TEST_F(TextTest, TemplateVariablesReplaceTheirDefaults) {
    using Vars = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* text;
        Vars vars;
        const char* shown;
    };
    const Case cases[] = {
        {"Hello {name=world}", {}, "Hello world"},
        {"Hello {name=world}", {{"name", "cat"}}, "Hello cat"},
        {"{a}+{b=2}={c}", {{"a", "1"}, {"c", "3"}}, "1+2=3"},
        {"{val}", {{"val", " $1.00"}}, " $1.00"},
        {"no vars", {{"x", "y"}}, "no vars"},
        {"open { brace", {}, "open { brace"},
        {"{unknown}", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GTextField::ApplyTemplate(c.text, c.vars), c.shown);
    }
    GObjectPtr panel = UIPackage::CreateObject("demo", "Panel");
    GTextField& label = *panel->asCom()->GetChild("label")->asTextField();
    EXPECT_EQ(label.displayText(), "Hello world");
    label.SetVar("name", "Mew");
    EXPECT_EQ(label.displayText(), "Hello world");  // until flushed
    label.FlushVars();
    EXPECT_EQ(label.displayText(), "Hello Mew");
    EXPECT_EQ(label.text(), "Hello {name=world}");
    // The package font names the rasterizer's font and sizes the field.
    EXPECT_EQ(label.BaseStyle().font, "Bold");
    // "Hello Mew" has 9 characters, each half the font size wide, which is 12 pixels here.
    EXPECT_FLOAT_EQ(label.width(), 9 * 12);
}

TEST_F(TextTest, LinesWrapAtTheWidthAndAutoSizeFollows) {
    auto text = std::make_shared<GTextField>();
    text->SetFontSize(20);  // 10 pixels a character
    text->SetText("one two three");
    EXPECT_FLOAT_EQ(text->width(), 130);
    EXPECT_FLOAT_EQ(text->height(), 20);
    text->SetAutoSize(AutoSize::Height);
    // "one two" takes 70 of the 75 pixels and adding " three" would need 130, so the line breaks
    // between them.
    text->SetWidth(75);
    EXPECT_EQ(text->layout().lineCount(), 2);
    EXPECT_EQ(text->layout().LineText(0), "one two");
    EXPECT_EQ(text->layout().LineText(1), "three");
    EXPECT_FLOAT_EQ(text->height(), 20 + 3 + 20);
    text->SetText("abcdefghij");  // a word longer than the line is cut
    EXPECT_EQ(text->layout().LineText(0), "abcdefg");
    // Characters are measured, not bytes: nine make 90 pixels, so seven fit on the first line and
    // two go to the next.
    text->SetText("猫猫猫猫猫猫猫猫猫");  // CJK breaks anywhere
    EXPECT_EQ(text->layout().lineCount(), 2);
    text->SetText("a\n\nb");
    EXPECT_EQ(text->layout().lineCount(), 3);
}

TEST_F(TextTest, RichTextMarkupMakesStyledRuns) {
    Platform::TextRasterizer::Style base;
    base.size = 20;
    std::vector<TextLayout::Segment> out;
    // Tags nest: c keeps the red of the outer tag and takes its own size. After the bold closes,
    // the rest has the base style again, and the newline from [br] joins that run instead of
    // making a sixth.
    RichTextParser::Parse("a[color=#ff0000]b[size=30]c[/size][/color][b]d[/b][br]e[x]f[/b]", base,
                          out);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0].text, "a");
    EXPECT_EQ(out[1].text, "b");
    EXPECT_EQ(out[1].style.color.r, 255);
    EXPECT_EQ(out[1].style.color.g, 0);
    EXPECT_EQ(out[2].text, "c");
    EXPECT_EQ(out[2].style.size, 30);
    EXPECT_EQ(out[2].style.color.r, 255);
    EXPECT_TRUE(out[3].style.bold);
    EXPECT_EQ(out[4].text, "\ne[x]f");  // unknown tags show, unmatched closings vanish
    EXPECT_FALSE(out[4].style.bold);

    auto rich = std::make_shared<GRichTextField>();
    rich->SetFontSize(20);
    rich->SetText("ab[size=40]c[/size]");
    // Two characters at size 20 take 10 pixels each and the one at size 40 takes 20; the tallest
    // run sets the line height.
    EXPECT_FLOAT_EQ(rich->width(), 20 + 20);
    EXPECT_FLOAT_EQ(rich->height(), 40);
}

TEST_F(TextTest, TextIsRasterisedOnlyWhenItChanges) {
    auto text = std::make_shared<GTextField>();
    text->SetText("gold 100");
    root_->AddChild(text);
    for (int i = 0; i < 3; ++i)
        root_->Draw();
    EXPECT_EQ(rasterizer_.renders, std::vector<std::string>{"gold 100"});
    EXPECT_EQ(renderer_.created, 1);
    text->SetText("gold 100");
    root_->Draw();
    EXPECT_EQ(rasterizer_.renders.size(), 1u);
    text->SetText("gold 200");
    text->SetColor({10, 20, 30, 255});
    // Text and colour have both changed since the last draw, yet one render covers them and the
    // second draw adds none.
    root_->Draw();
    root_->Draw();
    EXPECT_EQ(rasterizer_.renders, (std::vector<std::string>{"gold 100", "gold 200"}));
    EXPECT_EQ(rasterizer_.styles.back().color.g, 20);
    UIContext::SetDefaultFont("yuanrou_ja");
    root_->Draw();
    EXPECT_EQ(rasterizer_.renders.size(), 3u);
    EXPECT_EQ(rasterizer_.styles.back().font, "yuanrou_ja");
}

TEST_F(TextTest, InputTakesFilteredTextAndEditingKeys) {
    auto input = std::make_shared<GTextInput>();
    input->SetSize(200, 30);
    input->SetMaxLength(5);
    input->SetRestrict("0-9");
    input->SetPrompt("amount");
    root_->AddChild(input);
    std::vector<bool> hookCalls;
    UIContext::SetTextInputHook([&](bool active) { hookCalls.push_back(active); });
    int changes = 0, submits = 0;
    input->On(EventType::Changed, [&](EventContext&) { ++changes; });
    input->On(EventType::Submit, [&](EventContext&) { ++submits; });

    root_->TextInput("12");  // not focused: ignored
    EXPECT_EQ(input->text(), "");
    root_->TouchBegin(0, {10, 10});
    root_->TouchEnd(0, {10, 10});
    EXPECT_TRUE(input->focused());
    // The letter is filtered out, leaving 12; of the next four digits, three fit the length limit
    // of 5.
    root_->TextInput("1a2");
    root_->TextInput("3456");
    EXPECT_EQ(input->text(), "12345");
    // Two steps left put the caret between 3 and 4, so Backspace removes the 3 and Delete then
    // removes the 4.
    root_->KeyDown(Key::Left);
    root_->KeyDown(Key::Left);
    root_->KeyDown(Key::Backspace);
    EXPECT_EQ(input->text(), "1245");
    EXPECT_EQ(input->caretPosition(), 2);
    root_->KeyDown(Key::Delete);
    EXPECT_EQ(input->text(), "125");
    root_->KeyDown(Key::Home);
    root_->TextInput("9");
    EXPECT_EQ(input->text(), "9125");
    root_->KeyDown(Key::Enter);
    EXPECT_EQ(submits, 1);
    // Two inserts, Backspace, Delete and the final 9 count once each; caret moves, Enter and the
    // unfocused input do not.
    EXPECT_EQ(changes, 5);
    root_->TouchBegin(0, {600, 600});  // elsewhere: focus leaves
    root_->TouchEnd(0, {600, 600});
    EXPECT_FALSE(input->focused());
    EXPECT_EQ(hookCalls, (std::vector<bool>{true, false}));

    auto any = std::make_shared<GTextInput>();
    EXPECT_TRUE(any->Accepts(U'猫'));
    any->SetRestrict("^ ");
    EXPECT_FALSE(any->Accepts(U' '));
    EXPECT_TRUE(any->Accepts(U'x'));
}

}  // namespace
}  // namespace Mewvale::Testing
