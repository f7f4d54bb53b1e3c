#pragma once

#include <jni.h>

#include <string>
#include <string_view>

#include "platform/java/GlobalRef.h"

namespace Platform::Java {

// A C++ object behind a Java object that implements a Java interface (a java.lang.reflect
// proxy with the game's native invocation handler, com.mewvale.jni.NativeInvocationHandler).
// Java calls its methods on any thread; Invoke receives them with the method's name and its
// boxed arguments. The Java object names this object by a handle; once this object is
// destroyed the handle leads nowhere and the calls do nothing, so Java may keep the object.
class JavaInterfaceProxy {
  public:
    // The Java handler class, shipped with the game's Java part.
    static constexpr const char* kHandlerClass = "com.mewvale.jni.NativeInvocationHandler";

    // Creates the Java object implementing `interfaceName` (binary name). Without a VM, or
    // when Java refuses, the object has no Java side (logged) and javaObject() is null.
    explicit JavaInterfaceProxy(const std::string& interfaceName);
    // Waits for calls in progress on other threads.
    virtual ~JavaInterfaceProxy();
    JavaInterfaceProxy(const JavaInterfaceProxy&) = delete;
    JavaInterfaceProxy& operator=(const JavaInterfaceProxy&) = delete;

    jobject javaObject() const { return _object.get(); }
    const std::string& interfaceName() const { return _interfaceName; }

    // Registers the handler's native method; called once when the VM starts.
    static bool RegisterNatives(JNIEnv* env);

    // Boxed arguments of a call; the defaults when absent or of another type.
    static int IntArg(JNIEnv* env, jobjectArray args, int index);
    static bool BoolArg(JNIEnv* env, jobjectArray args, int index);
    static std::string StringArg(JNIEnv* env, jobjectArray args, int index);
    // The calling Java thread's name.
    static std::string ThreadName(JNIEnv* env);

  protected:
    // Ends the calls from Java, waiting for those in progress. A derived class calls it first
    // in its destructor, so no call reaches a half-destroyed object; idempotent.
    void Detach();

    // One call from Java, on the caller's thread. Returns the result as a local reference
    // (null for void methods). Must not throw: what it throws is logged and dropped.
    virtual jobject Invoke(JNIEnv* env, std::string_view method, jobjectArray args) = 0;

  private:
    static jobject Dispatch(JNIEnv* env, jclass, jlong handle, jstring method, jobjectArray args);

    std::string _interfaceName;
    jlong _handle = 0;
    GlobalRef _object;
};

}  // namespace Platform::Java
