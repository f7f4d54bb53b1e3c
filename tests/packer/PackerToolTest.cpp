/*
 * Runs the packer as a child process over a temporary folder and reads its output back through the
 * game's own loaders. The fixture lays out the source folders; the tests pass name=folder pairs or
 * a folder of UI packages, then check the exit code and the files written. Packs are written after
 * the world is set up, so a test calls Restart before it loads from them. Refused input must fail
 * without replacing the build list or leaving a pack behind.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/PackedUiFiles.h"
#include "framework/SAssetsManager.h"
#include "platform/toolkit/PackageError.h"
#include "platform/toolkit/UIPackage.h"
#include "support/TestWorld.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using Master::AssetType;
using Master::SAssetsManager;

// The packer as the release build runs it, over a resource folder of the test's own.
class PackerToolTest : public Mewvale::Testing::TestWorld {
  protected:
    PackerToolTest() {
        // The random suffix keeps runs at the same time out of each other's folders.
        root_ = fs::temp_directory_path() /
                ("mewvale-packer-tool-" + std::to_string(std::random_device{}()));
        // Inherited from the base fixture. GoogleTest constructs the fixture before it calls
        // SetUp, so the path is in place by then.
        resourceDir_ = root_ / "resources";
        fs::create_directories(resourceDir_);
        Write(root_ / "config/cat_config.json", R"({"cats":50})");
        // An empty dot file beside the config; packing the folder must still succeed.
        Write(root_ / "config/.keep", "");
        Write(root_ / "Main/Main_fui.bytes", "main package");
    }
    ~PackerToolTest() override { fs::remove_all(root_); }

    // Creates the parent folders as needed and replaces an existing file. Binary mode keeps the
    // bytes exactly as given.
    static void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Exit code of the packer run with `args` after "--out <resources>".
    int RunPacker(std::vector<std::string> args) {
        std::string exe = MEWVALE_PACKER;
        args.insert(args.begin(), {exe, "--out", resourceDir_.string()});
        // These pointers lead into the strings of args, so args must not change from here until
        // the child is started. posix_spawn needs the closing null.
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Only standard output is dropped; what the packer writes to standard error still shows in
        // the test log.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) return -1;
        int status = 0;
        waitpid(pid, &status, 0);
        // WEXITSTATUS has a meaning only after a normal exit, so a packer ended by a signal gives
        // -1, like one that could not be started.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path root_;
};

TEST_F(PackerToolTest, PacksTheGameLoadsThroughItsAssetManager) {
    ASSERT_EQ(RunPacker({"jsonmeta_ept=" + (root_ / "config").string(),
                         "Main_uipak_bundle=" + (root_ / "Main").string()}),
              0);
    // The list names the bundles in the order of the arguments.
    EXPECT_EQ(Read(resourceDir_ / "AssetBuildResult.json"),
              "{\"allAssetBundleNames\":[\"jsonmeta_ept\",\"Main_uipak_bundle\"]}\n");
    // Encrypted by its name: the config text is not readable in the file.
    EXPECT_EQ(Read(resourceDir_ / "packs/jsonmeta_ept").find("cats"), std::string::npos);

    Restart();
    auto& assets = SAssetsManager::instance();
    EXPECT_EQ(std::string(assets.LoadJsonMetaAsset("cat_config")->text()), R"({"cats":50})");
    // Loading the JSON asset has loaded the bundle that holds it.
    EXPECT_TRUE(assets.isBundleLoaded("jsonmeta_ept"));
    // The path says ui/, though the source folder was Main: the asset is served from
    // Main_uipak_bundle.
    auto main = assets.LoadUIAsset("ui/Main_fui", ".bytes", AssetType::Binary);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(std::string(main->text()), "main package");
}

TEST_F(PackerToolTest, BadArgumentsFailAndKeepThePreviousList) {
    // One good run first, so that there is a list the failing runs could damage.
    ASSERT_EQ(RunPacker({"jsonmeta_ept=" + (root_ / "config").string()}), 0);
    const std::string list = Read(resourceDir_ / "AssetBuildResult.json");
    // In turn: no '=', no folder after it, a name that climbs out of the packs folder, and a
    // folder that does not exist.
    for (const std::string& bad : std::vector<std::string>{
             "jsonmeta_ept", "jsonmeta_ept=", "../escape_ept=" + (root_ / "config").string(),
             "jsonmeta_ept=" + (root_ / "no-such-folder").string()}) {
        SCOPED_TRACE(bad);
        EXPECT_NE(RunPacker({bad}), 0);
        EXPECT_EQ(Read(resourceDir_ / "AssetBuildResult.json"), list);
    }
    // Both folders are valid here, so the repeated name is what must be refused.
    EXPECT_NE(RunPacker({"a=" + (root_ / "config").string(), "a=" + (root_ / "Main").string()}), 0);
    // Seen from packs/, the name ../escape_ept would land directly in the resource folder.
    EXPECT_FALSE(fs::exists(resourceDir_ / "escape_ept"));
}

// The release build packs every UI package with the pictures and sounds it names; the game
// then reads them through the asset manager, under package names with '_' in them too.
TEST_F(PackerToolTest, UiPackagesShipWithTheirFilesAndRefuseTampering) {
    // Covers an image, a sound and a movie clip whose frames come in both forms, a plain path and
    // an object with a delay. The paths count from the resource folder, not from ui/, as the files
    // written below show.
    const std::string description =
        R"({"name":"fs_real","items":[{"type":"image","name":"p","file":"art/prize_1.png",)"
        R"("width":4,"height":4},{"type":"sound","name":"s","file":"sound/win.wav"},)"
        R"({"type":"movieclip","name":"m","width":4,"height":4,)"
        R"("frames":["art/burst_1.png",{"file":"art/burst_2.png","delay":0.1}]}]})";
    Write(resourceDir_ / "ui/fs_real.json", description);
    Write(resourceDir_ / "art/prize_1.png", "prize picture");
    Write(resourceDir_ / "sound/win.wav", "win sound");
    Write(resourceDir_ / "art/burst_1.png", "first frame");
    Write(resourceDir_ / "art/burst_2.png", "second frame");
    ASSERT_EQ(RunPacker({"--ui-packages", (resourceDir_ / "ui").string()}), 0);
    EXPECT_EQ(Read(resourceDir_ / "AssetBuildResult.json"),
              "{\"allAssetBundleNames\":[\"fs_real_ept_uipak_bundle\"]}\n");
    EXPECT_EQ(Read(resourceDir_ / "packs/fs_real_ept_uipak_bundle").find("prize"),
              std::string::npos);
    // The staging folder must be gone after a good run.
    EXPECT_FALSE(fs::exists(resourceDir_ / ".ui-pack-stage"));

    Restart();
    {
        // The scope ends this reader before the pack is changed and the world restarted.
        App::PackedUiFiles files;
        EXPECT_EQ(files.Description("fs_real"), description);
        EXPECT_EQ(files.File("fs_real", "art/prize_1.png"), "prize picture");
        EXPECT_EQ(files.File("fs_real", "sound/win.wav"), "win sound");
        // A movie clip's frames, named alone or with their delay.
        EXPECT_EQ(files.File("fs_real", "art/burst_1.png"), "first frame");
        EXPECT_EQ(files.File("fs_real", "art/burst_2.png"), "second frame");
        // A package that was not packed is an empty result, but a file that a packed package does
        // not have is an error.
        EXPECT_EQ(files.Description("common"), std::nullopt);
        EXPECT_THROW(files.File("fs_real", "art/prize_2.png"), Toolkit::PackageError);
        EXPECT_EQ(Toolkit::UIPackage::AddPackage("fs_real").name(), "fs_real");
        Toolkit::UIPackage::RemoveAllPackages();
    }

    // One changed byte: the pack is refused by name, never read as loose files.
    std::string pack = Read(resourceDir_ / "packs/fs_real_ept_uipak_bundle");
    // Flips one bit in the middle and keeps the length, so a size check alone would not notice it.
    pack[pack.size() / 2] ^= 1;
    Write(resourceDir_ / "packs/fs_real_ept_uipak_bundle", pack);
    Restart();
    App::PackedUiFiles files;
    // ui/fs_real.json still lies in the resource folder, so a silent fall back to it would
    // succeed; the exception proves that it was not taken.
    try {
        files.Description("fs_real");
        ADD_FAILURE() << "a tampered pack was read";
    } catch (const Toolkit::PackageError& e) {
        EXPECT_NE(std::string(e.what()).find("fs_real_ept_uipak_bundle"), std::string::npos)
            << e.what();
    }
}

TEST_F(PackerToolTest, UiPackagesReferringOutsideTheResourcesAreNotPacked) {
    // The last path exists on Unix systems, so it must be refused for where it is, not for being
    // absent.
    for (const std::string file : {"art/missing.png", "../escape.png", "/etc/passwd"}) {
        SCOPED_TRACE(file);
        Write(resourceDir_ / "ui/bad.json", R"({"name":"bad","items":[{"type":"image","name":"p",)"
                                            R"("file":")" +
                                                file + R"(","width":4,"height":4}]})");
        EXPECT_NE(RunPacker({"--ui-packages", (resourceDir_ / "ui").string()}), 0);
        EXPECT_FALSE(fs::exists(resourceDir_ / "packs/bad_ept_uipak_bundle"));
    }
}

}  // namespace
