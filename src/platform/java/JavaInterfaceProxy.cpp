/*
 * Lets Java call C++ objects through an interface. Construction enters the object in a shared
 * table under a new number, then has a Java handler class create an object from the interface name
 * and that number. Calls come back through Dispatch, which looks the number up and runs the
 * object's Invoke. RegisterNatives must have succeeded first, as it binds Dispatch and fills the
 * types that the argument helpers test against.
 */
#include "platform/java/JavaInterfaceProxy.h"

#include <exception>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "platform/engine/Log.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaRuntime.h"
#include "platform/java/JavaString.h"
#include "platform/java/LocalFrame.h"

namespace Platform::Java {

namespace {
// Handles to live objects. Calls take the lock shared, so callbacks of several Java threads
// run side by side; removing an object takes it exclusively and so waits for them. Never
// destroyed: the SDK's threads may still call in while the process exits.
struct Table {
    std::shared_mutex lock;
    std::unordered_map<jlong, JavaInterfaceProxy*> objects;
    // Only counts up, so a number still held by Java after its object is gone can't reach a newer
    // object.
    jlong nextHandle = 1;
};
Table& table() {
    static Table* const t = new Table();
    return *t;
}

// Classes and methods every callback uses, looked up once when the VM starts.
struct Types {
    jclass integer = nullptr;
    jmethodID intValue = nullptr;
    jclass boolean = nullptr;
    jmethodID booleanValue = nullptr;
    jclass string = nullptr;
    jclass thread = nullptr;
    jmethodID currentThread = nullptr;
    jmethodID getName = nullptr;
};
Types g_types;

// A local class reference ends with the native call and belongs to one thread; the global one can
// be used later from any thread. On null, FindClass's exception is still pending for the caller to
// clear.
jclass GlobalClass(JNIEnv* env, const char* name) {
    jclass local = env->FindClass(name);
    if (!local) return nullptr;
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

bool LookUpTypes(JNIEnv* env) {
    Types t;
    t.integer = GlobalClass(env, "java/lang/Integer");
    t.boolean = GlobalClass(env, "java/lang/Boolean");
    t.string = GlobalClass(env, "java/lang/String");
    t.thread = GlobalClass(env, "java/lang/Thread");
    if (!t.integer || !t.boolean || !t.string || !t.thread) return false;
    t.intValue = env->GetMethodID(t.integer, "intValue", "()I");
    t.booleanValue = env->GetMethodID(t.boolean, "booleanValue", "()Z");
    t.currentThread = env->GetStaticMethodID(t.thread, "currentThread", "()Ljava/lang/Thread;");
    t.getName = env->GetMethodID(t.thread, "getName", "()Ljava/lang/String;");
    if (!t.intValue || !t.booleanValue || !t.currentThread || !t.getName) return false;
    // Stored only when everything was found, so g_types is either empty or complete. That is why
    // the helpers test just the class before using its method ID.
    g_types = t;
    return true;
}

// Argument `index` as a local reference, or null.
jobject ArgAt(JNIEnv* env, jobjectArray args, int index) {
    // Tested here so that a short argument list gives null instead of a Java exception: with two
    // arguments, index 2 is already out.
    if (!args || index < 0 || index >= env->GetArrayLength(args)) return nullptr;
    jobject value = env->GetObjectArrayElement(args, index);
    return JavaException::Check(env, "reading an argument") ? nullptr : value;
}
}  // namespace

JavaInterfaceProxy::JavaInterfaceProxy(const std::string& interfaceName)
    : _interfaceName(interfaceName) {
    {
        // The braces release the exclusive lock before Java is called. A callback made on this
        // thread during creation would otherwise wait for a lock its own thread holds.
        std::unique_lock lock(table().lock);
        _handle = table().nextHandle++;
        table().objects.emplace(_handle, this);
    }
    if (!JavaRuntime::IsRunning()) {
        Log::Error("Java: no Java VM for a " + interfaceName + " callback");
        return;
    }
    JNIEnv* env = JavaRuntime::Env();
    LocalFrame frame(env);
    jclass handler = JavaRuntime::FindClass(env, kHandlerClass);
    if (JavaException::Check(env, std::string("finding ") + kHandlerClass) || !handler) return;
    jmethodID create =
        env->GetStaticMethodID(handler, "create", "(Ljava/lang/String;J)Ljava/lang/Object;");
    if (JavaException::Check(env, "NativeInvocationHandler.create") || !create) return;
    jstring name = JavaString::ToJava(env, interfaceName);
    jobject object = env->CallStaticObjectMethod(handler, create, name, _handle);
    if (JavaException::Check(env, "creating a " + interfaceName + " callback")) return;
    // Held globally because the local reference does not outlive the native call. The early
    // returns above leave _object empty, while the table entry stays until Detach.
    _object = GlobalRef(env, object);
}

// Runs after the destructors of derived classes, so a class whose Invoke uses its own members must
// have called Detach earlier.
JavaInterfaceProxy::~JavaInterfaceProxy() {
    Detach();
}

// Returns once running callbacks have finished, and later ones no longer find the object. Not to
// be called from inside Invoke, where the same thread already holds the lock shared. Calling it
// twice is harmless, as the second erase finds nothing.
void JavaInterfaceProxy::Detach() {
    std::unique_lock lock(table().lock);
    table().objects.erase(_handle);
}

bool JavaInterfaceProxy::RegisterNatives(JNIEnv* env) {
    if (!LookUpTypes(env)) {
        JavaException::Check(env, "looking up java.lang types");
        return false;
    }
    jclass handler = JavaRuntime::FindClass(env, kHandlerClass);
    if (JavaException::Check(env, std::string("finding ") + kHandlerClass) || !handler)
        return false;
    // The signature mirrors Dispatch's parameters after the environment and class: J is the
    // handle, then the method name and the argument array. Change both together, along with the
    // Java declaration.
    JNINativeMethod method{const_cast<char*>("invokeNative"),
                           const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)"
                                             "Ljava/lang/Object;"),
                           reinterpret_cast<void*>(&JavaInterfaceProxy::Dispatch)};
    const bool ok = env->RegisterNatives(handler, &method, 1) == 0;
    JavaException::Check(env, "registering the native callback handler");
    env->DeleteLocalRef(handler);
    return ok;
}

