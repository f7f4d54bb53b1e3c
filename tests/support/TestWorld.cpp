/*
 * Builds and tears down the world around each test, and drives it frame by frame. The data folder
 * and the captured log belong to the fixture rather than to the world, so both survive Restart().
 */
#include "support/TestWorld.h"

#include <cstdlib>
#include <ctime>
#include <random>

#include "framework/World.h"
#include "platform/engine/EngineClock.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/VirtualClock.h"
#include "shell/GameModules.h"

namespace Mewvale::Testing {

void TestWorld::SetUp() {
    std::random_device rd;
    dataDir_ = std::filesystem::temp_directory_path() /
               ("mewvale-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dataDir_);
    // Set before the world is created, so start-up lines are captured too.
    oldSink_ = Platform::Log::SetSink([this](Platform::Log::Level level, std::string_view line) {
        log_.emplace_back(level, line);
    });
    CreateWorld(kStartTime);
}

void TestWorld::TearDown() {
    // The world goes first: its shutdown may still log or use the folder.
    DestroyWorld();
    Platform::Log::SetSink(oldSink_);
    std::error_code ec;
    // With an error code, a failed clean-up does not throw.
    std::filesystem::remove_all(dataDir_, ec);
}

void TestWorld::CreateWorld(int64_t clockStart) {
    GameModules::Install();
    Master::World::Options options;
    options.dataDir = dataDir_;
    options.resourceDir = resourceDir_;
    options.virtualClockStart = clockStart;
    // A fixed seed, so each world starts from the same random seed.
    options.seed = 12345;
    Master::World::Create(options);
}

void TestWorld::DestroyWorld() {
    Master::World::Destroy();
}

void TestWorld::Restart(int64_t secondsAway) {
    // The clock belongs to the world, so it is read before that world is destroyed.
    auto next = static_cast<int64_t>(wallClock()) + secondsAway;
    DestroyWorld();
    CreateWorld(next);
}

void TestWorld::RunSeconds(double seconds) {
    auto* clock = Master::World::virtualClock();
    // Adding 0.5 rounds to the nearest frame: 1 second at a step of 0.02 gives 50.
    long frames = static_cast<long>(seconds / clock->frameStep() + 0.5);
    for (long i = 0; i < frames; ++i)
        Master::World::frameLoop().RunFrame();
}

void TestWorld::RunFrame(double delta) {
    // Sets the length of the coming frame, so it must precede RunFrame.
    Master::World::virtualClock()->SetNextFrameDelta(delta);
    Master::World::frameLoop().RunFrame();
}

double TestWorld::wallClock() const {
    return Master::World::clock().WallClock();
}

std::vector<std::string> TestWorld::LogLines(Platform::Log::Level level) const {
    std::vector<std::string> out;
    for (const auto& [l, text] : log_) {
        if (l == level) out.push_back(text);
    }
    return out;
}

bool TestWorld::HasLogLine(const std::string& text) const {
    for (const auto& entry : log_) {
        if (entry.second.find(text) != std::string::npos) return true;
    }
    return false;
}

ScopedTimeZone::ScopedTimeZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) {
        had_ = true;
        old_ = old;
    }
    setenv("TZ", tz, 1);
    // Makes the C library take up the changed TZ.
    tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
    // A TZ that was not set before is removed again, not left empty.
    if (had_) {
        setenv("TZ", old_.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace Mewvale::Testing
