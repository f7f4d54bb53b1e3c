/*
 * Gives the process one Java VM and hands threads their JNI environment. StartEmbedded loads
 * libjvm.so and creates the VM, while Adopt takes one that already runs; both store it in g_vm
 * under g_lock and then pass through Started, which fixes the class loader and registers the
 * native callbacks. Env and FindClass read those globals without the lock, so the start has to
 * finish before other threads look up classes. A VM that cannot be started or reached comes out as
 * JavaError.
 */
#include "platform/java/JavaRuntime.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

#include "JavaSetting.h"
#include "platform/engine/Log.h"
#include "platform/java/GlobalRef.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaInterfaceProxy.h"
#include "platform/java/JavaString.h"

namespace Platform::Java {

namespace {
constexpr jint kVersion = JNI_VERSION_1_6;

// Serialises StartEmbedded and Adopt, so two racing starts cannot both find g_vm empty.
std::mutex g_lock;
// Read from any thread (callbacks, references let go on SDK threads), set at start.
std::atomic<JavaVM*> g_vm{nullptr};
// The loader of the game's Java part, and its loadClass.
jobject g_loader = nullptr;
jmethodID g_loadClass = nullptr;

// Detaches, when the thread ends, a thread this program attached.
struct AttachedThread {
    // Set by Env after it attached the thread itself. Threads the VM already knew keep false, and
    // ending them detaches nothing here.
    bool attached = false;
    ~AttachedThread() {
        if (JavaVM* vm = g_vm.load(); attached && vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

using CreateVmFn = jint (*)(JavaVM**, void**, void*);

// Holds the loader and its method; the VM is set.
void UseLoader(JNIEnv* env, jobject loader) {
    jclass loaderType = env->FindClass("java/lang/ClassLoader");
    jobject chosen = loader;
    // Without a loader from the caller the system class loader serves, which searches the path
    // given as -Djava.class.path.
    if (!chosen) {
        jmethodID system =
            env->GetStaticMethodID(loaderType, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
        chosen = env->CallStaticObjectMethod(loaderType, system);
        JavaException::Check(env, "ClassLoader.getSystemClassLoader");
    }
    g_loadClass =
        env->GetMethodID(loaderType, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    JavaException::Check(env, "ClassLoader.loadClass");
    // A local reference would die with this call and be useless on other threads, so the loader is
    // held by a global one.
    g_loader = env->NewGlobalRef(chosen);
    // Only the reference obtained here is released; the one passed in still belongs to the caller.
    if (chosen != loader) env->DeleteLocalRef(chosen);
    env->DeleteLocalRef(loaderType);
}

void Started(JNIEnv* env, jobject loader) {
    UseLoader(env, loader);
    if (!JavaInterfaceProxy::RegisterNatives(env))
        Log::Error("Java: the native callback handler is missing from the class path");
}
}  // namespace

// An empty build-time path and an unset or empty JAVA_HOME add no entry, so the list can be empty.
// Existence is not tested: dlopen finds that out. JAVA_HOME=/opt/jdk gives
// /opt/jdk/lib/server/libjvm.so.
std::vector<std::filesystem::path> JavaRuntime::LibraryCandidates() {
    std::vector<std::filesystem::path> found;
    const std::string built = MEWVALE_JVM_LIBRARY;
    if (!built.empty()) found.emplace_back(built);
    if (const char* home = std::getenv("JAVA_HOME"); home && *home)
        found.push_back(std::filesystem::path(home) / "lib" / "server" / "libjvm.so");
    return found;
}

void JavaRuntime::StartEmbedded(const Options& options) {
    std::lock_guard lock(g_lock);
    if (g_vm) return;
    void* library = nullptr;
    std::string tried;
    for (const auto& candidate : LibraryCandidates()) {
        // The handle stays open after a successful start, since the VM's code must remain mapped
        // while it runs.
        library = dlopen(candidate.c_str(), RTLD_NOW | RTLD_GLOBAL);
        if (library) break;
        tried += " " + candidate.string();
    }
    if (!library)
        throw JavaError("no Java VM library (libjvm.so) found; tried:" +
                        (tried.empty() ? std::string(" nothing") : tried) +
                        ". Install openjdk-17-jdk-headless or set JAVA_HOME");
    auto create = reinterpret_cast<CreateVmFn>(dlsym(library, "JNI_CreateJavaVM"));
    if (!create) throw JavaError("the Java VM library has no JNI_CreateJavaVM");

    std::string classPath = "-Djava.class.path=";
    for (size_t i = 0; i < options.classPath.size(); ++i) {
        if (i > 0) classPath += ":";
        classPath += options.classPath[i].string();
    }
    // -Xrs: the game's own handlers keep SIGINT and SIGTERM (quitting saves the game). The VM's
    // own messages go to stderr: stdout carries what the game prints (a script's dumps).
    std::vector<std::string> texts = {classPath, "-Xrs", "-XX:+DisplayVMOutputToStderr"};
    texts.insert(texts.end(), options.vmOptions.begin(), options.vmOptions.end());
    // The option entries point into the strings of `texts`, so they are filled after its last
    // insert, and both vectors must outlive the create call.
    std::vector<JavaVMOption> vmOptions(texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        vmOptions[i].optionString = texts[i].data();
    JavaVMInitArgs args{};
    args.version = kVersion;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    // An option the VM does not know makes the start fail instead of being ignored.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    const jint result = create(&vm, reinterpret_cast<void**>(&env), &args);
    if (result != JNI_OK)
        throw JavaError("the Java VM did not start (error " + std::to_string(result) + ")");
    // Stored only after creation succeeded, so a refused start leaves IsRunning false. The
    // creating thread is already attached by the VM, hence t_attached stays untouched.
    g_vm = vm;
    Started(env, nullptr);
}

void JavaRuntime::Adopt(JavaVM* vm, jobject classLoader) {
    std::lock_guard lock(g_lock);
    if (g_vm) return;
    g_vm = vm;
    JNIEnv* env = nullptr;
    // GetEnv does not attach, so the caller must already be a thread of this VM. Otherwise g_vm is
    // emptied again and a later Adopt can still succeed.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), kVersion) != JNI_OK) {
        g_vm = nullptr;
        throw JavaError("Adopt is called on a thread the Java VM does not know");
    }
    Started(env, classLoader);
}

bool JavaRuntime::IsRunning() {
    return g_vm != nullptr;
}

JNIEnv* JavaRuntime::Env() {
    JavaVM* vm = g_vm.load();
    if (!vm) throw JavaError("the Java VM is not running");
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), kVersion);
    if (state == JNI_OK) return env;
    if (state != JNI_EDETACHED) throw JavaError("this JNI version is not supported");
    JavaVMAttachArgs args{kVersion, const_cast<char*>("mewvale-native"), nullptr};
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), &args) != JNI_OK)
        throw JavaError("the thread could not be attached to the Java VM");
    // Using t_attached also arms its destructor for this thread, which detaches at thread end.
    // Later calls on the thread return at JNI_OK above.
    t_attached.attached = true;
    return env;
}

jclass JavaRuntime::FindClass(JNIEnv* env, const std::string& binaryName) {
    // Before the start there is no loader, and the null result comes without a pending exception.
    if (!g_loader) return nullptr;
    jstring name = JavaString::ToJava(env, binaryName);
    if (!name) return nullptr;
    // loadClass takes the name with dots, where JNI's own FindClass wants slashes.
    auto type = static_cast<jclass>(env->CallObjectMethod(g_loader, g_loadClass, name));
    env->DeleteLocalRef(name);
    return env->ExceptionCheck() ? nullptr : type;
}

}  // namespace Platform::Java
