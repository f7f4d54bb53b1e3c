/*
 * Turns a pending Java exception into a log line and a plain bool, using the throwable's own
 * toString for the text.
 */
#include "platform/java/JavaException.h"

#include "platform/engine/Log.h"
#include "platform/java/JavaString.h"

namespace Platform::Java {

bool JavaException::Check(JNIEnv* env, std::string_view what) {
    if (!env->ExceptionCheck()) return false;
    jthrowable error = env->ExceptionOccurred();
    // Has to come before Describe, whose class lookup and method call are not allowed while an
    // exception is pending. The local reference taken above keeps the throwable reachable.
    env->ExceptionClear();
    std::string text = Describe(env, error);
    env->DeleteLocalRef(error);
    Log::Error("Java: " + std::string(what) + " threw " + text);
    return true;
}

std::string JavaException::Describe(JNIEnv* env, jthrowable error) {
    if (!error) return "an unknown error";
    jclass type = env->FindClass("java/lang/Throwable");
    if (!type) {
        // A failed lookup leaves an exception of its own, cleared so that Check returns with none
        // pending.
        env->ExceptionClear();
        return "an error";
    }
    jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
    env->DeleteLocalRef(type);
    if (!toString) {
        env->ExceptionClear();
        return "an error";
    }
    auto text = static_cast<jstring>(env->CallObjectMethod(error, toString));
    if (env->ExceptionCheck()) {
        // Its toString threw as well: nothing more to learn from it.
        env->ExceptionClear();
        return "an error whose description failed";
    }
    std::string result = JavaString::FromJava(env, text);
    env->DeleteLocalRef(text);
    return result;
}

}  // namespace Platform::Java
