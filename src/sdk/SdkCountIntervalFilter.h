#pragma once

#include <string>

// Lets every (interval + 1)-th call through: the count of calls since the last shown advert is
// kept in the preference store under the gate's key, so it carries over launches. The interval
// may be replaced by a remote value.
class SdkCountIntervalFilter {
  public:
    static constexpr const char* SUFFIX = "count";
    static constexpr const char* FIRST = "first";

    // The count is stored under key + "count".
    static SdkCountIntervalFilter Create(const std::string& key, int interval,
                                         const std::string& abName, const std::string& abKey);

    // Counts this call (and saves); true once the count is above the interval.
    bool NeedShow();
    // An advert was shown: the count restarts.
    void OnShow();
    // Takes the remote interval when there is one.
    void UpdateAbContent();

    const std::string& key() const { return _key; }
    int interval() const { return _intvevalTime; }

  private:
    SdkCountIntervalFilter(std::string tag, int interval, std::string abName, std::string abKey);

    std::string _tag;  // the gate's tag, the varying part of its declared key
    std::string _key;
    int _intvevalTime;
    std::string _abName;
    std::string _abKey;
};
