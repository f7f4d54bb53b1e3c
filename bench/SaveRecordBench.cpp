// Saving and loading one record of the size of the game's main record: JSON, UTF-8, Base64,
// the preference store and its commit.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/JsonFields.h"
#include "framework/JsonRecord.h"
#include "framework/SDataManager.h"
#include "framework/Settings.h"
#include "framework/World.h"
#include "platform/prefs/PrefsStore.h"

namespace BenchData {

struct NestSlot {
    int nestId = 0;
    std::string type = "empty";
    int catId = 0;
    bool isUnlock = false;
};
MV_JSON_RECORD(NestSlot)

struct MainRecord {
    // Gold and prices are kept as decimal text, since the amounts used below, such as 120 digits,
    // are far beyond the 19 digits of int64_t.
    std::string gold = "1000";
    int64_t cash = 0;
    int maxUnlockCatId = 1;
    int quickBuyCatId = 1;
    int guideId = 1001;
    int mergeCount = 0;
    std::vector<NestSlot> nests;
    std::vector<int> catBuyCount;
    std::vector<std::string> catPrice;
    std::map<std::string, int64_t> buffEndTime;
    int64_t lastOnlineTime = 0;
};
MV_JSON_RECORD(MainRecord)

MV_JSON_FIELDS(NestSlot, F("nestId", &NestSlot::nestId), F("type", &NestSlot::type),
               F("catId", &NestSlot::catId), F("isUnlock", &NestSlot::isUnlock))
MV_JSON_FIELDS(MainRecord, F("gold", &MainRecord::gold), F("cash", &MainRecord::cash),
               F("maxUnlockCatId", &MainRecord::maxUnlockCatId),
               F("quickBuyCatId", &MainRecord::quickBuyCatId), F("guideId", &MainRecord::guideId),
               F("mergeCount", &MainRecord::mergeCount), F("nests", &MainRecord::nests),
               F("catBuyCount", &MainRecord::catBuyCount), F("catPrice", &MainRecord::catPrice),
               F("buffEndTime", &MainRecord::buffEndTime),
               F("lastOnlineTime", &MainRecord::lastOnlineTime))

}  // namespace BenchData

namespace {

struct Fixture {
    // The world has to exist before the option is added, and the option before its record can be
    // filled. The folder is emptied first, so an old save cannot mix in.
    Fixture() {
        dir = std::filesystem::temp_directory_path() / "mewvale-bench-save";
        std::filesystem::remove_all(dir);
        Master::World::Options options;
        options.dataDir = dir;
        options.virtualClockStart = 1773144000;
        Master::World::Create(options);
        option = Master::SDataManager::AddOption<BenchData::MainRecord>(
            Master::Settings::GameDataRecord);
        option->ResetToDefault();
        // The first star follows the pointer, the second gives the option's record, which is then
        // filled in place.
        auto& r = **option;
        r.gold = std::string(120, '7');
        // Every third slot from 0 is empty: 9 of the 25, leaving 16 cats. The ids run from 20 to
        // 44, for empty slots too.
        for (int i = 0; i < 25; ++i)
            r.nests.push_back({i, i % 3 ? "cat" : "empty", i + 20, true});
        for (int i = 1; i <= 50; ++i) {
            r.catBuyCount.push_back(i * 3);
            // Level i costs i followed by 2 * i zeros, so 3 gives 3000000 and 50 gives a text of
            // 102 characters.
            r.catPrice.push_back(std::to_string(i) + std::string(static_cast<size_t>(i * 2), '0'));
        }
        // Counted from the clock start above, these ends lie 7200 s and 180 s ahead.
        r.buffEndTime = {{"X2", 1773151200}, {"auto_merge", 1773144180}};
    }
    ~Fixture() {
        Master::World::Destroy();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    Master::SDataOption<BenchData::MainRecord>* option;
};

void BM_SaveRecordAndFlush(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        // The flush is inside the loop, so each iteration pays for the commit too, not just for
        // turning the record into text.
        Master::SDataManager::SaveData(*f.option);
        Master::World::prefs().Flush();
    }
    state.counters["json_bytes"] = static_cast<double>(f.option->ToJson().size());
}
BENCHMARK(BM_SaveRecordAndFlush);

void BM_LoadRecord(benchmark::State& state) {
    Fixture f;
    // Stored and flushed once beforehand, so that the loop has a record to read.
    Master::SDataManager::SaveData(*f.option);
    Master::World::prefs().Flush();
    for (auto _ : state) {
        Master::SDataManager::LoadData(*f.option);
        benchmark::DoNotOptimize(f.option->data());
    }
}
BENCHMARK(BM_LoadRecord);

}  // namespace
