// The JNI bridge against the Java SDK simulator in an embedded VM: one bridged call, and one
// notification handed from Java to the main thread.
#if MEWVALE_WITH_JNI

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "framework/World.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaRuntime.h"
#include "platform/java/LocalFrame.h"
#include "sdk/SdkMgr.h"
#include "sdk/imp/DesktopJavaSdk.h"
#include "sdk/imp/SdkAndroidProxy.h"
#include "shell/GameModules.h"

namespace {

using Platform::Java::JavaRuntime;

// A world whose SDK is the bridge over the simulator, started.
class BridgeWorld {
  public:
    BridgeWorld() {
        Platform::Log::SetSink([](Platform::Log::Level, std::string_view) {});
        dataDir_ = std::filesystem::temp_directory_path() / "mewvale-jni-bench";
        std::filesystem::create_directories(dataDir_);
        Sdk::imp::DesktopJavaSdk::Start(MEWVALE_RESOURCE_DIR, {});
        Master::World::Options options;
        options.dataDir = dataDir_;
        options.resourceDir = MEWVALE_RESOURCE_DIR;
        options.virtualClockStart = 1773144000;
        GameModules::Install();
        Master::World::Create(options);
        auto bridge = std::make_unique<Sdk::imp::SdkAndroidProxy>();
        bridge_ = bridge.get();
        Sdk::SdkMgr::Instance().SetImplementation(std::move(bridge));
        Sdk::SdkMgr::Instance().OnGameInit();
    }
    ~BridgeWorld() {
        Master::World::Destroy();
        std::filesystem::remove_all(dataDir_);
        Platform::Log::SetSink({});
    }
    Sdk::imp::SdkAndroidProxy& bridge() { return *bridge_; }

  private:
    std::filesystem::path dataDir_;
    Sdk::imp::SdkAndroidProxy* bridge_ = nullptr;
};

// One call with an int answer.
void BM_BridgedCallInt(benchmark::State& state) {
    BridgeWorld world;
    for (auto _ : state)
        benchmark::DoNotOptimize(world.bridge().GetNotchScreen());
}
BENCHMARK(BM_BridgedCallInt);

// A short text back.
void BM_BridgedCallTextBack(benchmark::State& state) {
    BridgeWorld world;
    for (auto _ : state)
        benchmark::DoNotOptimize(world.bridge().GetCurrentRegion());
}
BENCHMARK(BM_BridgedCallTextBack);

// A text each way: the group's name to Java, its content (a JSON object of 130 characters the
// simulator writes anew) back.
void BM_BridgedCallText(benchmark::State& state) {
    BridgeWorld world;
    for (auto _ : state)
        benchmark::DoNotOptimize(world.bridge().GetAbContent("fun_game"));
}
BENCHMARK(BM_BridgedCallText);

// One advert notification from Java through the callback object into Loom, run by the main
// thread's next frame and told to the facade's listener. Measured from the sending thread: a
// JNI call into the simulator, which calls the callback object (a Java proxy) back, plus the
// frame's hand-over; BM_BridgedCallInt is about the first part.
void BM_CallbackHandOver(benchmark::State& state) {
    BridgeWorld world;
    int heard = 0;
    Sdk::SdkMgr::Instance().AddAdListener(
        7000, Sdk::SdkMgr::AdAction([&heard](Sdk::interf::AdType) { ++heard; }));
    JNIEnv* env = JavaRuntime::Env();
    using Platform::Java::JavaException;
    jclass type = JavaRuntime::FindClass(env, Sdk::imp::SdkAndroidProxy::SDK_MAIN_CLASS);
    jfieldID field =
        type ? env->GetStaticFieldID(type, "sInstance", "Lcom/corvane/SdkCenter;") : nullptr;
    jobject sim = field ? env->GetStaticObjectField(type, field) : nullptr;
    jmethodID send = sim ? env->GetMethodID(type, "sendAdClick", "(I)V") : nullptr;
    if (JavaException::Check(env, "finding SdkCenter.sendAdClick") || !send) {
        state.SkipWithError("the simulator has no sendAdClick");
    } else {
        bool threw = false;
        for (auto _ : state) {
            env->CallVoidMethod(sim, send, 7000);
            // A pending exception makes every later call undefined.
            if (JavaException::Check(env, "sendAdClick")) {
                state.SkipWithError("sendAdClick threw");
                threw = true;
                break;
            }
            Master::World::frameLoop().RunFrame();
        }
        if (!threw && heard != static_cast<int>(state.iterations()))
            state.SkipWithError("a notification was lost");
    }
    if (sim) env->DeleteLocalRef(sim);
    if (type) env->DeleteLocalRef(type);
}
BENCHMARK(BM_CallbackHandOver);

// The frame alone, for the hand-over's share of BM_CallbackHandOver.
void BM_EmptyFrame(benchmark::State& state) {
    BridgeWorld world;
    for (auto _ : state)
        Master::World::frameLoop().RunFrame();
}
BENCHMARK(BM_EmptyFrame);

}  // namespace

#endif
