#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/RecordingUrlOpener.h"
#include "scenarios/ScenarioTest.h"
#include "sdk/imp/DesktopLinks.h"

namespace Mewvale::Scenarios {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// A played game's start up to the open settings.
constexpr const char* kOpenSettings =
    "wait 5\n"
    "tap Main/topGroup.settingBtn\n"
    "wait 0.6\n";

// The links a run asked to open, in order (headless, the game records them in its log).
std::vector<std::string> OpenedLinks(const GameLaunch::Result& run) {
    std::vector<std::string> links;
    const std::string prefix = Platform::RecordingUrlOpener::kLogPrefix;
    size_t at = 0;
    while ((at = run.err.find(prefix, at)) != std::string::npos) {
        at += prefix.size();
        links.push_back(run.err.substr(at, run.err.find('\n', at) - at));
    }
    return links;
}

// The file of a file:// link of the game's pages (their folder has no encoded characters).
fs::path PageFile(const std::string& link) {
    const std::string scheme = "file://";
    return link.rfind(scheme, 0) == 0 ? fs::path(link.substr(scheme.size())) : fs::path();
}

class SettingScenarioTest : public ScenarioTest {
  protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        SeedPlayedGame({});
    }
};

// The display choices (reduced motion, scientific notation) are written when tapped and come
// back with the next start, where the same taps undo them.
TEST_F(SettingScenarioTest, TheDisplayChoicesAreKeptOverARelaunch) {
    const std::string taps =
        "tap SettingDialog/motionLabel.switchBtn\nwait 0.3\n"
        "tap SettingDialog/notationLabel.notationBtn\nwait 0.3\ndump\n";
    auto first = Launch(std::string(kOpenSettings) + taps);
    ASSERT_EQ(first.exitCode, 0) << Describe(first);
    ASSERT_EQ(first.dumps.size(), 1u) << Describe(first);
    EXPECT_EQ(Pref(first.dumps[0], "S_PREF_REDUCE_MOTION"), 1);
    EXPECT_EQ(Pref(first.dumps[0], "S_PREF_NUMBER_NOTATION"), 1);

    auto second =
        Launch(std::string(kOpenSettings) + "dump\n" + taps, TimeOf(first.dumps.back()) + 60);
    ASSERT_EQ(second.exitCode, 0) << Describe(second);
    ASSERT_EQ(second.dumps.size(), 2u) << Describe(second);
    EXPECT_EQ(Pref(second.dumps[0], "S_PREF_REDUCE_MOTION"), 1);
    EXPECT_EQ(Pref(second.dumps[1], "S_PREF_REDUCE_MOTION"), 0);
    EXPECT_EQ(Pref(second.dumps[1], "S_PREF_NUMBER_NOTATION"), 0);
}

// Each switch is written when tapped and read back at the next start: the same taps after a
// relaunch turn them all on again.
TEST_F(SettingScenarioTest, EachSwitchIsKeptOverARelaunch) {
    const char* switches[] = {"bgMusicLabel", "soundLabel", "shockLabel"};
    const char* keys[] = {"S_PREF_MUSIC_OPEN", "S_PREF_SOUND_OPEN", "S_PREF_VIBRATION_OPEN"};
    std::string taps;
    for (const char* row : switches)
        taps += std::string("tap SettingDialog/") + row + ".switchBtn\nwait 0.3\ndump\n";

    auto first = Launch(std::string(kOpenSettings) + taps);
    ASSERT_EQ(first.exitCode, 0) << Describe(first);
    ASSERT_EQ(first.dumps.size(), 3u) << Describe(first);
    for (int tapped = 0; tapped < 3; ++tapped) {
        for (int k = 0; k < 3; ++k) {
            const json value = Pref(first.dumps[tapped], keys[k]);
            if (k <= tapped) {
                EXPECT_EQ(value, 0) << keys[k] << " after tap " << tapped;
            } else {
                EXPECT_NE(value, 0) << keys[k] << " after tap " << tapped;
            }
        }
    }

    auto second =
        Launch(std::string(kOpenSettings) + "dump\n" + taps, TimeOf(first.dumps.back()) + 60);
    ASSERT_EQ(second.exitCode, 0) << Describe(second);
    ASSERT_EQ(second.dumps.size(), 4u) << Describe(second);
    for (const char* key : keys) {
        EXPECT_EQ(Pref(second.dumps[0], key), 0) << key;
        EXPECT_EQ(Pref(second.dumps.back(), key), 1) << key;
    }
}

