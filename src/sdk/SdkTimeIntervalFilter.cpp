/*
 * Decides whether enough time has passed since the last recorded show. NeedShow refreshes the
 * interval, reads the stored time and compares, but records nothing. The caller has to report a
 * real show through OnShow, which starts the next wait.
 */
#include "sdk/SdkTimeIntervalFilter.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "framework/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "platform/prefs/PrefsStore.h"
#include "sdk/DebugUtils.h"
#include "sdk/SdkMgr.h"

namespace {
constexpr const Master::Setting& LastShow = Master::Settings::AdGateTime;
// The declared family is the gate's tag followed by SUFFIX.
static_assert(std::string_view(LastShow.key()).substr(1) ==
              std::string_view(SdkTimeIntervalFilter::SUFFIX));
}  // namespace

SdkTimeIntervalFilter SdkTimeIntervalFilter::Create(const std::string& key, int intervalSeconds,
                                                    const std::string& abName,
                                                    const std::string& abKey) {
    return SdkTimeIntervalFilter(key, intervalSeconds, abName, abKey);
}

// _key is computed from _tag, not from the moved-from parameter, so _tag must stay declared before
// _key.
SdkTimeIntervalFilter::SdkTimeIntervalFilter(std::string tag, int intervalSeconds,
                                             std::string abName, std::string abKey)
    : _tag(std::move(tag)),
      _key(LastShow.KeyOf(_tag)),
      _intvevalTime(intervalSeconds),
      _abName(std::move(abName)),
      _abKey(std::move(abKey)) {}

void SdkTimeIntervalFilter::UpdateAbContent() {
    // The result replaces the interval that was passed in, so each call starts from the latest
    // value, not from the one given to Create.
    _intvevalTime = Sdk::SdkMgr::Instance().GetAB<int>(_abName, _abKey, _intvevalTime);
}

int64_t SdkTimeIntervalFilter::GetLocalTime() {
    return static_cast<int64_t>(std::floor(Platform::Engine::Clock().WallClock() * 1000.0));
}

bool SdkTimeIntervalFilter::NeedShow() {
    UpdateAbContent();
    const std::string stored = LastShow.GetText(_tag);
    int64_t last = 0;
    // The whole text must be a number: "123x" stops early and an empty text fails, and both end up
    // as 0.
    const auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), last);
    if (ec != std::errc() || end != stored.data() + stored.size()) {
        // A damaged time counts as never shown; the next show writes a good one.
        Sdk::DebugUtils::LogError("SdkManager_Game--NeedShow:-key:" + _key +
                                  "--bad stored time:" + stored);
        last = 0;
    }
    const int64_t now = GetLocalTime();
    // The distance counts in both directions, so a clock set back does not block the gate until
    // the old time returns: last 100000 and now 40000 give 60000.
    const int64_t elapsed = now >= last ? now - last : last - now;
    // Widened before multiplying, because 2200000 seconds times 1000 would overflow a 32-bit int.
    const int64_t intervalMs = static_cast<int64_t>(_intvevalTime) * 1000;
    Sdk::DebugUtils::Log("SdkManager_Game--NeedShow:-key:" + _key + "--已经intervalTime:" +
                         std::to_string(elapsed) + "--interval:" + std::to_string(intervalMs));
    // An elapsed time equal to the interval passes, and so does any interval of zero or less.
    return intervalMs <= elapsed;
}

void SdkTimeIntervalFilter::OnShow() {
    Sdk::DebugUtils::Log("SdkManager_Game--OnShow:-key:" + _key);
    LastShow.SetText(std::to_string(GetLocalTime()), _tag);
    Platform::Engine::Prefs().Flush();
}
