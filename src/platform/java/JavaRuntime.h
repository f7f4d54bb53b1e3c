#pragma once

#include <jni.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform::Java {

// The Java VM could not be started or reached.
struct JavaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The process's Java VM: embedded on the desktop (started once, kept until the process ends,
// since a VM cannot be created twice), the app's own on Android. Classes are found through
// the class loader of the game's Java part, so threads the VM did not start find them too.
class JavaRuntime {
  public:
    struct Options {
        std::vector<std::filesystem::path> classPath;
        // "-Dname=value" and other VM options.
        std::vector<std::string> vmOptions;
    };

    // Starts the embedded VM (desktop). A second call with a VM running does nothing. Throws
    // JavaError when no JVM library is found or the VM refuses the options.
    static void StartEmbedded(const Options& options);
    // Takes the VM the app runs in (Android: from the activity's JNI environment). The class
    // loader is the app's, a local or global reference; null: the system class loader.
    static void Adopt(JavaVM* vm, jobject classLoader);
    static bool IsRunning();

    // The calling thread's environment. A thread the VM does not know is attached (as a
    // daemon, so it never holds the VM up) and detached again when the thread ends.
    static JNIEnv* Env();

    // A class by binary name ("com.corvane.SdkCenter") as a local reference, or null with the
    // Java exception pending.
    static jclass FindClass(JNIEnv* env, const std::string& binaryName);

    // Where the embedded VM's library is looked for: the JDK found at build time, then
    // JAVA_HOME.
    static std::vector<std::filesystem::path> LibraryCandidates();
};

}  // namespace Platform::Java
