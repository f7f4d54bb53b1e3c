#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameScenes.h"
#include "app/UiHost.h"
#include "economy/records/RedeemData.h"
#include "economy/records/UnlockRedeemData.h"
#include "framework/Base64.h"
#include "framework/SDataManager.h"
#include "framework/SJsonMeta.h"
#include "framework/Settings.h"
#include "framework/World.h"
#include "platform/engine/SoftwareRenderer.h"
#include "platform/prefs/PrefsStore.h"
#include "shell/DataManager.h"
#include "support/TestWorld.h"

namespace {

using nlohmann::ordered_json;

// Every stored record of the game, under its key.
const char* const kRecordKeys[] = {
    Master::Settings::GameDataRecord.key(),     Master::Settings::AdDataRecord.key(),
    Master::Settings::TaskDataRecord.key(),     Master::Settings::AchievementDataRecord.key(),
    Master::Settings::RedeemDataRecord.key(),   Master::Settings::UnlockRedeemDataRecord.key(),
    Master::Settings::GameTimeDataRecord.key(), Master::Settings::SwSaveDataRecord.key(),
};

bool IsClock(const std::string& key) {
    return key == Master::Settings::GameTimeDataRecord.key();
}

// Every number of a JSON value replaced by `number` (JSON text), every other leaf (and empty
// table) by `other`, or kept when `other` is empty. The record's version stays.
std::string Replaced(const ordered_json& value, const std::string& number,
                     const std::string& other) {
    if ((value.is_object() || value.is_array()) && value.empty())
        return other.empty() ? value.dump() : other;
    if (value.is_object()) {
        std::string out = "{";
        for (const auto& [k, v] : value.items())
            out += (out.size() > 1 ? "," : "") + ordered_json(k).dump() + ":" +
                   (k == "version" ? v.dump() : Replaced(v, number, other));
        return out + "}";
    }
    if (value.is_array()) {
        std::string out = "[";
        for (const auto& v : value)
            out += (out.size() > 1 ? "," : "") + Replaced(v, number, other);
        return out + "]";
    }
    if (value.is_number()) return number;
    return other.empty() ? value.dump() : other;
}

// A hostile value: what to store for a record, given the record's key and its decoded text as
// the game wrote it. Stored as text unless `raw` stores it some other way.
struct BadValue {
    const char* name;
    std::function<std::string(const std::string& key, const std::string& text)> make;
    // For values that are not text: the SQL literal, and how the kept copy reads.
    const char* sqlLiteral = nullptr;
    const char* keptAs = nullptr;
};

std::string B64(const std::string& s) {
    return Master::Base64::Encode(s);
}

const BadValue kBadValues[] = {
    {"Empty", [](auto&, auto&) { return std::string(); }},
    {"NotBase64", [](auto&, auto&) { return std::string("eyJnb2xkIjoi%%%not base64"); }},
    {"InvalidUtf8", [](auto&, auto& t) { return B64(t.substr(0, t.size() / 2) + "\xC3\x28"); }},
    {"NotJson", [](auto&, auto& t) { return B64(t.substr(0, t.size() / 2)); }},
    {"WrongJsonType", [](auto& k, auto&) { return B64(IsClock(k) ? "[1,2,3],x,y,z" : "[1,2,3]"); }},
    {"WrongMemberTypes",
     [](auto& k, auto& t) {
         if (IsClock(k)) return B64("true,false,null,{}");
         return B64(Replaced(ordered_json::parse(t), "\"text\"", "12"));
     }},
    {"HugeNumbers",
     [](auto& k, auto& t) {
         if (IsClock(k)) return B64("9223372036854775807,9223372036854775807,1e400,0");
         return B64(Replaced(ordered_json::parse(t), "1e400", "1e400"));
     }},
    {"TinyNumbers",
     [](auto& k, auto& t) {
         if (IsClock(k)) return B64("-9223372036854775808,-1,-1,-1");
         return B64(Replaced(ordered_json::parse(t), "-1e400", "-1e400"));
     }},
    // Integers that fit a 64-bit member and no game writes.
    {"Int64Max",
     [](auto& k, auto& t) {
         if (IsClock(k)) return B64("9223372036854775807,1773144000,20,0");
         return B64(Replaced(ordered_json::parse(t), "9223372036854775807", ""));
     }},
    {"Int64Min",
     [](auto& k, auto& t) {
         if (IsClock(k)) return B64("1773144000,-9223372036854775808,20,0");
         return B64(Replaced(ordered_json::parse(t), "-9223372036854775808", ""));
     }},
    {"DeepNesting",
     [](auto&, auto&) {
         return B64("{\"version\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
     }},
    // 20 MB that decode to NUL bytes.
    {"TwentyMegabytes", [](auto&, auto&) { return std::string(20 << 20, 'A'); }},
    {"TrailingNul", [](auto&, auto& t) { return B64(t + std::string(1, '\0') + "garbage"); }},
    {"EmptyObject", [](auto& k, auto&) { return B64(IsClock(k) ? "," : "{}"); }},
    {"Blob", [](auto&, auto&) { return std::string(); }, "x'00ff'", "BLOB 00ff"},
    {"Integer", [](auto&, auto&) { return std::string(); }, "1000000", "INTEGER 1000000"},
    {"Real", [](auto&, auto&) { return std::string(); }, "2.5", "REAL 2.5"},
};

// Each stored record of a played game replaced by each hostile value: the next start reaches
// the main scene on defaults for that record, and the bad value is kept aside as it was. The
// frame budget ends a start that never gets there; a hang is ended by the test's time limit.
class HostileSaveTest
    : public Mewvale::Testing::TestWorld,
      public ::testing::WithParamInterface<std::tuple<const char*, const BadValue*>> {
  protected:
    // Runs the game's scenes until the main scene runs (at most 20 s of game time), then for
    // `more` seconds, then quits as a player does.
    std::string Play(double more) {
        Platform::SoftwareRenderer renderer(720, 1280);
        std::string scene;
        {
            App::UiHost ui(renderer, resourceDir_);
            App::GameScenes scenes(ui.stage());
            scenes.Start();
            for (int i = 0; i < 60 * 20 && scenes.sceneName() != App::GameScenes::kMainScene; ++i)
                RunFrame(1.0 / 60);
            scene = scenes.sceneName();
            if (scene == App::GameScenes::kMainScene) RunSeconds(more);
            // Every record written with something in it, also those this short a game
            // leaves untouched: a cash-out order and a milestone claim.
            auto& records = DataManager::instance();
            (*records.redeemDataOption)->records["PayPal_10000_1773144000"] =
                SaveData::RedeemRecordData{
                    "PayPal_10000_1773144000", 1773144000, 10000, "PayPal", 10000,
                    "player@example.com"};
            (*records.unlockRedeemDataOption)->claimRecord[5] =
                SaveData::UnlockRedeemRecordData{5, 2000, 1773144000};
            for (const auto& option : Master::SDataManager::options())
                option->SetDirty();
            Master::SDataManager::SaveAllAndFlush();
        }
        return scene;
    }
};

TEST_P(HostileSaveTest, TheGameStartsAndTheBadValueIsKept) {
    const std::string key = std::get<0>(GetParam());
    const BadValue& bad = *std::get<1>(GetParam());
    ASSERT_EQ(Play(2.0), App::GameScenes::kMainScene);
    const auto played = Master::Base64::Decode(Master::World::prefs().GetString(key));
    ASSERT_TRUE(played && !played->empty()) << key << " was not written by the played game";

    std::string kept;
    if (bad.sqlLiteral) {
        Master::World::prefs().Flush();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dataDir_ / Platform::PrefsStore::kFileName).c_str(), &db),
                  SQLITE_OK);
        const std::string sql = "INSERT OR REPLACE INTO prefs VALUES('" + key + "', " +
                                std::string(bad.sqlLiteral) + ")";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        kept = bad.keptAs;
    } else {
        kept = bad.make(key, *played);
        ASSERT_NE(kept, Master::Base64::Encode(*played)) << "the bad value changes nothing";
        Master::World::prefs().SetString(key, kept);
        Master::World::prefs().Flush();
    }

    Restart(60);
    EXPECT_EQ(Play(1.0), App::GameScenes::kMainScene);
    auto& prefs = Master::World::prefs();
    const std::string aside = key + ".corrupt";
    ASSERT_TRUE(prefs.HasKey(aside)) << "nothing kept for " << key;
    // Compared without printing: some values are 20 MB.
    EXPECT_TRUE(prefs.GetString(aside) == kept) << "the kept copy differs";
    EXPECT_TRUE(HasLogLine("save: record " + key)) << "no error line names " << key;
    // Until the game writes its own record there, the next start meets the same value: it
    // starts again and keeps no second copy of it.
    Restart(60);
    EXPECT_EQ(Play(0.0), App::GameScenes::kMainScene);
    EXPECT_TRUE(Master::World::prefs().GetString(aside) == kept);
    EXPECT_FALSE(Master::World::prefs().HasKey(aside + "2"));
}

