/*
 * Runs the game clock and its persisted record. CheckInit loads the record and sets the next day
 * boundary, so it belongs before the ticks. OnSecondTick then advances the time by one, asks for
 * the time at growing intervals and saves. Answers enter through OnTimeResponse and, like the
 * ticks, end in SetCurrentTime, which updates the record, notifies listeners and detects a new
 * day. While _curTime is 0 no time has arrived yet, and ticks do not advance the clock.
 */
#include "framework/SDateManager.h"

#include <algorithm>
#include <charconv>
#include <climits>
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
        // Empty functions are skipped because calling one throws. A callback removed by an earlier
        // one in this pass still runs, as it is in the copy.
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

// The order has to match the fields array in DecodeRecord. No fifth part is written, so
// RecordVersion reads this text as version 0.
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
    // Every format has four parts at least: a shorter text is a broken record.
    if (parts.size() < 4) return std::nullopt;
    int64_t* fields[4] = {&data.time, &data.createTime, &data.playTime, &data.loginTime};
    for (int i = 0; i < 4; ++i) {
        std::string_view p = parts[static_cast<size_t>(i)];
        // The whole part must be one number: "12x" stops before the x and fails, as do an empty
        // part and a value too large for 64 bits. Parts after the fourth are ignored.
        auto res = std::from_chars(p.data(), p.data() + p.size(), *fields[i]);
        if (p.empty() || res.ec != std::errc() || res.ptr != p.data() + p.size())
            return std::nullopt;
    }
    return data;
}

std::string SDateManager::CheckRecord(const GameTimeData& d, int64_t wallClock) {
    // A time too far ahead of the device clock is refused, because SetCurrentTime never lowers
    // _data.time and the record would stay ahead until the clock caught up.
    const int64_t latest = std::min(kMaxValidTime, wallClock + kMaxAheadOfWallClock);
    if (d.time < kMinValidTime || d.time > latest)
        return "time " + std::to_string(d.time) + " out of range";
    if (d.createTime < 0 || d.createTime > latest)
        return "createTime " + std::to_string(d.createTime) + " out of range";
    if (d.playTime < 0 || d.playTime > kMaxValidTime)
        return "playTime " + std::to_string(d.playTime) + " out of range";
    if (d.loginTime < 0 || d.loginTime > kMaxValidTime)
        return "loginTime " + std::to_string(d.loginTime) + " out of range";
    return {};
}

