/*
 * Packs a small temporary folder with PackBuilder and opens the result through AssetPack, so that
 * writer and reader are checked against each other, with and without a key. The fixture makes a
 * fresh folder with visible and hidden files for each test and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "platform/assets/AssetError.h"
#include "platform/assets/AssetPack.h"
#include "platform/assets/PackBuilder.h"

namespace {
namespace fs = std::filesystem;
using Platform::AssetPack;
using Platform::PackBuilder;

constexpr std::string_view kKey = "build-key-123456";

class PackBuilderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        // The random suffix keeps test runs going on at the same time out of each other's folder.
        dir_ = fs::temp_directory_path() / ("mewvale-packer-" + std::to_string(rd()));
        Write("cat_config.json", "{\"a\":1}");
        Write("ui/Main_fui.bytes", "package");
        Write(".keep", "");
        // The file's own name has no leading dot, so it stays out of the pack only if hidden
        // folders are skipped whole.
        Write(".git/config", "hidden folder");
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((dir_ / rel).parent_path());
        std::ofstream(dir_ / rel, std::ios::binary) << text;
    }

    fs::path dir_;
};

TEST_F(PackBuilderTest, PacksEveryVisibleFileByItsRelativePath) {
    for (bool encrypted : {false, true}) {
        SCOPED_TRACE(encrypted);
        auto key = encrypted ? std::optional(kKey) : std::nullopt;
        auto pack = AssetPack::OpenBytes(PackBuilder::Build(dir_, key), "p", key);
        EXPECT_EQ(pack->AssetNames(),
                  (std::vector<std::string>{"cat_config.json", "ui/Main_fui.bytes"}));
        EXPECT_EQ(pack->Read("ui/Main_fui.bytes"), "package");
    }
    // The same folder gives the same archive, so unchanged resources give unchanged packs.
    EXPECT_EQ(PackBuilder::ZipFolder(dir_), PackBuilder::ZipFolder(dir_));
}

TEST_F(PackBuilderTest, EncryptedPackNeedsItsKey) {
    std::string sealed = PackBuilder::Build(dir_, kKey);
    // A plain ZIP shows its entry names in clear text, so this checks that names are hidden along
    // with the contents.
    EXPECT_EQ(sealed.find("cat_config"), std::string::npos);
    EXPECT_THROW(AssetPack::OpenBytes(sealed, "p", "another-key-0000"), Platform::AssetError);
}

TEST_F(PackBuilderTest, MissingFolderIsAnError) {
    EXPECT_THROW(PackBuilder::ZipFolder(dir_ / "nope"), std::runtime_error);
}

}  // namespace
