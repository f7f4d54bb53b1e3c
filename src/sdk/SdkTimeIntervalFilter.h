#pragma once

#include <cstdint>
#include <string>

// Lets a call through once the interval has passed since the last shown advert. The last show
// time is kept in the preference store under the gate's key as decimal Unix milliseconds.
class SdkTimeIntervalFilter {
  public:
    static constexpr const char* SUFFIX = "time";

    // The time is stored under key + "time"; the interval is in seconds.
    static SdkTimeIntervalFilter Create(const std::string& key, int intervalSeconds,
                                        const std::string& abName, const std::string& abKey);

    bool NeedShow();
    void OnShow();
    void UpdateAbContent();
    // Unix milliseconds, UTC.
    static int64_t GetLocalTime();

    const std::string& key() const { return _key; }

  private:
    SdkTimeIntervalFilter(std::string tag, int intervalSeconds, std::string abName,
                          std::string abKey);

    std::string _tag;  // the gate's tag, the varying part of its declared key
    std::string _key;
    int _intvevalTime;
    std::string _abName;
    std::string _abKey;
};
