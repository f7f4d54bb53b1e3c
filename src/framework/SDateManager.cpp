#include "framework/SDateManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "framework/Base64.h"
#include "framework/RecordLoader.h"
#include "framework/SDataManager.h"
#include "framework/Utf8.h"
#include "framework/Util.h"

namespace Master {
namespace {
std::unique_ptr<SDateManager> g_instance;

template <class Slots, class... Args>
void InvokeAll(const Slots& slots, Args... args) {
    // A copy: a callback may register or remove callbacks.
    auto copy = slots;
    for (auto& [id, fn] : copy) {
        if (fn) fn(args...);
    }
}
}  // namespace

SDateManager& SDateManager::instance() {
    if (!g_instance) g_instance = std::make_unique<SDateManager>();
    return *g_instance;
}

bool SDateManager::HasInstance() {
    return g_instance != nullptr;
}
void SDateManager::DestroyInstance() {
    g_instance.reset();
}

template <class F>
void SDateManager::AddSlot(Slots<F>& slots, const void* id, F fn) {
    RemoveSlot(slots, id);
    slots.emplace_back(id, std::move(fn));
}

template <class F>
void SDateManager::RemoveSlot(Slots<F>& slots, const void* id) {
    slots.erase(std::remove_if(slots.begin(), slots.end(),
                               [id](const auto& slot) { return slot.first == id; }),
                slots.end());
}

void SDateManager::AddNewDayCallback(const void* id, VoidCallback cb) {
    AddSlot(_onNewDayCallback, id, std::move(cb));
}
void SDateManager::RemoveNewDayCallback(const void* id) {
    RemoveSlot(_onNewDayCallback, id);
}
void SDateManager::AddTimeUpdateCallback(const void* id, TimeUpdateCallback cb) {
    AddSlot(_onTimeUpdateCallback, id, std::move(cb));
}
void SDateManager::RemoveTimeUpdateCallback(const void* id) {
    RemoveSlot(_onTimeUpdateCallback, id);
}
void SDateManager::AddRequestServerTimeImpl(const void* id, VoidCallback cb) {
    AddSlot(_requestServerTimeImpl, id, std::move(cb));
}
void SDateManager::RemoveRequestServerTimeImpl(const void* id) {
    RemoveSlot(_requestServerTimeImpl, id);
}

std::string SDateManager::EncodeRecord(const GameTimeData& d) {
    return std::to_string(d.time) + "," + std::to_string(d.createTime) + "," +
           std::to_string(d.playTime) + "," + std::to_string(d.loginTime);
}

std::optional<GameTimeData> SDateManager::DecodeRecord(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        parts.push_back(
            text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    GameTimeData data;
    // Fewer than four parts: an older or partial record; the defaults stay.
    if (parts.size() < 4) return data;
    int64_t* fields[4] = {&data.time, &data.createTime, &data.playTime, &data.loginTime};
    for (int i = 0; i < 4; ++i) {
        std::string_view p = parts[static_cast<size_t>(i)];
        auto res = std::from_chars(p.data(), p.data() + p.size(), *fields[i]);
        if (p.empty() || res.ec != std::errc() || res.ptr != p.data() + p.size())
            return std::nullopt;
    }
    return data;
}

std::optional<int> SDateManager::RecordVersion(std::string_view text) {
    size_t at = 0;
    for (int comma = 0; comma < 4; ++comma) {
        at = text.find(',', at);
        if (at == std::string_view::npos) return 0;
        ++at;
    }
    std::string_view part = text.substr(at, text.find(',', at) - at);
    int version = 0;
    auto res = std::from_chars(part.data(), part.data() + part.size(), version);
    if (part.empty() || res.ec != std::errc() || res.ptr != part.data() + part.size() ||
        version < 0)
        return std::nullopt;
    return version;
}

void SDateManager::LoadRecord() {
    const std::string stored = Settings::GameTimeDataRecord.GetText();
    _data = GameTimeData{};
    if (stored.empty()) return;
    if (auto bytes = Base64::Decode(stored); bytes && Utf8::IsValid(*bytes)) {
        const std::optional<int> version = RecordVersion(*bytes);
        if (version && *version > kRecordVersion) {
            RecordLoader::KeepNewer(kStoreKey, stored, *version, kRecordVersion);
            return;
        }
        // A later format change lifts older texts here, before they are decoded.
        std::optional<GameTimeData> decoded;
        if (version) decoded = DecodeRecord(*bytes);
        if (decoded) {
            _data = *decoded;
            return;
        }
    }
    RecordLoader::KeepCorrupt(kStoreKey, stored, "not a clock record");
}

void SDateManager::CheckInit() {
    if (_isInit) return;
    _isInit = true;
    LoadRecord();
    if (_data.createTime == 0) _data.createTime = Util::localTimeStamp();
    _lastSaveTime = _data.time;
    _nextNewDay = GetNextNewDayWithLocalTime(_data.time);
    SendGetTimeRequest();
}

void SDateManager::OnSecondTick() {
    if (_curTime != 0) {
        _data.playTime += 1;
        SetCurrentTime(_curTime + 1);
    }
    _requestPassTime += 1.0f;
    if (_requestPassTime >= _requestInterval) {
        _requestPassTime = 0.0f;
        RequestTime();
        _requestInterval = CalcRequestTimeInterval();
    }
    _saveInterval -= 1;
    if (_saveInterval <= 0 && _isDirty) {
        _saveInterval = 1;
        SaveData();
    }
}

void SDateManager::RequestTime() {
    _requestCount += 1;
    if (Util::IsLog)
        Util::LogInfoLine("DateManager->requestTime:" + std::to_string(_requestCount) +
                          ", interval:" + LogValue(_requestInterval).text());
    InvokeAll(_requestServerTimeImpl);
}

void SDateManager::OnTimeResponse(int64_t t) {
    if (Util::IsLog)
        Util::LogInfoLine("DateManager->OnTimeResponse:" + std::to_string(t) + ", curTime:" +
                          FormatTime(t) + ", requestCount:" + std::to_string(_requestCount));
    if (t == 0) return;
    if (_requestCount <= 9) _requestCount += 10;
    SetCurrentTime(t);
}

void SDateManager::SetCurrentTime(int64_t time) {
    if (time < kMinValidTime) return;
    if (time < _curTime && _curTime != 0) return;
    if (_data.time == GameTimeData::kDefaultTime) _lastSaveTime = time;
    if (_data.createTime == 0) _data.createTime = _data.time;
    _offlineTime = time - _lastSaveTime;
    bool saveNow = _curTime == 0;
    if (_offlineTime >= 10) {
        saveNow = true;
        if (Util::IsLog)
            Util::LogInfoLine("DateManager-> set offline time:" + std::to_string(_offlineTime));
    }
    _curTime = time;
    _data.time = time;
    _isDirty = true;
    _countdownNewDay = _nextNewDay - time;
    if (_countdownNewDay > 0) {
        if (saveNow) SaveData();
        InvokeAll(_onTimeUpdateCallback, _curTime);
        return;
    }
    int64_t oldNext = _nextNewDay;
    if (Util::IsLog)
        Util::LogInfoLine("DateManager->NewDay curTime:" + FormatTime(_curTime) + ", nextNewDay:" +
                          FormatTime(oldNext) + ", offlineTime:" + std::to_string(_offlineTime));
    _nextNewDay = GetNextNewDayWithLocalTime(_curTime);
    _countdownNewDay = _nextNewDay - _curTime;
    if (Util::IsLog) Util::LogInfoLine("DateManager->NextNewDay Time:" + FormatTime(_nextNewDay));
    SaveData();
    InvokeAll(_onTimeUpdateCallback, _curTime);
    InvokeAll(_onNewDayCallback);
}

void SDateManager::SaveData() {
    _lastSaveTime = _data.time;
    Settings::GameTimeDataRecord.SetText(Base64::Encode(EncodeRecord(_data)));
    SDataManager::NeedFlushData();
    _isDirty = false;
    _saveInterval = 1;
}

void SDateManager::EnterForeground() {
    _requestCount = 0;
    _curTime = 0;
    RequestTime();
}

int64_t SDateManager::GetNextNewDayWithLocalTime(int64_t secondTick) const {
    std::tm d = Util::TimeStampToDate(secondTick);
    d.tm_hour = 0;
    d.tm_min = 0;
    d.tm_sec = 0;
    d.tm_mday += 1;
    int64_t next = Util::DateToTimeStamp(d);
    // A zone whose day starts with a jump past 00:00 still has exactly one next day.
    while (next <= secondTick) {
        d.tm_mday += 1;
        next = Util::DateToTimeStamp(d);
    }
    return next;
}

float SDateManager::CalcRequestTimeInterval() const {
    if (_requestCount == 0) return 0.0f;
    double v = std::floor(static_cast<double>(_requestCount) * _requestCount * 0.3 + 1.0);
    return static_cast<float>(std::min(v, 30.0));
}

void SDateManager::SendGetTimeRequest() {
    _requestPassTime = 0.0f;
    _requestInterval = CalcRequestTimeInterval();
}

std::string SDateManager::FormatTime(int64_t t) const {
    return Util::FormatLocalTime(t, "yyyy/MM/dd/HH:mm:ss");
}

}  // namespace Master
