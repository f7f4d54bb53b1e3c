/*
 * Checks that scenario scripts parse and play as expected, with no real app behind them. Parse
 * turns text into commands that remember their line, or throws an error carrying that line; the
 * runner then plays the commands against a host and returns an exit code. The host here is a fake
 * that adds up seconds instead of drawing frames and writes down the calls it gets. Play joins
 * these steps and returns the code and both text outputs, while the tests read the rest from the
 * fake afterwards, so each test owns its own host.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScenarioRunner.h"

namespace {

using App::ScenarioHost;
using App::ScenarioRunner;
using App::ScenarioScript;

// Records what the runner asks of the app.
class FakeHost final : public ScenarioHost {
  public:
    // Time passes only on paper: the seconds are added up and no waiting happens. The journal
    // entry carries no duration, so tests that care about length look at time instead.
    void RunSeconds(double s) override {
        time += s;
        journal.push_back("run");
    }
    // Fixed targets are tried first, and the second map counts only between a Down and its Up. The
    // reason is written only on failure, so a caller must not read it after a hit.
    std::optional<Platform::Vec2> FindTarget(const std::string& scope, const std::string& path,
                                             std::string& why) override {
        const std::string key = scope + "/" + path;
        if (auto it = targets.find(key); it != targets.end()) return it->second;
        if (auto it = shownWhileTouching.find(key); touching && it != shownWhileTouching.end())
            return it->second;
        why = "not on screen";
        return std::nullopt;
    }
    void Touch(TouchPhase phase, Platform::Vec2 at) override {
        touching = phase != TouchPhase::Up;
        // The phase is used as an index, so this order must match the enumerators' values: Down 0,
        // Move 1, Up 2. Coordinates are cut to whole numbers, which turns a touch at (100, 200)
        // into "down@100,200".
        const char* names[] = {"down", "move", "up"};
        touches.push_back(std::string(names[static_cast<int>(phase)]) + "@" +
                          std::to_string(static_cast<int>(at.x)) + "," +
                          std::to_string(static_cast<int>(at.y)));
    }
    // Just one key is known, which lets a test reach the failure path with any other name.
    bool Key(const std::string& key, std::string& why) override {
        if (key != "F1") {
            why = "unknown key";
            return false;
        }
        journal.push_back("key:" + key);
        return true;
    }
    // The seconds go to the journal and not to time, so time in the background can be told apart
    // from time that was run.
    void Background(double s) override {
        journal.push_back("background:" + std::to_string(static_cast<int>(s)));
    }
    bool Screenshot(const std::filesystem::path& file, std::string&) override {
        journal.push_back("shot:" + file.filename().string());
        return true;
    }
    // Whole seconds only: a time of 3.0 gives {"time":3}. The line break seen in the output is
    // added by the runner, not here.
    std::string Dump() override {
        return R"({"time":)" + std::to_string(static_cast<int>(time)) + "}";
    }
    void Quit() override { ++quits; }

    std::map<std::string, Platform::Vec2> targets{{"Main/mergeLayer.item0", {100, 200}},
                                                  {"Main/mergeLayer.item1", {220, 200}}};
    // Targets that show only while a touch is down (the board's recycle area).
    std::map<std::string, Platform::Vec2> shownWhileTouching{{"Main/recycleArea", {360, 1150}}};
    bool touching = false;
    std::vector<std::string> journal;
    std::vector<std::string> touches;
    double time = 0.0;
    // A counter and not a flag, so that a second quit in one run would show up.
    int quits = 0;
};

struct Run {
    int code;
    std::string out;
    std::string err;
};

// Text that does not parse makes Parse throw out of this function, so scripts passed here must be
// well formed; the bad ones are tested on Parse directly. An empty shots argument stands for a run
// without a screenshot directory.
Run Play(FakeHost& host, const std::string& text,
         const std::string& shots = "/tmp/mewvale-shots-test") {
    std::ostringstream out;
    std::ostringstream err;
    ScenarioRunner runner(host, shots, out, err);
    int code = runner.Run(ScenarioScript::Parse(text));
    return {code, out.str(), err.str()};
}

TEST(ScenarioScriptTest, BadLinesNameTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"wait 1\njump 3\n", 2, "unknown command 'jump'"},
        {"# comment\n\nwait\n", 3, "usage: wait SECONDS"},
        {"wait -1\n", 1, "not a number of seconds"},
        {"wait 1s\n", 1, "not a number of seconds"},
        {"tap mergeLayer.item0\n", 1, "not a target"},
        {"tap Main/\n", 1, "not a target"},
        {"drag Main/a\n", 1, "usage: drag FROM TO"},
        {"screenshot ../escape\n", 1, "not a screenshot name"},
        {"dump now\n", 1, "usage: dump"},
        // Numbers a run could not honour: a wait of 1e300 used to run one frame.
        {"wait nan\n", 1, "not a number of seconds"},
        {"wait 1e300\n", 1, "more than 86400 seconds"},
        {"wait 86400.5\n", 1, "more than 86400 seconds"},
        {"background 1e17\n", 1, "more than 316224000 seconds"},
        {"\xEF\xBB\xBFjump\n", 1, "unknown command 'jump'"},
    };
    for (const auto& c : cases) {
        try {
            ScenarioScript::Parse(c.text);
            // This failure does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ScenarioScript::Error& e) {
            EXPECT_EQ(e.line(), c.line) << c.text;
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

// An editor's byte order mark is no part of the first command.
TEST(ScenarioScriptTest, ByteOrderMarkIsSkippedAndLimitsAreAccepted) {
    // The x escapes take in every hex digit that follows, so the command after the mark must not
    // begin with a letter from a to f; "wait" is fine, "dump" would be swallowed. Both numbers are
    // the exact limits and must still pass.
    auto script = ScenarioScript::Parse("\xEF\xBB\xBFwait 86400\nbackground 316224000\n");
    ASSERT_EQ(script.commands().size(), 2u);
    EXPECT_EQ(script.commands()[0].kind, ScenarioScript::Kind::Wait);
    EXPECT_DOUBLE_EQ(script.commands()[0].seconds, 86400.0);
    EXPECT_DOUBLE_EQ(script.commands()[1].seconds, 316224000.0);
}

TEST(ScenarioScriptTest, CommentsAndBlankLinesAreSkipped) {
    auto script = ScenarioScript::Parse(
        "# start\n  wait 2.5   # settle\n\ndump\ntap Shop/list.#2.btn\t#third row\nquit");
    // The four are wait, dump, tap and quit. The last line has no line break and still counts.
    ASSERT_EQ(script.commands().size(), 4u);
    EXPECT_EQ(script.commands()[0].line, 2);
    EXPECT_DOUBLE_EQ(script.commands()[0].seconds, 2.5);
    // A child number inside a target is no comment.
    EXPECT_EQ(script.commands()[2].args, std::vector<std::string>{"Shop/list.#2.btn"});
    EXPECT_EQ(script.commands()[3].kind, ScenarioScript::Kind::Quit);
}

// Both touches land on the point the host returned for the name.
TEST(ScenarioRunnerTest, TapTouchesDownAndUpAtTheTargetCentre) {
    FakeHost host;
    auto r = Play(host, "tap Main/mergeLayer.item0\n");
    EXPECT_EQ(r.code, ScenarioRunner::kOk);
    EXPECT_EQ(host.touches, (std::vector<std::string>{"down@100,200", "up@100,200"}));
    EXPECT_EQ(host.quits, 1);  // implied at the end
}

TEST(ScenarioRunnerTest, DragMovesInStepsOverAFifthOfASecond) {
    FakeHost host;
    auto r = Play(host, "drag Main/mergeLayer.item0 Main/mergeLayer.item1\n");
    EXPECT_EQ(r.code, ScenarioRunner::kOk);
    // One down, kDragSteps moves and one up. Index 0 is the down, so index kDragSteps is the last
    // move, and it must already be at the drop target before the finger lifts.
    ASSERT_EQ(host.touches.size(), static_cast<size_t>(ScenarioRunner::kDragSteps + 2));
    EXPECT_EQ(host.touches.front(), "down@100,200");
    EXPECT_EQ(host.touches[ScenarioRunner::kDragSteps], "move@220,200");
    EXPECT_EQ(host.touches.back(), "up@220,200");
    // Each touch takes one frame of a sixtieth of a second; ten steps, for example, would give 12
    // / 60 = 0.2 s.
    EXPECT_NEAR(host.time, (ScenarioRunner::kDragSteps + 2) / 60.0, 1e-9);
}

TEST(ScenarioRunnerTest, DragFindsItsDropTargetOnceTheDragHasBegun) {
    FakeHost host;
    // The fake shows this area only while touching is set, so looking up both ends before the Down
    // would fail here.
    auto r = Play(host, "drag Main/mergeLayer.item0 Main/recycleArea\n");
    EXPECT_EQ(r.code, ScenarioRunner::kOk) << r.err;
    EXPECT_EQ(host.touches.back(), "up@360,1150");

    FakeHost missing;
    // The drop target is looked up after the Down but before any move, so the releasing Up comes
    // at the starting point.
    auto bad = Play(missing, "drag Main/mergeLayer.item0 Main/nothing\n");
    EXPECT_EQ(bad.code, ScenarioRunner::kScriptError);
    EXPECT_NE(bad.err.find("Main/nothing"), std::string::npos);
    // The touch is not left down.
    EXPECT_EQ(missing.touches, (std::vector<std::string>{"down@100,200", "up@100,200"}));
}

TEST(ScenarioRunnerTest, MissingTargetStopsTheRunWithItsLine) {
    FakeHost host;
    auto r = Play(host, "wait 1\ntap Main/nothing.here\nwait 5\n");
    EXPECT_EQ(r.code, ScenarioRunner::kScriptError);
    EXPECT_NE(r.err.find("line 2"), std::string::npos);
    EXPECT_NE(r.err.find("Main/nothing.here"), std::string::npos);
    // Exactly the first wait: the failed tap used up no time and the second wait did not run. The
    // host is still told to quit once after the error.
    EXPECT_DOUBLE_EQ(host.time, 1.0);
    EXPECT_EQ(host.quits, 1);
}

TEST(ScenarioRunnerTest, DumpBackgroundKeysShotsAndQuit) {
    FakeHost host;
    auto r =
        Play(host, "wait 3\ndump\nbackground 7200\nkey F1\nscreenshot after\nquit\nwait 100\n");
    EXPECT_EQ(r.code, ScenarioRunner::kOk);
    EXPECT_EQ(r.out, "{\"time\":3}\n");
    // The second "run" shows that time passes between the key press and the picture. Dump and quit
    // leave no entry in this journal.
    EXPECT_EQ(host.journal, (std::vector<std::string>{"run", "background:7200", "key:F1", "run",
                                                      "shot:after.png"}));
    EXPECT_LT(host.time, 4.0);  // nothing after quit
    // A quit in the script takes the place of the implied one and does not add to it.
    EXPECT_EQ(host.quits, 1);

    FakeHost other;
    auto bad = Play(other, "key F13\n");
    EXPECT_EQ(bad.code, ScenarioRunner::kScriptError);
    EXPECT_NE(bad.err.find("unknown key"), std::string::npos);

    FakeHost noShots;
    // The fake would accept any screenshot, so this error has to come from the runner itself.
    EXPECT_EQ(Play(noShots, "screenshot x\n", "").code, ScenarioRunner::kScriptError);
}

}  // namespace
