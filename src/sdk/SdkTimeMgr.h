#pragma once

#include "framework/Settings.h"

namespace Sdk {

// Play time over all launches: the stored base (preference "sdk_time_key") plus this run's
// real seconds.
class SdkTimeMgr {
  public:
    static constexpr const char* SDK_TIME_KEY = Master::Settings::SdkTime.key();

    static void InitTime();
    static float GetGameTime();
    // Stores the base plus this run's seconds; the base itself stays, so a later pause of the
    // same run stores the same base plus the longer run time.
    static void OnPause();
};

}  // namespace Sdk
