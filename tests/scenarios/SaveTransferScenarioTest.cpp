/*
 * Runs the real game binary to check that a save can be moved between players as a text code,
 * either through command-line arguments or through a file left in the data folder. Each test seeds
 * a rich player, exports the code into the work folder, switches to a new player with different
 * gold, and offers a bad code before the good one. Gold read back from a dump tells whose save is
 * loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "economy/BigInt.h"
#include "economy/RewardPresenter.h"
#include "features/transfer/SaveTransfer.h"
#include "scenarios/ScenarioTest.h"
#include "shell/Player.h"

namespace Mewvale::Scenarios {
namespace {
namespace fs = std::filesystem;
using Presenter::SaveTransfer;

// Twenty digits, above the unsigned 64-bit maximum of about 1.8e19, so the amount is parsed as a
// BigInt and compared as text.
constexpr const char* kRichGold = "98765432109876543210";

class SaveTransferScenarioTest : public ScenarioTest {
  protected:
    // The game binary with `args` over the current data folder, no script.
    GameLaunch::Result Command(std::vector<std::string> args) {
        GameLaunch::Options options;
        options.dataDir = dataDir_;
        options.workDir = workDir_;
        options.clock = kClock;
        options.extraArgs = std::move(args);
        return GameLaunch::Run(options);
    }
    // Costs a full launch, which also picks up a staged code. The dump comes with no wait, before
    // the main screen adds its entry gift, so repeated calls agree. Without a dump it returns an
    // empty string after recording the failure.
    std::string GoldNow() {
        auto run = Launch("dump\n");
        EXPECT_EQ(run.exitCode, 0) << Describe(run);
        if (run.dumps.empty()) return {};
        return GameRecord(run.dumps[0])["gold"].get<std::string>();
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static size_t Backups(const fs::path& dir) {
        size_t n = 0;
        for (const auto& entry : fs::directory_iterator(dir))
            n += entry.path().filename().string().rfind("prefs.sqlite3.backup-", 0) == 0;
        // rfind with position 0 matches only at the start of the name, so each file adds 0 or 1.
        return n;
    }
};

// A save carried from one data folder to another on the command line, and refused codes
// changing nothing.
TEST_F(SaveTransferScenarioTest, TheCommandLineCarriesASaveToAnotherFolder) {
    SeedPlayedGame([] { Player::reward().gold(BigInt::Parse(kRichGold)); });
    const fs::path code = workDir_ / "code.txt";
    auto exported = Command({"--export-save", code.string()});
    ASSERT_EQ(exported.exitCode, 0) << Describe(exported);
    ASSERT_TRUE(std::holds_alternative<SaveTransfer::Save>(SaveTransfer::Decode(Read(code))));

    NewPlayer();
    SeedPlayedGame({});
    const std::string own = GoldNow();
    // If both players had the same gold, the checks below could not tell an import from a refusal.
    ASSERT_NE(own, kRichGold);
    const fs::path damaged = workDir_ / "damaged.txt";
    // The temporary stream closes at the end of the statement, so the shortened code is on disk
    // before the game reads it.
    std::ofstream(damaged) << Read(code).substr(0, 200);
    auto refused = Command({"--import-save", damaged.string()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("not imported"), std::string::npos) << refused.err;
    EXPECT_EQ(GoldNow(), own);

    // Counted after the launches above, because a day's first start writes a backup too; the one
    // extra file is then the import's own.
    const size_t backupsBefore = Backups(dataDir_);
    auto imported = Command({"--import-save", code.string()});
    ASSERT_EQ(imported.exitCode, 0) << Describe(imported);
    EXPECT_NE(imported.out.find("backed up in"), std::string::npos) << imported.out;
    EXPECT_EQ(Backups(dataDir_), backupsBefore + 1);
    EXPECT_EQ(GoldNow(), kRichGold);
}

// A code chosen in the game waits in the data folder and loads at the next start; one that
// no longer reads is kept aside and the save stays.
TEST_F(SaveTransferScenarioTest, AStagedCodeLoadsAtTheNextStart) {
    SeedPlayedGame([] { Player::reward().gold(BigInt::Parse(kRichGold)); });
    const fs::path code = workDir_ / "code.txt";
    ASSERT_EQ(Command({"--export-save", code.string()}).exitCode, 0);

    NewPlayer();
    SeedPlayedGame({});
    const std::string own = GoldNow();
    std::ofstream(dataDir_ / SaveTransfer::kStagedFile) << "MEWVALE1.broken.00000000";
    // This launch is the start that meets the broken code, so it must run before the check for the
    // renamed file.
    EXPECT_EQ(GoldNow(), own);
    EXPECT_TRUE(fs::exists(dataDir_ / (std::string(SaveTransfer::kStagedFile) + ".refused")));

    std::ofstream(dataDir_ / SaveTransfer::kStagedFile) << Read(code);
    auto run = Launch("dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    EXPECT_NE(run.err.find("loaded the save code"), std::string::npos) << run.err;
    EXPECT_EQ(GameRecord(run.dumps.at(0))["gold"], kRichGold);
    // The staged file is gone once loaded, so a later start does not load the same code over newer
    // progress.
    EXPECT_FALSE(fs::exists(dataDir_ / SaveTransfer::kStagedFile));
}

}  // namespace
}  // namespace Mewvale::Scenarios
