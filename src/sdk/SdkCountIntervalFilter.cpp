/*
 * Holds an advert back until enough requests have been counted since the last one. NeedShow raises
 * the stored count and compares it with the interval; OnShow zeroes it, so the caller has to
 * report the advert for the wait to start again.
 */
#include "sdk/SdkCountIntervalFilter.h"

#include <utility>

#include "framework/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "sdk/DebugUtils.h"
#include "sdk/SdkMgr.h"

namespace {
constexpr const Master::Setting& Count = Master::Settings::AdGateCount;
// The declared family is the gate's tag followed by SUFFIX.
static_assert(std::string_view(Count.key()).substr(1) ==
              std::string_view(SdkCountIntervalFilter::SUFFIX));
}  // namespace

SdkCountIntervalFilter SdkCountIntervalFilter::Create(const std::string& key, int interval,
                                                      const std::string& abName,
                                                      const std::string& abKey) {
    return SdkCountIntervalFilter(key, interval, abName, abKey);
}

SdkCountIntervalFilter::SdkCountIntervalFilter(std::string tag, int interval, std::string abName,
                                               std::string abKey)
    : _tag(std::move(tag)),
      _key(Count.KeyOf(_tag)),
      _intvevalTime(interval),
      _abName(std::move(abName)),
      _abKey(std::move(abKey)) {}

void SdkCountIntervalFilter::UpdateAbContent() {
    // The present interval is passed as the default, so a missing or unusable remote value leaves
    // it in force.
    _intvevalTime = Sdk::SdkMgr::Instance().GetAB<int>(_abName, _abKey, _intvevalTime);
}

// With interval 2 and a stored 0, three calls count 1, 2, 3 and return false, false, true. Nothing
// is reset here, so further calls stay true until OnShow or a larger remote interval.
bool SdkCountIntervalFilter::NeedShow() {
    UpdateAbContent();
    const int count = Count.GetInt(_tag) + 1;
    Count.SetInt(count, _tag);
    Platform::Engine::Prefs().Flush();
    Sdk::DebugUtils::Log("SdkManager_Game--NeedShow:-key:" + _key + "--showTime:" +
                         std::to_string(count) + "--interval:" + std::to_string(_intvevalTime));
    return count > _intvevalTime;
}

void SdkCountIntervalFilter::OnShow() {
    Sdk::DebugUtils::Log("SdkManager_Game--OnShow:-key:" + _key);
    Count.SetInt(0, _tag);
    Platform::Engine::Prefs().Flush();
}
