#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace Platform::Java {

// A Java exception left by a JNI call. Every call into Java is followed by Check: the
// exception is cleared (a pending exception makes every later JNI call undefined), described
// and written to the error log, and the caller goes on with its fallback.
class JavaException {
  public:
    // True when an exception was pending; `what` names the call in the log line.
    static bool Check(JNIEnv* env, std::string_view what);
    // The text of a throwable: its class and message (Throwable.toString).
    static std::string Describe(JNIEnv* env, jthrowable error);
};

}  // namespace Platform::Java
