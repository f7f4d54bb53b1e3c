#include "sweepstakes/mgr/SwSaveDataMgr.h"

#include <algorithm>
#include <cctype>

#include "framework/Base64.h"
#include "framework/JsonReadError.h"
#include "framework/Utf8.h"
#include "framework/Util.h"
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
    _isLoaded = true;
    auto& prefs = Platform::Engine::Prefs();
    const std::string stored = prefs.GetString(SAVE_KEY);
    if (IsBlank(stored)) {
        _data = data::SwSaveData{};
        com::SwUtil::Log(Tag, "load = new data");
        return;
    }
    std::string problem;
    if (auto bytes = Master::Base64::Decode(stored); !bytes) {
        problem = "not Base64";
    } else if (!Master::Utf8::IsValid(*bytes)) {
        problem = "not UTF-8";
    } else {
        com::SwUtil::Log(Tag, "load = " + *bytes);
        try {
            data::SwSaveData loaded;
            FromJsonText(*bytes, loaded);
            _data = std::move(loaded);
            return;
        } catch (const Master::JsonReadError& e) {
            problem = e.what();
        }
    }
    // The unreadable value stays where it can be looked at; the module starts afresh.
    const std::string aside = std::string(SAVE_KEY) + ".corrupt";
    prefs.SetString(aside, stored);
    prefs.Flush();
    Master::Util::LogErrorLine(std::string(Tag) + ": record " + SAVE_KEY + " cannot be read (" +
                               problem + "); kept as " + aside + ", starting from a new record");
    _data = data::SwSaveData{};
}

void SwSaveDataMgr::Update() {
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
        _isDirty = false;
        StaveData();
    } else {
        _isDirty = true;
    }
}

void SwSaveDataMgr::StaveData() {
    const std::string json = ToJsonText(_data);
    com::SwUtil::Log(Tag, "save now = " + json);
    auto& prefs = Platform::Engine::Prefs();
    prefs.SetString(SAVE_KEY, Master::Base64::Encode(json));
    prefs.Flush();
}

}  // namespace Real::mgr
