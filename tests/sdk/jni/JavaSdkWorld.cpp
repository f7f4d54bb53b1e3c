/*
 * Runs tests against a Java simulator of the SDK inside an embedded VM. Set-up redirects the log,
 * starts the VM, resets and configures the simulator, and then hands a new bridge to the facade;
 * the test itself decides when to start the facade. The helpers reach the simulator directly
 * through JNI, beside the bridge, to change its behaviour, trigger events or read the calls it
 * recorded. RunUntil joins the two clocks: it lets real time pass for the Java threads and runs
 * frames for the game.
 */
#include "sdk/jni/JavaSdkWorld.h"

#include <thread>

#include "platform/java/JavaException.h"
#include "platform/java/JavaRuntime.h"
#include "platform/java/JavaString.h"
#include "platform/java/LocalFrame.h"
#include "sdk/SdkMgr.h"
#include "sdk/imp/DesktopJavaSdk.h"
#include "sdk/imp/SdkAndroidProxy.h"

namespace Mewvale::Testing {

using Platform::Java::JavaRuntime;
using Platform::Java::JavaString;
using Platform::Java::LocalFrame;

namespace {
constexpr const char* kSimulator = Sdk::imp::SdkAndroidProxy::SDK_MAIN_CLASS;

jclass Simulator(JNIEnv* env) {
    jclass type = JavaRuntime::FindClass(env, kSimulator);
    if (!type) {
        // A failed lookup leaves a Java exception pending, which has to be dealt with before
        // further JNI calls.
        Platform::Java::JavaException::Check(env, "finding the simulator");
        ADD_FAILURE() << "no " << kSimulator;
    }
    return type;
}

jobject Instance(JNIEnv* env) {
    jclass type = Simulator(env);
    // JNI finds the field by its name and type descriptor together, so both must match the Java
    // class exactly.
    jfieldID field = env->GetStaticFieldID(type, "sInstance", "Lcom/corvane/SdkCenter;");
    return env->GetStaticObjectField(type, field);
}

// Turns an exception thrown by the simulator into a test failure that names the step, so it cannot
// stay pending and disturb a later JNI call.
void Expect(JNIEnv* env, const char* what) {
    if (Platform::Java::JavaException::Check(env, what)) ADD_FAILURE() << what << " threw";
}
}  // namespace

void JavaSdkWorld::SetUp() {
    TestWorld::SetUp();
    // The previous sink is kept for TearDown to put back. The new one captures this fixture, and
    // its line is a view, so the text is copied before it is stored.
    worldSink_ = Platform::Log::SetSink([this](Platform::Log::Level level, std::string_view line) {
        std::lock_guard lock(logLock_);
        lines_.emplace_back(level, std::string(line));
    });
    // -Xcheck:jni: the VM checks every JNI call of the bridge (pending exceptions, reference
    // kinds, local reference overflow) and reports misuse.
    Sdk::imp::DesktopJavaSdk::Start(resourceDir_, {}, {"-Xcheck:jni"});
    JNIEnv* env = JavaRuntime::Env();
    {
        LocalFrame frame(env);
        jclass type = Simulator(env);
        env->CallStaticVoidMethod(type, env->GetStaticMethodID(type, "reset", "()V"));
        Expect(env, "SdkCenter.reset");
    }
    // These are set after the reset and before the bridge exists, so they hold from the first SDK
    // call. A test can still override a value with its own Configure.
    for (const auto& [name, value] :
         std::vector<std::pair<std::string, std::string>>{{"abDelayMillis", "50"},
                                                          {"ntpDelayMillis", "50"},
                                                          {"adLoadMillis", "20"},
                                                          {"videoMillis", "100"},
                                                          {"interstitialMillis", "50"}})
        Configure(name, value);
    auto bridge = std::make_unique<Sdk::imp::SdkAndroidProxy>();
    // The facade owns the bridge after the move; this plain pointer lets tests call the bridge
    // without going through the facade.
    bridge_ = bridge.get();
    Sdk::SdkMgr::Instance().SetImplementation(std::move(bridge));
}

void JavaSdkWorld::TearDown() {
    // The world goes first, while the sink still collects its last lines. The sink must then be
    // replaced before the fixture is gone, because it refers to the fixture's lock and list.
    DestroyWorld();
    Platform::Log::SetSink(worldSink_);
    TestWorld::TearDown();
}

void JavaSdkWorld::Configure(const std::string& name, const std::string& value) {
    JNIEnv* env = JavaRuntime::Env();
    LocalFrame frame(env);
    jclass type = Simulator(env);
    jmethodID configure =
        env->GetStaticMethodID(type, "configure", "(Ljava/lang/String;Ljava/lang/String;)V");
    env->CallStaticVoidMethod(type, configure, JavaString::ToJava(env, name),
                              JavaString::ToJava(env, value));
    Expect(env, "SdkCenter.configure");
}

std::vector<std::string> JavaSdkWorld::Calls() {
    JNIEnv* env = JavaRuntime::Env();
    LocalFrame frame(env);
    jobject sim = Instance(env);
    jmethodID calls = env->GetMethodID(env->GetObjectClass(sim), "calls", "()[Ljava/lang/String;");
    auto array = static_cast<jobjectArray>(env->CallObjectMethod(sim, calls));
    Expect(env, "SdkCenter.calls");
    std::vector<std::string> out;
    for (jsize i = 0; i < env->GetArrayLength(array); ++i) {
        auto text = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        out.push_back(JavaString::FromJava(env, text));
        // The list can hold many calls, so each string is released in its own pass and the number
        // of live local references does not grow with the list.
        env->DeleteLocalRef(text);
    }
    return out;
}

void JavaSdkWorld::CallInts(const char* method, int a, int b, int c) {
    JNIEnv* env = JavaRuntime::Env();
    LocalFrame frame(env);
    jobject sim = Instance(env);
    jmethodID id = env->GetMethodID(env->GetObjectClass(sim), method, "(III)V");
    env->CallVoidMethod(sim, id, a, b, c);
    Expect(env, method);
}

void JavaSdkWorld::CallStrings(const char* method, const std::string& a, const std::string& b) {
    JNIEnv* env = JavaRuntime::Env();
    LocalFrame frame(env);
    jobject sim = Instance(env);
    jmethodID id = env->GetMethodID(env->GetObjectClass(sim), method,
                                    "(Ljava/lang/String;Ljava/lang/String;)V");
    env->CallVoidMethod(sim, id, JavaString::ToJava(env, a), JavaString::ToJava(env, b));
    Expect(env, method);
}

// The condition is tested before the clock, so one that already holds returns true without running
// a frame. Game time passes faster than real time here: a pass sleeps at least 2 ms but advances
// the game by about 16.7 ms, so 100 ms of waiting can cover up to roughly 0.8 seconds of game
// time.
bool JavaSdkWorld::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        RunFrame(1.0 / 60.0);
    }
    return true;
}

bool JavaSdkWorld::LogHas(Platform::Log::Level level, const std::string& text) {
    std::lock_guard lock(logLock_);
    for (const auto& [l, line] : lines_) {
        if (l == level && line.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace Mewvale::Testing
