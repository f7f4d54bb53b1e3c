/*
 * Keeps a list of registered records in the preference store, each written as Base64 of its JSON.
 * Changed records wait in Update until their save interval has passed, and a write sets a shared
 * flag that makes Update flush the store once for all of them. Options are registered first, then
 * loaded through CheckInit.
 */
#include "framework/SDataManager.h"

#include <chrono>

#include "framework/Base64.h"
#include "framework/RecordLoader.h"
#include "framework/Util.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "platform/prefs/PrefsStore.h"

namespace Master {

bool SDataManager::s_needFlushData = false;

std::vector<std::unique_ptr<ISDataOption>>& SDataManager::Options() {
    static std::vector<std::unique_ptr<ISDataOption>> options;
    return options;
}

void SDataManager::ResetStatics() {
    Options().clear();
    s_needFlushData = false;
}

// The flag is set before loading, so a nested call does not load again. Options added after this
// call are not loaded by it.
void SDataManager::CheckInit() {
    if (_isInit) return;
    _isInit = true;
    LoadAllData();
}

void SDataManager::LoadAllData() {
    for (auto& option : Options())
        LoadData(*option);
}

void SDataManager::LoadData(ISDataOption& option) {
    std::optional<std::string> storedText = RecordLoader::StoredText(option.name);
    // A missing record gets defaults without being marked dirty, so nothing is written until it
    // changes.
    if (!storedText) {
        option.ResetToDefault();
        return;
    }
    const std::string& stored = *storedText;
    std::vector<std::string> mended;
    auto result = RecordLoader::LoadJson(
        option.name, stored, option.format(),
        [&](const nlohmann::ordered_json& record) { mended = option.FromJson(record); });
    if (result != RecordLoader::Result::Loaded) {
        option.ResetToDefault();
    } else if (!mended.empty()) {
        RecordLoader::KeepMended(option.name, stored, mended);
        // The mended record replaces the stored one at the next save.
        option.SetDirty(true);
    }
}

void SDataManager::SaveData(ISDataOption& option) {
    Platform::Engine::Prefs().SetString(option.name, Base64::Encode(option.ToJson()));
    s_needFlushData = true;
}

void SDataManager::SaveDataNow(ISDataOption& option) {
    if (!option.isDirty) return;
    option.isDirty = false;
    // Clearing the elapsed time gives the next change a full interval to wait.
    option.savePassTime = 0.0f;
    SaveData(option);
}

void SDataManager::SaveAllDataNow() {
    for (auto& option : Options())
        SaveDataNow(*option);
}

void SDataManager::SaveAllDataOnFrame() {
    for (auto& option : Options()) {
        // Counting the interval as already passed makes the next Update write the record.
        if (option->isDirty) option->savePassTime = option->saveInterval;
    }
}

void SDataManager::NeedFlushData() {
    s_needFlushData = true;
}

void SDataManager::Update() {
    float dt = Platform::Engine::Clock().unscaledDeltaTime();
    for (auto& option : Options()) {
        if (!option->isDirty) continue;
        // Time counts only while the record is dirty. With an interval of 2 and frames of 0.5, a
        // change is written in the fourth Update.
        option->savePassTime += dt;
        if (option->savePassTime < option->saveInterval) continue;
        option->savePassTime = 0.0f;
        option->isDirty = false;
        if (Util::IsLog) {
            auto start = std::chrono::steady_clock::now();
            SaveData(*option);
            auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::steady_clock::now() - start)
                             .count() /
                         100;
            Util::LogDebug("save", option->name, static_cast<double>(ticks) / 1000000.0);
        } else {
            SaveData(*option);
        }
    }
    if (s_needFlushData) {
        s_needFlushData = false;
        Platform::Engine::Prefs().Flush();
    }
}

void SDataManager::SaveAllAndFlush() {
    SaveAllDataNow();
    // The flush below covers the writes just made, so the flag is cleared to spare Update a second
    // one.
    s_needFlushData = false;
    Platform::Engine::Prefs().Flush();
}

}  // namespace Master
