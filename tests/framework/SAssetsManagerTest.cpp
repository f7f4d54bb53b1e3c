/*
 * Checks where the asset manager finds configurations and UI files: in packs named by
 * AssetBuildResult.json or among the built-in resources. A test writes resources, packs and the
 * list into a temporary folder, then asks the manager, which reads the list once per run, so a
 * changed list needs Restart. What comes from a pack is cached under several names, while built-in
 * files are read again at each request. A listed pack that can't be used gives null and a logged
 * error that names it, and SJsonMeta turns that into a ConfigError.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "framework/SAssetsManager.h"
#include "framework/SJsonMeta.h"
#include "platform/assets/AssetPack.h"
#include "platform/assets/PackCipher.h"
#include "platform/assets/PackKey.h"
#include "platform/assets/ZipWriter.h"
#include "support/TestWorld.h"

namespace {
namespace fs = std::filesystem;
using Master::AssetType;
using Master::SAssetsManager;
using Platform::Log;

using Files = std::map<std::string, std::string>;

class SAssetsManagerTest : public Mewvale::Testing::TestWorld {
  protected:
    // Runs before SetUp, so the world built there already starts with this folder. The random part
    // of the name keeps test processes running side by side out of each other's files.
    SAssetsManagerTest() {
        resourceDir_ = fs::temp_directory_path() /
                       ("mewvale-assets-" + std::to_string(std::random_device{}()));
        fs::create_directories(resourceDir_ / "packs");
    }
    ~SAssetsManagerTest() override { fs::remove_all(resourceDir_); }

    void WriteResource(const fs::path& rel, const std::string& bytes) {
        fs::create_directories((resourceDir_ / rel).parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the manager reads them. Binary mode keeps packs unchanged on platforms that translate
        // line ends.
        std::ofstream(resourceDir_ / rel, std::ios::binary) << bytes;
    }
    // A pack in the packs folder, sealed with the build's key when its name says encrypted.
    void WritePack(const std::string& name, const Files& files,
                   std::optional<std::string_view> key = std::nullopt) {
        Platform::ZipWriter zip;
        for (const auto& [file, data] : files)
            zip.Add(file, data);
        std::string bytes = zip.Finish();
        // A key given by the caller wins, which lets a test seal a pack with the wrong one.
        // Without it "jsonmeta_ept" gets the build's key and "jsonmeta" stays a plain archive.
        if (!key && SAssetsManager::BundleTag(name) == 1) key = Platform::PackKey::Value();
        if (key) bytes = Platform::PackCipher::Seal(bytes, *key);
        WriteResource(fs::path("packs") / name, bytes);
    }
    // For the names a and b this writes {"allAssetBundleNames":["a","b"]}. Names go in unescaped,
    // so they must not hold quotes or backslashes.
    void WriteList(const std::vector<std::string>& names) {
        std::string json = "{\"allAssetBundleNames\":[";
        for (size_t i = 0; i < names.size(); ++i)
            json += (i ? ",\"" : "\"") + names[i] + "\"";
        WriteResource("AssetBuildResult.json", json + "]}");
    }
    std::string PackPath(const std::string& name) const {
        return (resourceDir_ / "packs" / name).string();
    }

    // Asks for the instance at each use, as Restart begins with a fresh manager and a kept
    // reference would point to the old one.
    static SAssetsManager& assets() { return SAssetsManager::instance(); }
    // Gives a missing asset a text of its own, so it can't be taken for an empty one.
    static std::string Text(const Master::AssetRef& asset) {
        return asset ? std::string(asset->text()) : "<none>";
    }
    // Looks at error lines alone, unlike HasLogLine, and is content with a part of the line.
    bool HasError(const std::string& text) const {
        for (const auto& line : LogLines(Log::Level::Error)) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(SAssetsManagerTest, NamesSayWhetherAPackIsEncryptedAndWhetherItHoldsTheConfigs) {
    struct Case {
        const char* name;
        int tag;
        const char* jsonMetaName;  // "" when not the configuration pack
    };
    // "_ept" marks encryption at the end of a name or before a bundle ending, but not before
    // "_v2", nor as the bare name "ept". For the configuration pack it is cut out of the reported
    // name in each case: "jmeta_ept_v2" has tag 0 and still becomes "jmeta_v2".
    const Case cases[] = {
        {"jsonmeta_ept", 1, "jsonmeta"},
        {"jsonmeta", 0, "jsonmeta"},
        {"jmeta_ept", 1, "jmeta"},
        {"jmeta_ept_v2", 0, "jmeta_v2"},
        {"game_jsonmeta", 0, "game_jsonmeta"},
        {"Main_ept_uipak_bundle", 1, ""},
        {"Main_uipak_bundle", 0, ""},
        {"sounds_ept_bundle", 1, ""},
        {"sounds_bundle", 0, ""},
        {"ept", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SAssetsManager::BundleTag(c.name), c.tag);
        // No pack is written, so the names in the list decide everything checked here.
        WriteList({c.name});
        Restart();
        assets().LoadStreamingAssets();
        EXPECT_EQ(assets().jsonMetaBundleName(), c.jsonMetaName);
        EXPECT_EQ(assets().assetBundleNameList(), std::vector<std::string>{c.name});
    }
}

TEST_F(SAssetsManagerTest, WithoutPacksConfigsComeFromTheBuiltInResourcesEachTime) {
    WriteResource("jsonmeta/cat_config.json", "v1");
    EXPECT_EQ(Text(assets().LoadJsonMetaAsset("cat_config")), "v1");
    WriteResource("jsonmeta/cat_config.json", "v2");
    EXPECT_EQ(Text(assets().LoadJsonMetaAsset("cat_config")), "v2");
    // Nothing is cached without a pack, which is why the second request above saw "v2".
    EXPECT_EQ(assets().CachedAsset("jsonmeta/cat_config"), nullptr);
    EXPECT_EQ(Master::SJsonMeta::LoadText("cat_config"), "v2");

    // The manager answers a missing configuration with null; SJsonMeta turns the same case into an
    // exception that carries the full path.
    EXPECT_EQ(assets().LoadJsonMetaAsset("task_config"), nullptr);
    try {
        Master::SJsonMeta::LoadText("task_config");
        FAIL() << "loaded a missing config";
    } catch (const Master::ConfigError& e) {
        EXPECT_EQ(e.file(), "jsonmeta/task_config.json");
        EXPECT_NE(e.detail().find("missing"), std::string::npos);
        EXPECT_NE(e.detail().find((resourceDir_ / "jsonmeta" / "task_config.json").string()),
                  std::string::npos);
    }
}

TEST_F(SAssetsManagerTest, ConfigPackServesConfigsOnceAndCachesThem) {
    struct Case {
        std::vector<std::string> listed;
        std::string servedBy;
    };
    const Case cases[] = {
        {{"jsonmeta"}, "jsonmeta"},
        {{"jsonmeta_ept"}, "jsonmeta_ept"},
        {{"ui_uipak_bundle", "jmeta_ept"}, "jmeta_ept"},
        // Both listed: the encrypted one wins.
        {{"jsonmeta", "jsonmeta_ept"}, "jsonmeta_ept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.servedBy);
        // Packs of the previous case would still lie in the folder, so it is emptied. Only then
        // are the built-in copy and this case's packs written.
        fs::remove_all(resourceDir_);
        WriteResource("jsonmeta/cat_config.json", "built-in");
        // Each pack holds the same file with its own name as the text, so the text read shows
        // which pack was used, even when the UI pack is listed first.
        for (const auto& name : c.listed)
            WritePack(name, {{"cat_config.json", "from " + name}});
        WriteList(c.listed);
        Restart();
        ClearLog();

        auto first = assets().LoadJsonMetaAsset("cat_config");
        EXPECT_EQ(Text(first), "from " + c.servedBy);
        EXPECT_TRUE(HasLogLine("LoadBundle jsonmeta:cat_config"));
        EXPECT_TRUE(assets().isBundleLoaded(c.servedBy));
        // Cached under both keys; a changed pack on disk is not read again.
        WritePack(c.servedBy, {{"cat_config.json", "changed"}});
        // The comparison is between references: the same object has to come back, not an equal
        // copy.
        EXPECT_EQ(assets().LoadJsonMetaAsset("cat_config"), first);
        EXPECT_EQ(assets().CachedAsset("jsonmeta/cat_config"), first);
        EXPECT_EQ(assets().CachedAsset("jsonmeta/cat_config.json"), first);
        EXPECT_EQ(Master::SJsonMeta::LoadText("cat_config"), "from " + c.servedBy);
        // The built-in copy and any other listed pack were passed over without an error being
        // logged.
        EXPECT_TRUE(LogLines(Log::Level::Error).empty());
    }
}

// A listed configuration pack that cannot be used is an error naming the pack: the configs
// are never read from a damaged pack, nor silently from the built-in copies instead.
TEST_F(SAssetsManagerTest, UnusableConfigPackIsRefusedNamingIt) {
    struct Case {
        const char* fault;
        std::string pack;
        // Called inside the loop, after the folder has been emptied; run any earlier, its files
        // would be deleted again.
        std::function<void()> make;
        std::string detail;
    };
    const Case cases[] = {
        {"tampered", "jsonmeta_ept",
         [this] {
             WritePack("jsonmeta_ept", {{"cat_config.json", "{}"}});
             auto path = PackPath("jsonmeta_ept");
             std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
             // Flip bits rather than write a fixed byte, which may be the byte already there.
             const auto at = static_cast<std::streamoff>(Platform::PackCipher::kHeaderSize + 3);
             f.seekg(at);
             const char was = static_cast<char>(f.get());
             // A file stream has to be positioned again between reading and writing, and this also
             // goes back to the byte just read.
             f.seekp(at);
             f.put(static_cast<char>(was ^ 0x5a));
         },
         "refused"},
        {"wrong key", "jsonmeta_ept",
         [this] {
             // Sealed properly but with another key, so the pack can't be told from a good one by
             // its name or its place in the list.
             WritePack("jsonmeta_ept", {{"cat_config.json", "{}"}}, "not-the-real-key");
         },
         "refused"},
        {"listed but missing", "jsonmeta_ept", [] {}, "missing file"},
        {"not an archive", "jsonmeta", [this] { WriteResource("packs/jsonmeta", "plain text"); },
         "not a readable ZIP archive"},
        {"config not in the pack", "jsonmeta_ept",
         [this] {
             // The pack itself opens here; it just lacks the configuration asked for, and that too
             // must not lead to the built-in copy.
             WritePack("jsonmeta_ept", {{"other.json", "{}"}});
         },
         "not in pack jsonmeta_ept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        fs::remove_all(resourceDir_);
        // This copy is fine and would be found, so a null result proves that the manager didn't
        // fall back to it.
        WriteResource("jsonmeta/cat_config.json", "built-in");
        c.make();
        WriteList({c.pack});
        Restart();
        ClearLog();

        EXPECT_EQ(assets().LoadJsonMetaAsset("cat_config"), nullptr);
        EXPECT_TRUE(HasError(c.pack));
        EXPECT_TRUE(HasError(c.detail));
        try {
            // The second request for the same configuration must still give the pack and the
            // reason, although the manager has already met the failure once.
            Master::SJsonMeta::LoadText("cat_config");
            ADD_FAILURE() << "loaded";
        } catch (const Master::ConfigError& e) {
            EXPECT_EQ(e.file(), "jsonmeta/cat_config.json");
            EXPECT_NE(e.detail().find(c.pack), std::string::npos) << e.detail();
            EXPECT_NE(e.detail().find(c.detail), std::string::npos) << e.detail();
        }
    }
}

TEST_F(SAssetsManagerTest, UnlistedOrUnsafeBundleNamesOpenNothing) {
    // A valid pack just outside the packs folder, reachable only by a name with "..".
    WritePack("../outside_ept", {{"cat_config.json", "outside"}});
    // The list is written before the manager is first used. It names the outside pack too, so that
    // pack is refused for its name and not for being unlisted.
    WriteList({"../outside_ept", "jsonmeta_ept"});
    WritePack("jsonmeta_ept", {{"cat_config.json", "ok"}});

    EXPECT_EQ(assets().LoadBundle("nope"), nullptr);
    EXPECT_TRUE(HasError("LoadBundle failed not found bundleName:nope"));
    // A name that failed counts as loaded as well, so true here means "tried" and doesn't promise
    // a usable pack.
    EXPECT_TRUE(assets().isBundleLoaded("nope"));
    ClearLog();
    EXPECT_EQ(assets().LoadBundle("nope"), nullptr);
    EXPECT_TRUE(LogLines(Log::Level::Error).empty());  // remembered, not retried

    EXPECT_EQ(assets().LoadBundle("../outside_ept"), nullptr);
    EXPECT_TRUE(HasError("not a plain file name"));
    ASSERT_NE(assets().LoadBundle("jsonmeta_ept"), nullptr);
    // The refusals before it have not kept the manager from opening a good pack.
    EXPECT_EQ(assets().LoadBundle("jsonmeta_ept")->Read("cat_config.json"), "ok");
}

TEST_F(SAssetsManagerTest, UIPackageFilesComeFromTheirPackOrTheBuiltInResources) {
    WritePack("Main_ept_uipak_bundle",
              {{"Main_ept_fui.bytes", "main package"}, {"Main_ept_atlas0.png", "main atlas"}});
    WritePack("Shop_uipak_bundle", {{"Shop_fui.bytes", "shop package"}});
    WriteList({"Main_ept_uipak_bundle", "Shop_uipak_bundle"});
    WriteResource("Loose_fui.bytes", "loose at the root");
    WriteResource("ui/Other_fui.bytes", "in the ui folder");

    // Encrypted package: asset names with "_ept" between the package and the suffix.
    auto main = assets().LoadUIAsset("ui/Main_fui", ".bytes", AssetType::Binary);
    // The request for "ui/Main_fui" drops the folder and puts "_ept" after the package name, which
    // gives Main_ept_fui.bytes in the pack Main_ept_uipak_bundle.
    EXPECT_EQ(Text(main), "main package");
    EXPECT_EQ(main->type, AssetType::Binary);
    EXPECT_EQ(assets().CachedAsset("Main_ept_fui"), main);
    EXPECT_EQ(assets().CachedAsset("Main_ept_fui.bytes"), main);
    // The request under the plain name must lead to the same cached object, not to a second read.
    EXPECT_EQ(assets().LoadUIAsset("ui/Main_fui", ".bytes", AssetType::Binary), main);
    EXPECT_EQ(Text(assets().LoadUIAsset("Main_atlas0", ".png", AssetType::Texture)), "main atlas");
    // An unknown name ending in "!a" gives null without an error, as the check for error lines
    // further down confirms.
    EXPECT_EQ(assets().LoadUIAsset("Main_atlas0!a", ".png", AssetType::Texture), nullptr);
    EXPECT_TRUE(HasLogLine("LoadBundle assetName:Main_ept_fui"));

    // Plain package: its files under their own names.
    auto shop = assets().LoadUIAsset("ui/Shop_fui", ".bytes", AssetType::Binary);
    EXPECT_EQ(Text(shop), "shop package");
    EXPECT_EQ(assets().CachedAsset("Shop_fui.bytes"), shop);

    // No pack: the built-in file by its own path, then inside the UI packages folder; not cached.
    EXPECT_EQ(Text(assets().LoadUIAsset("Loose_fui", ".bytes", AssetType::Binary)),
              "loose at the root");
    // The request names no folder: the root has no such file, so the one under "ui" is used.
    EXPECT_EQ(Text(assets().LoadUIAsset("Other_fui", ".bytes", AssetType::Binary)),
              "in the ui folder");
    WriteResource("ui/Other_fui.bytes", "changed");
    EXPECT_EQ(Text(assets().LoadUIAsset("Other_fui", ".bytes", AssetType::Binary)), "changed");
    // With no pack for the package a missing file is just null. It differs from the last case
    // below, where a listed pack lacks the file and an error is logged.
    EXPECT_EQ(assets().LoadUIAsset("Missing_fui", ".bytes", AssetType::Binary), nullptr);

    EXPECT_TRUE(LogLines(Log::Level::Error).empty());
    EXPECT_EQ(assets().LoadUIAsset("Shop_atlas0", ".png", AssetType::Texture), nullptr);
    EXPECT_TRUE(HasError("not in pack Shop_uipak_bundle"));
}

TEST_F(SAssetsManagerTest, UnreadableBuildListMeansNoPacks) {
    WriteResource("jsonmeta/cat_config.json", "built-in");
    // A good pack lies in the folder, yet without a readable list it must not be used: packs are
    // found through the list, not by searching the folder.
    WritePack("jsonmeta_ept", {{"cat_config.json", "packed"}});
    // Broken JSON, a member of the wrong type and a root that is no object all end in an empty
    // list and a logged error.
    for (const char* list : {"{not json", R"({"allAssetBundleNames": 5})", "[]"}) {
        SCOPED_TRACE(list);
        WriteResource("AssetBuildResult.json", list);
        Restart();
        ClearLog();
        EXPECT_EQ(Text(assets().LoadJsonMetaAsset("cat_config")), "built-in");
        EXPECT_TRUE(assets().assetBundleNameList().empty());
        EXPECT_TRUE(HasError("LoadStreamingAssets failed: AssetBuildResult"));
    }
}

TEST_F(SAssetsManagerTest, BuildListIsReadOncePerRun) {
    WriteResource("jsonmeta/cat_config.json", "built-in");
    // This first request makes the manager look for the list. There is none, and that answer holds
    // until the restart, whatever is written in between.
    EXPECT_EQ(Text(assets().LoadJsonMetaAsset("cat_config")), "built-in");
    WritePack("jsonmeta_ept", {{"cat_config.json", "packed"}});
    WriteList({"jsonmeta_ept"});
    EXPECT_EQ(Text(assets().LoadJsonMetaAsset("cat_config")), "built-in");
    // The next launch starts from a fresh manager and sees the packs.
    Restart();
    EXPECT_EQ(Text(assets().LoadJsonMetaAsset("cat_config")), "packed");
}

TEST_F(SAssetsManagerTest, PreloaderOpensListedPacksAndCachesAllTheirAssets) {
    WritePack("Main_ept_uipak_bundle", {{"Main_ept_fui.bytes", "main"}});
    WritePack("Shop_uipak_bundle", {{"Shop_fui.bytes", "shop"}});
    WritePack("jsonmeta_ept", {{"cat_config.json", "cats"}});
    WriteList({"Main_ept_uipak_bundle", "Shop_uipak_bundle", "jsonmeta_ept"});

    // Takes the package name and finds the pack "Shop_uipak_bundle" for it. The checks follow
    // without a frame being run, so the load must be complete when the call returns.
    assets().LoadBundleAsync(std::vector<std::string>{"Shop"});
    EXPECT_TRUE(assets().isBundleLoaded("Shop_uipak_bundle"));
    EXPECT_TRUE(HasLogLine("LoadBundle Async Load Start:Shop_uipak_bundle"));
    EXPECT_EQ(Text(assets().CachedAsset("ui/Shop_fui")), "shop");
    EXPECT_FALSE(assets().isBundleLoaded("Main_ept_uipak_bundle"));

    assets().LoadAllBundleAsync();
    EXPECT_TRUE(HasLogLine("Asset Load Start:Main_ept_uipak_bundle"));
    // Shop was loaded above, so the full preload skips it. Its earlier log line reads "Async Load
    // Start" and doesn't match this text.
    EXPECT_FALSE(HasLogLine("Asset Load Start:Shop_uipak_bundle"));
    auto main = assets().CachedAsset("Main_ept_fui");
    EXPECT_EQ(Text(main), "main");
    EXPECT_EQ(assets().CachedAsset("ui/Main_ept_fui"), main);
    // A preloaded asset of an encrypted package is also cached without "_ept", under the name that
    // callers ask for.
    EXPECT_EQ(assets().CachedAsset("ui/Main_fui"), main);
    // Preloading keeps the configuration under its bare name, without the "jsonmeta/" folder.
    EXPECT_EQ(Text(assets().CachedAsset("cat_config")), "cats");

    Master::AssetLoadRequest listed{false, "jsonmeta_ept"};
    assets().LoadBundleAsync(listed);
    // The pack is already loaded by now, and the request is still marked as finished.
    EXPECT_TRUE(listed.isFinish);
    Master::AssetLoadRequest unlisted{false, "nope"};
    assets().LoadBundleAsync(unlisted);
    EXPECT_FALSE(unlisted.isFinish);
    // Unlike LoadBundle, the preloader doesn't remember an unlisted name as tried; it logs the
    // error and leaves the request unfinished.
    EXPECT_FALSE(assets().isBundleLoaded("nope"));
    EXPECT_TRUE(HasError("LoadBundle failed not found file:nope"));
}

}  // namespace
