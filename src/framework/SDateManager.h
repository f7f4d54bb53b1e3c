#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/GameTimeData.h"
#include "framework/RecordRules.h"
#include "framework/Settings.h"

namespace Master {

// The game clock: Unix seconds advanced every second tick, re-synchronised with an
// authoritative source on a growing retry schedule, never running backwards within a run.
// It detects local midnight (new day) and measures time away (offline time), and keeps its
// record "S_GameTimeData" in the preference store.
class SDateManager {
  public:
    static constexpr const char* kStoreKey = Settings::GameTimeDataRecord.key();
    // The stored format this build writes: four parts, no version part. A later format marks
    // itself with its version as a fifth part.
    static constexpr int kRecordVersion = 0;
    static constexpr int64_t kMinValidTime = GameTimeData::kDefaultTime;
    // No clock of the game runs past 2100 (4102444800): a later time is a broken value.
    static constexpr int64_t kMaxValidTime = RecordRules::kLatestTime;
    // A stored time further than this ahead of the device clock was not written by this
    // device's clock: the record is broken.
    static constexpr int64_t kMaxAheadOfWallClock = 3LL * 366 * 86400;

    using TimeUpdateCallback = std::function<void(int64_t)>;
    using VoidCallback = std::function<void()>;

    static SDateManager& instance();
    static bool HasInstance();
    static void DestroyInstance();

    void CheckInit();

    // Callbacks are identified by an id (normally the registering object): adding removes the
    // same id first, so a callback is never registered twice.
    void AddNewDayCallback(const void* id, VoidCallback cb);
    void RemoveNewDayCallback(const void* id);
    void AddTimeUpdateCallback(const void* id, TimeUpdateCallback cb);
    void RemoveTimeUpdateCallback(const void* id);
    void AddRequestServerTimeImpl(const void* id, VoidCallback cb);
    void RemoveRequestServerTimeImpl(const void* id);

    void OnSecondTick();
    void RequestTime();
    void OnTimeResponse(int64_t timeStampSeconds);
    void SetCurrentTime(int64_t time);
    void SaveData();
    void EnterForeground();
    int64_t GetNextNewDayWithLocalTime(int64_t secondTick) const;
    float CalcRequestTimeInterval() const;
    void SendGetTimeRequest();

    int64_t offlineTime() const { return _offlineTime; }
    int64_t countdownNewDay() const { return _countdownNewDay; }
    int64_t curTime() const { return _curTime; }
    int requestCount() const { return _requestCount; }
    float requestInterval() const { return _requestInterval; }
    const GameTimeData& data() const { return _data; }

    // The stored text of a record ("time,createTime,playTime,loginTime") and back; a text of
    // fewer than four parts or with a part that is not a decimal number decodes to nothing.
    static std::string EncodeRecord(const GameTimeData& data);
    static std::optional<GameTimeData> DecodeRecord(std::string_view text);
    // What is wrong with a decoded record read while the device clock shows `wallClock`:
    // times before kMinValidTime or far ahead of the clock, negative counts. Empty: nothing.
    static std::string CheckRecord(const GameTimeData& data, int64_t wallClock);
    // The version a stored text was written with: its fifth part, 0 when there is none;
    // nothing when that part is not a non-negative number.
    static std::optional<int> RecordVersion(std::string_view text);

  private:
    template <class F>
    using Slots = std::vector<std::pair<const void*, F>>;
    template <class F>
    static void AddSlot(Slots<F>& slots, const void* id, F fn);
    template <class F>
    static void RemoveSlot(Slots<F>& slots, const void* id);

    void LoadRecord();
    std::string FormatTime(int64_t t) const;

    int64_t _curTime = 0;
    bool _isInit = false;
    GameTimeData _data;
    int64_t _lastSaveTime = 0;
    int64_t _nextNewDay = 0;
    int _requestCount = 0;
    int64_t _offlineTime = 0;
    bool _isDirty = false;
    int _saveInterval = 0;
    float _requestPassTime = 0.0f;
    float _requestInterval = 0.0f;
    int64_t _countdownNewDay = 0;
    Slots<TimeUpdateCallback> _onTimeUpdateCallback;
    Slots<VoidCallback> _onNewDayCallback;
    Slots<VoidCallback> _requestServerTimeImpl;
};

}  // namespace Master