jobject JavaInterfaceProxy::Dispatch(JNIEnv* env, jclass, jlong handle, jstring method,
                                     jobjectArray args) {
    // Held until Invoke returns, which keeps Detach, and so the destructor, from finishing while
    // the object is in use.
    std::shared_lock lock(table().lock);
    auto it = table().objects.find(handle);
    // A call that arrives after Detach ends here, and Java receives null.
    if (it == table().objects.end()) return nullptr;
    const std::string name = JavaString::FromJava(env, method);
    // Nothing thrown in C++ may unwind through the Java frames that called us.
    try {
        return it->second->Invoke(env, name, args);
    } catch (const std::exception& e) {
        Log::Error("Java: the " + name + " callback failed: " + e.what());
    } catch (...) {
        Log::Error("Java: the " + name + " callback failed");
    }
    return nullptr;
}

// A missing, null or differently typed argument gives 0, which the caller can't tell from a real
// 0. A java.lang.Long also gives 0, since it is not an Integer.
int JavaInterfaceProxy::IntArg(JNIEnv* env, jobjectArray args, int index) {
    jobject value = ArgAt(env, args, index);
    int result = 0;
    if (value && g_types.integer && env->IsInstanceOf(value, g_types.integer)) {
        result = env->CallIntMethod(value, g_types.intValue);
        if (JavaException::Check(env, "Integer.intValue")) result = 0;
    }
    if (value) env->DeleteLocalRef(value);
    return result;
}

bool JavaInterfaceProxy::BoolArg(JNIEnv* env, jobjectArray args, int index) {
    jobject value = ArgAt(env, args, index);
    bool result = false;
    if (value && g_types.boolean && env->IsInstanceOf(value, g_types.boolean)) {
        result = env->CallBooleanMethod(value, g_types.booleanValue) == JNI_TRUE;
        if (JavaException::Check(env, "Boolean.booleanValue")) result = false;
    }
    if (value) env->DeleteLocalRef(value);
    return result;
}

std::string JavaInterfaceProxy::StringArg(JNIEnv* env, jobjectArray args, int index) {
    jobject value = ArgAt(env, args, index);
    std::string text;
    if (value && g_types.string && env->IsInstanceOf(value, g_types.string))
        text = JavaString::FromJava(env, static_cast<jstring>(value));
    // Released at once, so a callback that reads many arguments doesn't pile up local references.
    if (value) env->DeleteLocalRef(value);
    return text;
}

std::string JavaInterfaceProxy::ThreadName(JNIEnv* env) {
    // The class is null until RegisterNatives has looked the types up.
    if (!g_types.thread) return "?";
    LocalFrame frame(env, 4);
    jobject thread = env->CallStaticObjectMethod(g_types.thread, g_types.currentThread);
    if (JavaException::Check(env, "Thread.currentThread") || !thread) return "?";
    auto name = static_cast<jstring>(env->CallObjectMethod(thread, g_types.getName));
    if (JavaException::Check(env, "Thread.getName")) return "?";
    return JavaString::FromJava(env, name);
}

}  // namespace Platform::Java
