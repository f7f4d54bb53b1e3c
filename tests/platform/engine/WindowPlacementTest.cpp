/*
 * Checks how a window's place is stored as text, read back and fitted to the displays at hand. The
 * fixture gives each test a directory of its own for the file, while the fitting test needs no
 * file and works on plain rectangles. Reading yields an empty result for a missing or malformed
 * file, and writing reports failure by its return value and a logged warning.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/WindowPlacement.h"

namespace {

namespace fs = std::filesystem;
using Platform::WindowPlacement;
using Rect = WindowPlacement::Rect;

// SetUp makes the directory but not the file, so a test starts with no placement stored. TearDown
// removes the directory with whatever was written, ignoring errors.
class WindowPlacementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("mewvale-window-" + std::to_string(rd()));
        fs::create_directories(dir_);
        file_ = dir_ / WindowPlacement::kFileName;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Replaces the file's whole content. Binary mode keeps line ends as given, and the temporary
    // stream closes at the end of the statement, so a Read right after it sees the full text.
    void WriteText(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }

    fs::path dir_;
    fs::path file_;
};

TEST_F(WindowPlacementTest, WrittenPlacementReadsBack) {
    EXPECT_FALSE(WindowPlacement::Read(file_));  // none yet
    // The first has a negative x, as on a display left of the primary. The second overwrites the
    // first, so Write must also work on a file that exists.
    for (const WindowPlacement& p : {WindowPlacement{{-300, 40, 405, 720}, false},
                                     WindowPlacement{{10, 20, 600, 900}, true}}) {
        ASSERT_TRUE(p.Write(file_));
        auto read = WindowPlacement::Read(file_);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, p);
    }
    // Two writes have succeeded by now, and no file of this name may remain beside the real one.
    EXPECT_FALSE(fs::exists(dir_ / "window.txt.new"));
}

TEST_F(WindowPlacementTest, AFileThatIsNoPlacementGivesNone) {
    const char* cases[] = {
        "",
        "x 1\ny 2\nwidth 300\n",                        // no height
        "x 1\ny 2\nwidth 300\nheight tall\n",           // not a number
        "x 1\ny 2\nwidth 300\nheight 500 600\n",        // two numbers
        "x 1\ny 2\nwidth 0\nheight 500\n",              // no size
        "x 1\ny 2\nwidth 300\nheight -5\n",             // negative size
        "x 99999999999\ny 2\nwidth 300\nheight 500\n",  // beyond any display
        "\x89PNG\r\n",
    };
    for (const char* text : cases) {
        WriteText(text);
        EXPECT_FALSE(WindowPlacement::Read(file_)) << text;
    }
    // Unknown lines and blank lines are no reason to forget the window.
    WriteText("x 1\n\ny 2\nwidth 300\nheight 500\nscale 2\n");
    auto read = WindowPlacement::Read(file_);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->rect, (Rect{1, 2, 300, 500}));
    // The text has no line about it, so a window counts as not maximised unless the file says
    // otherwise.
    EXPECT_FALSE(read->maximized);
}

TEST_F(WindowPlacementTest, AnUnwritableFileIsAWarningNotAFailure) {
    std::vector<std::string> warnings;
    // SetSink hands back the sink in use before. The new one refers to the local vector, so the
    // old sink must be back before the test ends; the check in between is an EXPECT, which doesn't
    // leave early.
    auto old = Platform::Log::SetSink([&](Platform::Log::Level level, std::string_view line) {
        if (level == Platform::Log::Level::Warning) warnings.emplace_back(line);
    });
    WindowPlacement p{{0, 0, 300, 500}, false};
    // The directory "missing" was never made, so the file can't be created.
    EXPECT_FALSE(p.Write(dir_ / "missing" / "window.txt"));
    Platform::Log::SetSink(old);
    EXPECT_EQ(warnings.size(), 1u);
}

// The displays of now: a primary 1920x1080 (usable without a 40 px panel) and a second to its
// right, 1280x1024.
TEST(WindowPlacementFitTest, TheWindowComesBackOnACurrentDisplayAndFitsIt) {
    const std::vector<Rect> displays = {{0, 40, 1920, 1040}, {1920, 0, 1280, 1024}};
    struct Case {
        const char* name;
        Rect saved;
        Rect expected;
    };
    // Two traced: 3000 + 405 = 3405 passes the second display's right edge at 3200, so x becomes
    // 3200 - 405 = 2795. Centring on the primary gives (1920 - 405) / 2 = 757.5, cut to 757, and
    // 40 + (1040 - 720) / 2 = 200. The window at x 1800 has 120 px on the primary and 285 on the
    // second, so the second wins.
    const Case cases[] = {
        {"inside the primary stays", {100, 100, 405, 720}, {100, 100, 405, 720}},
        {"inside the second stays", {2000, 50, 500, 900}, {2000, 50, 500, 900}},
        {"taller than the display shrinks to it", {100, 100, 800, 2000}, {100, 40, 800, 1040}},
        {"hanging off the right edge comes in", {3000, 100, 405, 720}, {2795, 100, 405, 720}},
        {"above the panel comes down", {100, 0, 405, 720}, {100, 40, 405, 720}},
        {"mostly on the second goes there", {1800, 100, 405, 720}, {1920, 100, 405, 720}},
        {"on a display that is gone: centred on the primary",
         {5000, 3000, 405, 720},
         {757, 200, 405, 720}},
        {"wider than any display, off screen: the primary's size",
         {-9000, -9000, 4000, 3000},
         {0, 40, 1920, 1040}},
        {"smaller than the minimum grows", {100, 100, 50, 60}, {100, 100, 180, 320}},
    };
    for (const Case& c : cases) {
        WindowPlacement saved{c.saved, false};
        // 180 x 320 is the smallest size allowed; it turns the 50 x 60 window of the last case
        // into 180 x 320.
        EXPECT_EQ(saved.FitTo(displays, 180, 320).rect, c.expected) << c.name;
    }
    // Maximised stays maximised; no displays known leaves the placement as it was.
    EXPECT_TRUE((WindowPlacement{{0, 0, 300, 500}, true}.FitTo(displays, 180, 320).maximized));
    WindowPlacement any{{-50, -50, 300, 500}, false};
    EXPECT_EQ(any.FitTo({}, 180, 320), any);
}

}  // namespace