// A language picked in the settings rewrites the open main screen in the same moment, is
// stored, and is the game's language at the next start: its pages open in it.
TEST_F(SettingScenarioTest, APickedLanguageShowsAtOnceAndIsKept) {
    launchArgs_ = {"--verbose"};
    auto first = Launch(std::string(kOpenSettings) +
                        "tap SettingDialog/languageLabel.languageBtn\n"
                        "wait 0.3\n"
                        "tap SettingDialog/languageLabel.languageBtn.list.lang_de\n"
                        "wait 0.3\n"
                        "dump\n"
                        "tap SettingDialog/languageLabel.languageBtn\n"
                        "tap SettingDialog/privacyBtn\n");
    ASSERT_EQ(first.exitCode, 0) << Describe(first);
    ASSERT_EQ(first.dumps.size(), 1u) << Describe(first);
    EXPECT_EQ(Pref(first.dumps[0], "Tabby_languageKey"), "de");
    const size_t change = first.err.find("GameLanguage change --> de");
    ASSERT_NE(change, std::string::npos) << first.err;
    // The main screen's buy button was rewritten right after the change.
    EXPECT_NE(first.err.find("RefreshText->buyText", change), std::string::npos);
    const auto links = OpenedLinks(first);
    ASSERT_EQ(links.size(), 1u) << first.err;
    EXPECT_EQ(PageFile(links[0]).filename(), "privacy_de.html");

    auto second = Launch(std::string(kOpenSettings) + "tap SettingDialog/termsBtn\ndump\n",
                         TimeOf(first.dumps[0]) + 60);
    ASSERT_EQ(second.exitCode, 0) << Describe(second);
    ASSERT_EQ(second.dumps.size(), 1u) << Describe(second);
    EXPECT_EQ(Pref(second.dumps[0], "Tabby_languageKey"), "de");
    EXPECT_EQ(second.err.find("GameLanguage First Set"), std::string::npos);
    const auto later = OpenedLinks(second);
    ASSERT_EQ(later.size(), 1u) << second.err;
    EXPECT_EQ(PageFile(later[0]).filename(), "terms_de.html");
}

// The language button drops the list and folds it again: a folded list takes no tap.
TEST_F(SettingScenarioTest, TheLanguageListOpensAndCloses) {
    auto run = Launch(std::string(kOpenSettings) +
                      "tap SettingDialog/languageLabel.languageBtn\n"
                      "tap SettingDialog/languageLabel.languageBtn.list.lang_fr\n"
                      "tap SettingDialog/languageLabel.languageBtn\n"
                      "dump\n"
                      "tap SettingDialog/languageLabel.languageBtn.list.lang_es\n");
    EXPECT_EQ(run.exitCode, 2) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 1u) << Describe(run);
    EXPECT_EQ(Pref(run.dumps[0], "Tabby_languageKey"), "fr");
    EXPECT_NE(run.err.find("not shown"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("lang_es"), std::string::npos) << run.err;
}

// The way to the test tools is there for testers only: it leaves the settings for them.
TEST_F(SettingScenarioTest, TheTestButtonIsThereInTestModeOnly) {
    auto player = Launch(std::string(kOpenSettings) + "dump\ntap SettingDialog/testBtn\n");
    EXPECT_EQ(player.exitCode, 2) << Describe(player);
    ASSERT_EQ(player.dumps.size(), 1u) << Describe(player);
    EXPECT_TRUE(DialogOpen(player.dumps[0], "SettingDialog"));
    EXPECT_NE(player.err.find("not shown"), std::string::npos) << player.err;

    launchArgs_ = {"--test-mode"};
    auto tester = Launch(std::string(kOpenSettings) + "tap SettingDialog/testBtn\nwait 0.5\ndump\n",
                         TimeOf(player.dumps[0]) + 60);
    ASSERT_EQ(tester.exitCode, 0) << Describe(tester);
    ASSERT_EQ(tester.dumps.size(), 1u) << Describe(tester);
    EXPECT_FALSE(DialogOpen(tester.dumps[0], "SettingDialog")) << tester.dumps[0]["dialogs"];
    EXPECT_TRUE(DialogOpen(tester.dumps[0], "TestModeDialog")) << tester.dumps[0]["dialogs"];
}

// A new player reads the pages from the loading screen, in the game's first language, then
// picks French in the settings: from then on the settings' links open the French pages shipped
// with the game, and the contact link a mail to the support address.
TEST_F(SettingScenarioTest, TheLinksOpenTheLocalPagesOfThePlayersLanguage) {
    NewPlayer();
    launchArgs_ = {"--verbose"};
    auto run = Launch(
        "wait 0.5\n"
        "tap Loading/mTextBtnNode.policyBtn\n"
        "tap Loading/mTextBtnNode.termsBtn\n"
        "wait 7\n"
        "tap Main/topGroup.settingBtn\n"
        "wait 0.6\n"
        "tap SettingDialog/languageLabel.languageBtn\n"
        "tap SettingDialog/languageLabel.languageBtn.list.lang_fr\n"
        "tap SettingDialog/languageLabel.languageBtn\n"
        "tap SettingDialog/privacyBtn\n"
        "tap SettingDialog/termsBtn\n"
        "tap SettingDialog/contactBtn\n"
        "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 1u) << Describe(run);
    EXPECT_EQ(Pref(run.dumps[0], "Tabby_languageKey"), "fr");
    const auto links = OpenedLinks(run);
    ASSERT_EQ(links.size(), 5u) << run.err;
    const char* pages[] = {"privacy_en.html", "terms_en.html", "privacy_fr.html", "terms_fr.html"};
    for (int i = 0; i < 4; ++i) {
        const fs::path file = PageFile(links[i]);
        EXPECT_EQ(file.filename(), pages[i]) << links[i];
        EXPECT_EQ(file.parent_path().filename(), "pages") << links[i];
        EXPECT_TRUE(fs::is_regular_file(file)) << links[i];
    }
    EXPECT_EQ(links[4], Sdk::imp::DesktopLinks::MailUrl(Sdk::imp::DesktopLinks::ContactEmail()));
}

}  // namespace
}  // namespace Mewvale::Scenarios