std::vector<const BadValue*> AllBadValues() {
    std::vector<const BadValue*> out;
    for (const BadValue& v : kBadValues)
        out.push_back(&v);
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, HostileSaveTest,
                         ::testing::Combine(::testing::ValuesIn(kRecordKeys),
                                            ::testing::ValuesIn(AllBadValues())),
                         [](const auto& info) {
                             std::string key = std::get<0>(info.param);
                             for (char& c : key) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return key + "_" + std::get<1>(info.param)->name;
                         });

// A configuration file without a member the game needs stops the start with an error naming
// file and member, before the start is counted.
class BrokenConfigStartTest : public Mewvale::Testing::TestWorld {
  protected:
    // The built resources, with the configuration files copied so one can be changed.
    void UseResourcesWith(const std::string& file, const std::string& from, const std::string& to) {
        DestroyWorld();
        const std::filesystem::path built = resourceDir_;
        resourceDir_ = dataDir_ / "resources";
        std::filesystem::create_directories(resourceDir_);
        for (const auto& entry : std::filesystem::directory_iterator(built)) {
            const auto target = resourceDir_ / entry.path().filename();
            if (entry.path().filename() == "jsonmeta") {
                std::filesystem::copy(entry.path(), target);
            } else {
                std::filesystem::create_directory_symlink(entry.path(), target);
            }
        }
        const auto path = resourceDir_ / "jsonmeta" / file;
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::ofstream(path, std::ios::trunc) << text;
        CreateWorld(kStartTime);
    }
};

