/*
 * Checks how ResourceFolder judges names and how it finds files under the resource folder. The
 * first test covers the path rules alone, without touching the disk. The others use a fixture that
 * fills a temporary folder and also puts a file just outside it, so that a name leading out of the
 * folder would have something to find.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/assets/ResourceFolder.h"
#include "support/TestWorld.h"

namespace {
using Platform::ResourceFolder;

TEST(ResourceFolderPathTest, OnlyPlainRelativePathsAreSafe) {
    struct Case {
        const char* path;
        bool safe;
        bool fileName;
    };
    // A safe file name is a safe path of one part, so the two answers differ only for
    // "jsonmeta/cat_config". Dots matter only when they make up a whole part: "a.b..c" passes
    // while ".." does not. Empty parts, as in "a//b" or "a/", and backslashes rule a path out.
    const Case cases[] = {
        {"jsonmeta_ept", true, true},
        {"jsonmeta/cat_config", true, false},
        {"a.b..c", true, true},
        {"", false, false},
        {"..", false, false},
        {".", false, false},
        {"../prefs.sqlite3", false, false},
        {"jsonmeta/../../x", false, false},
        {"/etc/passwd", false, false},
        {"a//b", false, false},
        {"a/", false, false},
        {"a\\..\\b", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ResourceFolder::IsSafeRelativePath(c.path), c.safe);
        EXPECT_EQ(ResourceFolder::IsSafeFileName(c.path), c.fileName);
    }
}

class ResourceFolderTest : public Mewvale::Testing::TestWorld {
  protected:
    // The inherited resourceDir_ is set in the constructor, so it is in place before gtest calls
    // SetUp.
    ResourceFolderTest() {
        resourceDir_ = std::filesystem::temp_directory_path() /
                       ("mewvale-res-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(resourceDir_ / "jsonmeta");
        std::ofstream(resourceDir_ / "jsonmeta/a.json") << "json";
        std::ofstream(resourceDir_ / "jsonmeta/a.txt") << "txt";
        std::ofstream(resourceDir_ / "jsonmeta/b.txt") << "b";
        std::ofstream(resourceDir_ / "jsonmeta/exact") << "exact";
        std::ofstream(resourceDir_ / "icon.png") << "png";
        std::ofstream(resourceDir_.parent_path() / "outside.json") << "outside";
    }
    ~ResourceFolderTest() override {
        std::filesystem::remove_all(resourceDir_);
        // This file lies beside the folder, so remove_all above does not reach it.
        std::filesystem::remove(resourceDir_.parent_path() / "outside.json");
    }
};

TEST_F(ResourceFolderTest, FindsAResourceByItsPathOrWithAnExtension) {
    EXPECT_EQ(ResourceFolder::Load("jsonmeta/exact"), "exact");
    EXPECT_EQ(ResourceFolder::Load("jsonmeta/a"), "json");  // .json before .txt
    EXPECT_EQ(ResourceFolder::Load("jsonmeta/b"), "b");
    EXPECT_EQ(ResourceFolder::Load("icon", ".png"), "png");
    // Without an explicit extension ".png" is not tried, so the file that the line before finds is
    // absent here.
    EXPECT_EQ(ResourceFolder::Load("icon"), std::nullopt);
    EXPECT_EQ(ResourceFolder::Load("jsonmeta"), std::nullopt);  // a folder
    EXPECT_EQ(ResourceFolder::Load("jsonmeta/missing"), std::nullopt);
    EXPECT_EQ(ResourceFolder::PacksDir(), resourceDir_ / "packs");
}

TEST_F(ResourceFolderTest, NamesThatLeaveTheFolderReadNothing) {
    // The names leave out ".json" because Load adds it itself: "../outside" would otherwise land
    // on the existing outside.json.
    for (const std::string& name :
         std::vector<std::string>{"../outside", "jsonmeta/../../outside",
                                  (resourceDir_.parent_path() / "outside").string()}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ResourceFolder::Load(name), std::nullopt);
    }
}

}  // namespace
