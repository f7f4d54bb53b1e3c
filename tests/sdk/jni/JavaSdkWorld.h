#pragma once

#include <jni.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "sdk/imp/SdkAndroidProxy.h"
#include "support/TestWorld.h"

namespace Mewvale::Testing {

// The Java SDK simulator in this process's embedded VM (started once, with JNI checks on),
// reset to a fresh SDK with short delays for every test, and a bridge over it installed in the
// facade. The log is kept under a lock: the SDK's threads write to it.
class JavaSdkWorld : public TestWorld {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The simulator's static configure(name, value) for the calls that follow.
    static void Configure(const std::string& name, const std::string& value);
    // The calls the simulator recorded, "Name|arg|arg".
    static std::vector<std::string> Calls();
    // A method of the simulator's instance taking (int, int, int) or (String, String).
    static void CallInts(const char* method, int a, int b, int c);
    static void CallStrings(const char* method, const std::string& a, const std::string& b);

    // Runs frames (and lets real time pass for the SDK's threads) until `done` or the time out.
    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds timeout = std::chrono::seconds(10));

    bool LogHas(Platform::Log::Level level, const std::string& text);

    Sdk::imp::SdkAndroidProxy* bridge_ = nullptr;

  private:
    std::mutex logLock_;
    std::vector<std::pair<Platform::Log::Level, std::string>> lines_;
    Platform::Log::Sink worldSink_;
};

}  // namespace Mewvale::Testing
