// Checks that every text of the game's screens fits and stays apart from the others in every
// language, and draws the screens for looking at them.
//
// Pictures: MEWVALE_UI_SHOTS=<folder> [MEWVALE_UI_LANG=de | de,ja | all]
// mewvale_tests --gtest_filter='GameScreenRender*' writes <screen>.png for one language and
// <screen>_<lang>.png for several. Without MEWVALE_UI_SHOTS that test is skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Letterbox.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/LineBreak.h"
#include "platform/toolkit/TextLayout.h"
#include "platform/toolkit/UIContext.h"
#include "platform/toolkit/Utf8Text.h"
#include "ui/GameScreens.h"

namespace {

using namespace Toolkit;
using namespace Mewvale::Testing::Screens;

std::vector<std::string> LanguagesFromEnvironment() {
    const char* env = std::getenv("MEWVALE_UI_LANG");
    const std::string list = env != nullptr && *env ? env : "en";
    if (list == "all") return kLanguages;
    std::vector<std::string> langs;
    std::stringstream in(list);
    for (std::string lang; std::getline(in, lang, ',');)
        if (!lang.empty()) langs.push_back(lang);
    return langs;
}

// MEWVALE_UI_SIZE=540x960 | all draws the pictures in windows of other sizes too, their names
// ending in the size.
std::vector<WindowSize> SizesFromEnvironment() {
    const char* env = std::getenv("MEWVALE_UI_SIZE");
    const std::string wanted = env != nullptr ? env : "";
    if (wanted == "all") return kWindowSizes;
    for (const auto& size : kWindowSizes)
        if (size.name() == wanted) return {size};
    return {kWindowSizes.front()};
}

TEST(GameScreenRenderTest, DrawsEveryScreenToAPicture) {
    const char* dir = std::getenv("MEWVALE_UI_SHOTS");
    if (dir == nullptr || *dir == '\0') GTEST_SKIP() << "set MEWVALE_UI_SHOTS to a folder";
    std::filesystem::create_directories(dir);
    const auto langs = LanguagesFromEnvironment();
    for (const auto& size : SizesFromEnvironment()) {
        ScreenStage stage(size);
        const bool design = size.name() == kWindowSizes.front().name();
        for (const auto& lang : langs) {
            const Localizer localizer(lang);
            for (const auto& shot : Shots()) {
                stage.Show(shot, localizer);
                std::string name = langs.size() > 1 ? shot.file + "_" + lang : shot.file;
                if (!design) name += "_" + size.name();
                std::string error;
                EXPECT_TRUE(stage.Save(std::filesystem::path(dir) / (name + ".png"), error))
                    << name << ": " << error;
            }
        }
    }
}

// A shown text: where its letters lie on the screen and whether they fit their box.
struct ShownText {
    std::string where, text;
    Platform::FRect ink;       // screen coordinates, within the clips around the text
    std::string problem;       // empty when the text fits
    bool clippedAway = false;  // scrolled or clipped out of sight
};

constexpr Platform::FRect kNoClip{-1e6f, -1e6f, 2e6f, 2e6f};

Platform::FRect Intersect(const Platform::FRect& a, const Platform::FRect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    const float r = std::min(a.x + a.w, b.x + b.w);
    const float bottom = std::min(a.y + a.h, b.y + b.h);
    return {x, y, std::max(0.0f, r - x), std::max(0.0f, bottom - y)};
}

Platform::FRect ScreenRect(GObject& object, float w, float h, float x = 0, float y = 0) {
    const Platform::Vec2 a = object.LocalToGlobal({x, y});
    const Platform::Vec2 b = object.LocalToGlobal({x + w, y + h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Shown(const GObject& object) {
    for (const GObject* o = &object; o != nullptr; o = o->parent())
        if (!o->internalVisible() || o->alpha() <= 0) return false;
    return true;
}

// What is wrong with where a wrapped text breaks its lines, or empty: no line opens with a
// closing mark, a small kana or ー, none ends with an opening mark, and the last line holds
// more than one character.
std::string LineBreakProblem(const TextLayout& lines) {
    auto first = [](const std::string& s) {
        size_t length = 1;
        return s.empty() ? char32_t{0} : Utf8Text::Decode(s, 0, length);
    };
    auto last = [](const std::string& s) {
        size_t length = 1;
        return s.empty() ? char32_t{0}
                         : Utf8Text::Decode(s, Utf8Text::Previous(s, s.size()), length);
    };
    int characters = 0;
    for (int i = 0; i < lines.lineCount(); ++i) {
        const std::string line = lines.LineText(i);
        const std::string at = "line " + std::to_string(i + 1);
        if (i > 0 && LineBreak::MayNotStartLine(first(line)))
            return at + " starts with a closing mark";
        if (i + 1 < lines.lineCount() && LineBreak::MayNotEndLine(last(line)))
            return at + " ends with an opening mark";
        if (i + 1 == lines.lineCount()) {
            for (size_t pos = 0; pos < line.size(); pos = Utf8Text::Next(line, pos)) {
                size_t length = 1;
                characters += LineBreak::IsCharacter(Utf8Text::Decode(line, pos, length)) ? 1 : 0;
            }
        }
    }
    if (lines.lineCount() > 1 && characters == 1) return "the last line holds one character";
    return {};
}

// Texts are never drawn smaller than this, whatever the language.
constexpr float kSmallestShownSize = 17;

void CollectShownTexts(GObject& object, const std::string& where, std::vector<ShownText>& out,
                       Platform::FRect clip = kNoClip) {
    const std::string at = where + "/" + object.name();
    if (GTextField* field = object.asTextField(); field != nullptr && Shown(object)) {
        const std::string& shown = field->displayText();
        if (!shown.empty()) {
            const float tw = field->textWidth();
            const float th = field->textHeight();
            const float w = field->width();
            const float h = field->height();
            float scale = 1;
            std::string problem;
            char buf[160];
            if (field->autoSize() == AutoSize::Shrink && tw > 0 && th > 0) {
                scale = std::min({1.0f, w / tw, h / th});
                if (field->fontSize() * scale < kSmallestShownSize) {
                    std::snprintf(buf, sizeof buf, "shrinks to %.1f px", field->fontSize() * scale);
                    problem = buf;
                }
            } else if (field->autoSize() == AutoSize::None && (tw > w + 1 || th > h + 1)) {
                std::snprintf(buf, sizeof buf, "needs %.0f x %.0f in %.0f x %.0f", tw, th, w, h);
                problem = buf;
            }
            if (problem.empty()) problem = LineBreakProblem(field->layout());
            const float bw = std::min(w, tw * scale);
            const float bh = std::min(h, th * scale);
            const float x = field->align() == TextAlign::Left     ? 0
                            : field->align() == TextAlign::Center ? (w - bw) / 2
                                                                  : w - bw;
            const float y = field->verticalAlign() == VertAlign::Top      ? 0
                            : field->verticalAlign() == VertAlign::Middle ? (h - bh) / 2
                                                                          : h - bh;
            const Platform::FRect ink = Intersect(ScreenRect(object, bw, bh, x, y), clip);
            out.push_back({at, shown, ink, problem, ink.w <= 0 || ink.h <= 0});
        }
    }
    if (GComponent* com = object.asCom()) {
        // A scrolled list shows its texts only inside its box.
        if (com->clipChildren())
            clip = Intersect(clip, ScreenRect(object, com->width(), com->height()));
        for (int i = 0; i < com->numChildren(); ++i)
            CollectShownTexts(*com->GetChildAt(i), at, out, clip);
    }
    if (GLoader* loader = object.asLoader())
        if (GComponent* content = loader->component()) CollectShownTexts(*content, at, out, clip);
}

// Shown text fields with nothing to show.
void CollectBlankTexts(GObject& object, const std::string& where, std::vector<std::string>& out) {
    const std::string at = where + "/" + object.name();
    if (GTextField* field = object.asTextField(); field != nullptr && Shown(object))
        if (field->displayText().empty()) out.push_back(at);
    if (GComponent* com = object.asCom())
        for (int i = 0; i < com->numChildren(); ++i)
            CollectBlankTexts(*com->GetChildAt(i), at, out);
    if (GLoader* loader = object.asLoader())
        if (GComponent* content = loader->component()) CollectBlankTexts(*content, at, out);
}

bool Overlap(const Platform::FRect& a, const Platform::FRect& b) {
    const float slack = 2;  // lines that merely touch are apart
    return a.x + slack < b.x + b.w - slack && b.x + slack < a.x + a.w - slack &&
           a.y + slack < b.y + b.h - slack && b.y + slack < a.y + a.h - slack;
}

// In every language and every state the screens show: each text fits its box (wrapped texts
// within their lines, shrinking ones at a readable size, lines broken by the line-break rules),
// no two texts cover each other, and Japanese is drawn with the CJK font.
TEST(GameScreenRenderTest, EveryTextFitsAndStaysApartInEveryLanguage) {
    ScreenStage stage;
    for (const auto& lang : kLanguages) {
        const Localizer localizer(lang);
        for (const auto& shot : Shots()) {
            GObject& view = stage.Show(shot, localizer);
            std::vector<ShownText> texts;
            CollectShownTexts(view, shot.file, texts);
            std::vector<std::string> problems;
            for (size_t i = 0; i < texts.size(); ++i) {
                const ShownText& t = texts[i];
                if (!t.problem.empty())
                    problems.push_back(t.where + " '" + t.text + "' " + t.problem);
                for (size_t j = 0; j < i && !t.clippedAway; ++j)
                    if (!texts[j].clippedAway && Overlap(t.ink, texts[j].ink))
                        problems.push_back(t.where + " '" + t.text + "' covers " + texts[j].where +
                                           " '" + texts[j].text + "'");
                if (lang == "ja") {
                    Platform::TextRasterizer::Style style;
                    style.font = UIContext::defaultFont();
                    for (const auto& run : stage.rasterizer().SplitRuns(t.text, style))
                        if (run.face.path.filename().string().find("CJK") == std::string::npos)
                            problems.push_back(t.where + " '" + run.text + "' is drawn with " +
                                               run.face.path.filename().string());
                }
            }
            EXPECT_EQ(problems, std::vector<std::string>{}) << shot.file << " in " << lang;
        }
    }
}

// The screens of the side features: tasks, the online reward and its button, the UFO and its
// dialog, the rating prompt, the cash-out screens and the milestones.
bool IsSideScreen(const Shot& shot) {
    for (const char* prefix : {"ui://task/", "ui://evaluate/", "ui://redeem/", "ui://unlockredeem/",
                               "ui://main/弹窗-在线奖励", "ui://main/弹窗-UFO", "ui://fs_real/"})
        if (shot.url.rfind(prefix, 0) == 0) return true;
    return shot.file == "main" || shot.file == "main_s16" || shot.file == "main_ufo";
}

// The mean colours of a picture over a grid of squares of the design, each read where the
// letterbox puts it in the picture.
constexpr int kSquare = 80;
struct Means {
    std::vector<float> squares;  // r, g, b per square, row by row
    float bars = 0;              // the brightest channel mean over the bars, 0 without bars
};
Means MeansOf(ScreenStage& stage) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    stage.renderer().ReadPixels(rgba, w, h);
    auto mean = [&](int x0, int y0, int x1, int y1, float* out) {
        double sum[3] = {0, 0, 0};
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                for (int c = 0; c < 3; ++c)
                    sum[c] += rgba[(static_cast<size_t>(y) * w + x) * 4 + c];
        const double n = std::max(1, (x1 - x0) * (y1 - y0));
        for (int c = 0; c < 3; ++c)
            out[c] = static_cast<float>(sum[c] / n);
    };
    const Platform::Letterbox box({720, 1280}, w, h);
    Means m;
    for (int y = 0; y < 1280; y += kSquare)
        for (int x = 0; x < 720; x += kSquare) {
            const Platform::FRect r = box.ToOutput(
                Platform::FRect{static_cast<float>(x), static_cast<float>(y), kSquare, kSquare});
            float rgb[3];
            mean(static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                 static_cast<int>(std::lround(r.x + r.w)), static_cast<int>(std::lround(r.y + r.h)),
                 rgb);
            m.squares.insert(m.squares.end(), rgb, rgb + 3);
        }
    const Platform::FRect vp = box.viewport();
    float bar[3] = {0, 0, 0};
    if (vp.x >= 4) mean(0, 0, static_cast<int>(vp.x) - 2, h, bar);
    if (vp.y >= 4) mean(0, 0, w, static_cast<int>(vp.y) - 2, bar);
    m.bars = std::max({bar[0], bar[1], bar[2]});
    return m;
}

// In windows of the three sizes, in every language, each side screen shows the whole design,
// scaled and centred between black bars: no part of it is cut off or moved.
TEST(GameScreenRenderTest, SideScreensShowWholeInEveryWindowSize) {
    constexpr float kTolerance = 14;
    std::vector<Shot> shots;
    for (const auto& shot : Shots())
        if (IsSideScreen(shot)) shots.push_back(shot);
    ASSERT_GE(shots.size(), 30u);
    std::vector<Means> design;
    for (const auto& size : kWindowSizes) {
        ScreenStage stage(size);
        size_t at = 0;
        for (const auto& lang : kLanguages) {
            const Localizer localizer(lang);
            for (const auto& shot : shots) {
                stage.Show(shot, localizer);
                stage.Draw();
                Means m = MeansOf(stage);
                if (design.size() <= at) {
                    design.push_back(std::move(m));
                    ++at;
                    continue;
                }
                const Means& want = design[at++];
                EXPECT_LE(m.bars, 1) << shot.file << " in " << lang << " at " << size.name();
                int differing = 0;
                for (size_t i = 0; i < want.squares.size(); ++i)
                    differing += std::abs(m.squares[i] - want.squares[i]) > kTolerance;
                EXPECT_EQ(differing, 0) << shot.file << " in " << lang << " at " << size.name();
            }
        }
    }
}

// Dialogs the code fills with nothing show a text in every field: a caption left out of the
// package would be an empty button.
TEST(GameScreenRenderTest, DialogsWithoutAmountsShowNoEmptyText) {
    ScreenStage stage;
    const Localizer localizer("en");
    const std::vector<std::string> unfilled = {"loading_privacy", "dialog_buy_nest",
                                               "dialog_obtain_nest", "dialog_auto_merge",
                                               "dialog_x2"};
    for (const auto& shot : Shots()) {
        if (std::find(unfilled.begin(), unfilled.end(), shot.file) == unfilled.end()) continue;
        GObject& view = stage.Show(shot, localizer);
        std::vector<std::string> blank;
        CollectBlankTexts(view, shot.file, blank);
        EXPECT_EQ(blank, std::vector<std::string>{});
    }
}

// In every language a trophy's title, on one line or two, keeps well clear of its stars.
TEST(GameScreenRenderTest, TrophyTitlesStayClearOfTheirStarsInEveryLanguage) {
    constexpr float kClearance = 16;
    ScreenStage stage;
    Shot trophies;
    for (const auto& shot : Shots())
        if (shot.file == "dialog_achievements") trophies = shot;
    ASSERT_FALSE(trophies.file.empty());
    int twoLineTitles = 0;
    for (const auto& lang : kLanguages) {
        GObject& view = stage.Show(trophies, Localizer(lang));
        GComponent& list = *At(view, "list").asCom();
        for (int i = 0; i < list.numChildren(); ++i) {
            GObject& node = *list.GetChildAt(i);
            GObject& stars = At(node, "lvNode");
            GObject& title = At(node, "title");
            if (!Shown(stars)) continue;
            // Each entry as it shows once scrolled into the list's view.
            list.asList()->ScrollToView(i);
            std::vector<ShownText> texts;
            CollectShownTexts(title, "", texts);
            ASSERT_EQ(texts.size(), 1u);
            twoLineTitles += title.asTextField()->layout().lineCount() == 2 ? 1 : 0;
            const Platform::Vec2 a = stars.LocalToGlobal({0, 0});
            const Platform::Vec2 b = stars.LocalToGlobal({stars.width(), stars.height()});
            const Platform::FRect& t = texts[0].ink;
            const float dx = std::max({0.0f, a.x - (t.x + t.w), t.x - b.x});
            const float dy = std::max({0.0f, a.y - (t.y + t.h), t.y - b.y});
            EXPECT_GE(std::hypot(dx, dy), kClearance) << lang << " '" << texts[0].text << "'";
        }
    }
    // The longer languages do wrap some titles: the case the layout is for.
    EXPECT_GT(twoLineTitles, 0);
}

}  // namespace
