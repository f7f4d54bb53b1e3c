// The sanitizers' settings for a program that runs a Java VM: this test program and the games
// it starts with --sdk java (which inherit them through the environment).
// - The JVM handles SIGSEGV, SIGBUS and SIGFPE itself (safepoint polls, implicit null checks,
//   stack banging), so ASan leaves those signals to it.
// - The leak checker crashes reading the thread-local storage of the JVM's threads, so it
//   skips thread-local storage (use_tls=0); the JVM's own allocations live in memory the
//   checker does not scan, and are suppressed by lsan-jvm.supp with the few that use_tls=0
//   makes it miss. Everything the game and the bridge allocate is still checked.
// - Under ASan, -Xcheck:jni prints once that the SIGSEGV handler was modified: ASan's
//   interception of sigaction reports another signal mask than the VM set. It is harmless.
#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
namespace {
constexpr const char* kAsan =
    "detect_leaks=1:handle_segv=0:handle_sigbus=0:handle_sigfpe=0:allow_user_segv_handler=1";
constexpr const char* kLsan =
    "use_tls=0:suppressions=" MEWVALE_SOURCE_DIR "/tests/sdk/jni/lsan-jvm.supp";

// The games a scenario starts get the same settings.
class JvmSanitizerEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        setenv("ASAN_OPTIONS", kAsan, 1);
        setenv("LSAN_OPTIONS", kLsan, 1);
    }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new JvmSanitizerEnvironment);
}  // namespace

// The runtime asks for these before anything runs; the environment's own options come after
// and change single settings (the test preset's detect_leaks=1 keeps the leak check on).
extern "C" const char* __asan_default_options() {
    return kAsan;
}
extern "C" const char* __lsan_default_options() {
    return kLsan;
}
#endif
