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

#include "framework/SAssetsManager.h"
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
        root_ = fs::temp_directory_path() /
                ("mewvale-packer-tool-" + std::to_string(std::random_device{}()));
        resourceDir_ = root_ / "resources";
        fs::create_directories(resourceDir_);
        Write(root_ / "config/cat_config.json", R"({"cats":50})");
        Write(root_ / "config/.keep", "");
        Write(root_ / "Main/Main_fui.bytes", "main package");
    }
    ~PackerToolTest() override { fs::remove_all(root_); }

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
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) return -1;
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path root_;
};

TEST_F(PackerToolTest, PacksTheGameLoadsThroughItsAssetManager) {
    ASSERT_EQ(RunPacker({"jsonmeta_ept=" + (root_ / "config").string(),
                         "Main_uipak_bundle=" + (root_ / "Main").string()}),
              0);
    EXPECT_EQ(Read(resourceDir_ / "AssetBuildResult.json"),
              "{\"allAssetBundleNames\":[\"jsonmeta_ept\",\"Main_uipak_bundle\"]}\n");
    // Encrypted by its name: the config text is not readable in the file.
    EXPECT_EQ(Read(resourceDir_ / "packs/jsonmeta_ept").find("cats"), std::string::npos);

    Restart();
    auto& assets = SAssetsManager::instance();
    EXPECT_EQ(std::string(assets.LoadJsonMetaAsset("cat_config")->text()), R"({"cats":50})");
    EXPECT_TRUE(assets.isBundleLoaded("jsonmeta_ept"));
    auto main = assets.LoadUIAsset("ui/Main_fui", ".bytes", AssetType::Binary);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(std::string(main->text()), "main package");
}

TEST_F(PackerToolTest, BadArgumentsFailAndKeepThePreviousList) {
    ASSERT_EQ(RunPacker({"jsonmeta_ept=" + (root_ / "config").string()}), 0);
    const std::string list = Read(resourceDir_ / "AssetBuildResult.json");
    for (const std::string& bad : std::vector<std::string>{
             "jsonmeta_ept", "jsonmeta_ept=", "../escape_ept=" + (root_ / "config").string(),
             "jsonmeta_ept=" + (root_ / "no-such-folder").string()}) {
        SCOPED_TRACE(bad);
        EXPECT_NE(RunPacker({bad}), 0);
        EXPECT_EQ(Read(resourceDir_ / "AssetBuildResult.json"), list);
    }
    EXPECT_NE(RunPacker({"a=" + (root_ / "config").string(), "a=" + (root_ / "Main").string()}), 0);
    EXPECT_FALSE(fs::exists(resourceDir_ / "escape_ept"));
}

}  // namespace
