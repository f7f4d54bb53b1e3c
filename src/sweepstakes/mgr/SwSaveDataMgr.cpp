/*
 * Keeps the sweepstakes record in memory and moves it to and from the preference store.
 * CheckLoadData fills it once; after that, callers change the record through data() and report it
 * with SetDirty. Urgent changes are written on the spot, while the rest wait for Update, which
 * limits such writes to one per save interval.
 */
#include "sweepstakes/mgr/SwSaveDataMgr.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "framework/Base64.h"
#include "framework/ISDataOption.h"
#include "framework/RecordLoader.h"
#include "framework/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "platform/prefs/PrefsStore.h"
#include "sweepstakes/com/SwSingleton.h"
#include "sweepstakes/com/SwUtil.h"

namespace Real::mgr {
namespace {

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

SwSaveDataMgr& SwSaveDataMgr::instance() {
    return com::SwSingleton<SwSaveDataMgr>::Instance();
}

void SwSaveDataMgr::CheckLoadData() {
    if (_isLoaded) return;
    // Set before reading, so a failed load is not tried again and cannot replace the record later.
    _isLoaded = true;
    const std::string stored =
        Master::RecordLoader::StoredText(Master::Settings::SwSaveDataRecord.key()).value_or("");
    if (IsBlank(stored)) {
        _data = data::SwSaveData{};
        com::SwUtil::Log(Tag, "load = new data");
        return;
    }
    // Read into a separate object, so that a load that fails halfway leaves nothing in _data.
    data::SwSaveData loaded;
    std::vector<std::string> mended;
    auto result = Master::RecordLoader::LoadJson(
        SAVE_KEY, stored, Master::RecordFormatOf<data::SwSaveData>(),
        [&](const nlohmann::ordered_json& record) {
            Master::ISDataOption::RequireKnownMember(record, ToJsonText(data::SwSaveData{}));
            from_json(record, loaded);
            Validate(loaded, mended);
        },
        [](const std::string& text) { com::SwUtil::Log(Tag, "load = " + text); });
    // A value that cannot be used is kept aside by the loader; the module starts afresh.
    _data = result == Master::RecordLoader::Result::Loaded ? std::move(loaded) : data::SwSaveData{};
    if (result == Master::RecordLoader::Result::Loaded && !mended.empty()) {
        Master::RecordLoader::KeepMended(SAVE_KEY, stored, mended);
        // Lets Update write the mended record back.
        _isDirty = true;
    }
}

void SwSaveDataMgr::Update() {
    // Time also runs while nothing is dirty, so a change after ten quiet seconds is written by the
    // next Update.
    _passTime += Platform::Engine::Clock().unscaledDeltaTime();
    if (!_isDirty || _passTime < _saveInterval) return;
    _passTime = 0;
    _isDirty = false;
    com::SwUtil::Log(Tag, "save by update dirty ");
    StaveData();
}

void SwSaveDataMgr::SetDirty(bool saveNow) {
    if (saveNow) {
        _passTime = 0;
        // The whole record is written, which covers earlier changes still waiting for Update.
        _isDirty = false;
        StaveData();
    } else {
        _isDirty = true;
    }
}

void SwSaveDataMgr::StaveData() {
    const std::string json = ToJsonText(_data);
    com::SwUtil::Log(Tag, "save now = " + json);
    Master::Settings::SwSaveDataRecord.SetText(Master::Base64::Encode(json));
    Platform::Engine::Prefs().Flush();
}

}  // namespace Real::mgr