TEST_F(BrokenConfigStartTest, StopsNamingFileAndMemberWithoutCountingTheStart) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* member;
    };
    const Case cases[] = {
        {"num_config.json", "\"shop_buy_ratio\"", "\"shop_buy_ratio_old\"", "shop_buy_ratio"},
        {"cat_config.json", "\"list\"", "\"list\": [], \"old\"", "list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        UseResourcesWith(c.file, c.from, c.to);
        Master::Settings::EnterGameCount.SetInt(3);
        Master::World::prefs().Flush();
        Platform::SoftwareRenderer renderer(720, 1280);
        try {
            App::UiHost ui(renderer, resourceDir_);
            App::GameScenes scenes(ui.stage());
            scenes.Start();
            ADD_FAILURE() << "the game started";
        } catch (const Master::ConfigError& e) {
            EXPECT_EQ(e.file(), std::string("jsonmeta/") + c.file);
            EXPECT_NE(std::string(e.what()).find("member '" + std::string(c.member) + "'"),
                      std::string::npos)
                << e.what();
        }
        Restart();
        EXPECT_EQ(Master::Settings::EnterGameCount.GetInt(), 3);
        DestroyWorld();
        std::filesystem::remove_all(resourceDir_);
        resourceDir_ = MEWVALE_RESOURCE_DIR;
        CreateWorld(kStartTime);
    }
}

}  // namespace
