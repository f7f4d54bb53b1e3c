// The stored game records as the loaders read them at start-up: the six records of the save
// registry and the sweepstakes record. The first byte picks the record and whether the rest
// is the record's text (stored as the game stores it, Base64) or the stored value itself.
//
// Whatever is stored, loading ends with a record (the stored one or, for a value that cannot
// be used, defaults with the value kept aside) and never throws; and a record the game writes
// reads back as the same record without anything being kept aside.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "framework/Base64.h"
#include "framework/SDataManager.h"
#include "framework/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "shell/DataManager.h"
#include "sweepstakes/data/SwSaveData.h"
#include "sweepstakes/mgr/SwSaveDataMgr.h"

namespace {

struct Record {
    std::string key;
    // Loads the record from the store as the game does and returns it as the game writes it.
    std::function<std::string()> load;
};

std::vector<Record> MakeRecords() {
    std::vector<Record> records;
    DataManager::instance();
    for (const auto& option : Master::SDataManager::options()) {
        Master::ISDataOption* raw = option.get();
        records.push_back({raw->name, [raw] {
                               Master::SDataManager::LoadData(*raw);
                               return raw->ToJson();
                           }});
    }
    records.push_back({Real::mgr::SwSaveDataMgr::SAVE_KEY, [] {
                           // The module's managers are made once per run: a fresh one each time.
                           Platform::Engine::RunTeardowns();
                           auto& mgr = Real::mgr::SwSaveDataMgr::instance();
                           mgr.CheckLoadData();
                           return ToJsonText(mgr.data());
                       }});
    return records;
}

bool HasKeptCopy(Platform::PrefsStore& prefs) {
    for (const auto& entry : prefs.Entries()) {
        if (entry.key.find(".corrupt") != std::string::npos ||
            entry.key.find(".newer") != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Fuzz::FuzzWorld::Ensure();
    static const std::vector<Record> records = MakeRecords();
    const uint8_t mode = data[0];
    const Record& record = records[(mode & 0x7f) % records.size()];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string stored = (mode & 0x80) ? text : Master::Base64::Encode(text);

    Fuzz::FuzzWorld::FreshStore().SetString(record.key, stored);
    const std::string written = record.load();

    Platform::PrefsStore& prefs = Fuzz::FuzzWorld::FreshStore();
    prefs.SetString(record.key, Master::Base64::Encode(written));
    const std::string again = record.load();
    if (HasKeptCopy(prefs))
        Fuzz::FuzzWorld::Fail(record.key +
                              ": the record the game wrote was kept aside: " + written);
    if (again != written)
        Fuzz::FuzzWorld::Fail(record.key + ": written " + written + "\nread back as " + again);
    return 0;
}