// The version is the fifth part. "9,5,7,0" has none and gives 0, "9,5,7,0,2" gives 2, and
// "9,5,7,0,x" gives nothing, which LoadRecord treats as corrupt.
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
    const std::optional<std::string> storedText = RecordLoader::StoredText(kStoreKey);
    // Defaults come first, so the early returns below leave a fresh record in place.
    _data = GameTimeData{};
    if (!storedText) return;
    const std::string& stored = *storedText;
    if (auto bytes = Base64::Decode(stored); bytes && Utf8::IsValid(*bytes)) {
        const std::optional<int> version = RecordVersion(*bytes);
        // Checked before the fields are decoded, so a record in a newer format is kept aside as
        // newer, not as corrupt.
        if (version && *version > kRecordVersion) {
            RecordLoader::KeepNewer(kStoreKey, stored, *version, kRecordVersion);
            return;
        }
        // A later format change lifts older texts here, before they are decoded.
        std::optional<GameTimeData> decoded;
        if (version) decoded = DecodeRecord(*bytes);
        if (decoded) {
            const std::string problem = CheckRecord(*decoded, Util::localTimeStamp());
            if (problem.empty()) {
                _data = *decoded;
                return;
            }
            RecordLoader::KeepCorrupt(kStoreKey, stored, "clock record with " + problem);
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
    // Offline time and the next day boundary both start from the record's time, so the first time
    // received after a midnight spent away triggers the new day.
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
    // Adding 10 slows further requests to the longest interval: an answer to the first request
    // turns 1 into 11, for which CalcRequestTimeInterval gives its cap of 30 seconds.
    if (_requestCount <= 9) _requestCount += 10;
    SetCurrentTime(t);
}

void SDateManager::SetCurrentTime(int64_t time) {
    if (time < kMinValidTime || time > kMaxValidTime) return;
    // Once a time is known, an earlier one is ignored. EnterForeground zeroes _curTime, after
    // which an earlier time is accepted again.
    if (time < _curTime && _curTime != 0) return;
    if (_data.time == GameTimeData::kDefaultTime) _lastSaveTime = time;
    if (_data.createTime == 0) _data.createTime = _data.time;
    // The record keeps the latest time the game has accounted for, not the device clock: a
    // clock set back runs on from there (the seconds played still count) and a clock set
    // right again pays only for the time that really passed since.
    const int64_t advanced = _curTime == 0 ? 0 : time - _curTime;
    // Example, leaving the valid range aside: a record at 1000 and a first time of 900 keep 1000;
    // 901 then gives 1001, a jump to 950 gives 1002 and a jump to 1500 gives 1500.
    const int64_t accounted = std::max(_data.time + std::min<int64_t>(advanced, 1), time);
    _offlineTime = std::max<int64_t>(0, time - _lastSaveTime);
    // The first time after a start or a return to the foreground is written at once, as is a gap
    // of 10 seconds or more since the last save.
    bool saveNow = _curTime == 0;
    if (_offlineTime >= 10) {
        saveNow = true;
        if (Util::IsLog)
            Util::LogInfoLine("DateManager-> set offline time:" + std::to_string(_offlineTime));
    }
    _curTime = time;
    _data.time = accounted;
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
    // The boundary is moved and the record saved before the callbacks run, so a callback that sets
    // the time again does not trigger the same day twice. Several days away still give one new-day
    // call.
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
    // Zeroed before the request, since a callback may answer within the call and its time has to
    // count as a first one.
    _curTime = 0;
    RequestTime();
}

int64_t SDateManager::GetNextNewDayWithLocalTime(int64_t secondTick) const {
    // A time the C library cannot convert: a day later is as good a next day as any.
    const int64_t fallback = secondTick > INT64_MAX - 86400 ? INT64_MAX : secondTick + 86400;
    std::optional<std::tm> d = Util::LocalDate(secondTick);
    if (!d) return fallback;
    d->tm_hour = 0;
    d->tm_min = 0;
    d->tm_sec = 0;
    // A zone whose day starts with a jump past 00:00 still has exactly one next day; a few
    // days on at most, never a search without end.
    for (int day = 0; day < 3; ++day) {
        // The day may pass the end of the month, 31 becoming 32, and LocalTimeStamp is left to
        // carry it over.
        d->tm_mday += 1;
        std::optional<int64_t> next = Util::LocalTimeStamp(*d);
        if (!next) return fallback;
        if (*next > secondTick) return *next;
    }
    return fallback;
}

// Grows with the square of the count up to a cap: 1 gives 1 second, 3 gives 3, 5 gives 8, 9 gives
// 25, and 10 or more gives 30.
float SDateManager::CalcRequestTimeInterval() const {
    if (_requestCount == 0) return 0.0f;
    double v = std::floor(static_cast<double>(_requestCount) * _requestCount * 0.3 + 1.0);
    return static_cast<float>(std::min(v, 30.0));
}

// Sends nothing itself: with no requests counted the interval is 0, so the next OnSecondTick makes
// the first request.
void SDateManager::SendGetTimeRequest() {
    _requestPassTime = 0.0f;
    _requestInterval = CalcRequestTimeInterval();
}

std::string SDateManager::FormatTime(int64_t t) const {
    return Util::FormatLocalTime(t, "yyyy/MM/dd/HH:mm:ss");
}

}  // namespace Master
