#pragma once

#include <jni.h>

#include <utility>

namespace Platform::Java {

// A global reference owned by C++: what outlives one JNI call (the SDK object, classes,
// callback objects) is held through one.
class GlobalRef {
  public:
    GlobalRef() = default;
    // A new global reference to `object` (null stays null).
    GlobalRef(JNIEnv* env, jobject object);
    ~GlobalRef();
    GlobalRef(GlobalRef&& other) noexcept : _ref(std::exchange(other._ref, nullptr)) {}
    GlobalRef& operator=(GlobalRef&& other) noexcept;
    GlobalRef(const GlobalRef&) = delete;
    GlobalRef& operator=(const GlobalRef&) = delete;

    jobject get() const { return _ref; }
    explicit operator bool() const { return _ref != nullptr; }
    void reset();

  private:
    jobject _ref = nullptr;
};

}  // namespace Platform::Java
