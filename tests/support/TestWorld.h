#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace Mewvale::Testing {

// A fresh world over its own temporary data folder, on a virtual clock. Restart() is a new
// launch of the app over the same saved data.
class TestWorld : public ::testing::Test {
  protected:
    // 2026-03-10 12:00:00 UTC.
    static constexpr int64_t kStartTime = 1773144000;

    void SetUp() override;
    void TearDown() override;

    void CreateWorld(int64_t clockStart);
    void DestroyWorld();
    // The app is closed and opened again, `secondsAway` later on the wall clock.
    void Restart(int64_t secondsAway = 0);
    // Runs frames of the virtual clock's step until `seconds` of game time have passed.
    void RunSeconds(double seconds);
    void RunFrame(double delta);
    double wallClock() const;

    std::vector<std::string> LogLines(Platform::Log::Level level) const;
    bool HasLogLine(const std::string& text) const;
    void ClearLog() { log_.clear(); }

    std::filesystem::path dataDir_;
    std::filesystem::path resourceDir_ = MEWVALE_RESOURCE_DIR;

  private:
    std::vector<std::pair<Platform::Log::Level, std::string>> log_;
    Platform::Log::Sink oldSink_;
};

// Sets TZ for the scope of a test and restores it afterwards.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* tz);
    ~ScopedTimeZone();

  private:
    std::string old_;
    bool had_ = false;
};

}  // namespace Mewvale::Testing
