#include "sdk/SdkCountIntervalFilter.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "sdk/DebugUtils.h"
#include "sdk/SdkMgr.h"

SdkCountIntervalFilter SdkCountIntervalFilter::Create(const std::string& key, int interval,
                                                      const std::string& abName,
                                                      const std::string& abKey) {
    return SdkCountIntervalFilter(key + SUFFIX, interval, abName, abKey);
}

SdkCountIntervalFilter::SdkCountIntervalFilter(std::string key, int interval, std::string abName,
                                               std::string abKey)
    : _key(std::move(key)),
      _intvevalTime(interval),
      _abName(std::move(abName)),
      _abKey(std::move(abKey)) {}

void SdkCountIntervalFilter::UpdateAbContent() {
    _intvevalTime = Sdk::SdkMgr::Instance().GetAB<int>(_abName, _abKey, _intvevalTime);
}

bool SdkCountIntervalFilter::NeedShow() {
    UpdateAbContent();
    auto& prefs = Platform::Engine::Prefs();
    const int count = prefs.GetInt(_key, 0) + 1;
    prefs.SetInt(_key, count);
    prefs.Flush();
    Sdk::DebugUtils::Log("SdkManager_Game--NeedShow:-key:" + _key + "--showTime:" +
                         std::to_string(count) + "--interval:" + std::to_string(_intvevalTime));
    return count > _intvevalTime;
}

void SdkCountIntervalFilter::OnShow() {
    Sdk::DebugUtils::Log("SdkManager_Game--OnShow:-key:" + _key);
    auto& prefs = Platform::Engine::Prefs();
    prefs.SetInt(_key, 0);
    prefs.Flush();
}
