/*
 * Ties JNI global references to C++ objects, one owner each.
 */
#include "platform/java/GlobalRef.h"

#include "platform/java/JavaRuntime.h"

namespace Platform::Java {

GlobalRef::GlobalRef(JNIEnv* env, jobject object)
    : _ref(object ? env->NewGlobalRef(object) : nullptr) {}

GlobalRef::~GlobalRef() {
    reset();
}

GlobalRef& GlobalRef::operator=(GlobalRef&& other) noexcept {
    // Moving onto itself must skip reset, which would delete the reference being kept.
    if (this != &other) {
        reset();
        _ref = std::exchange(other._ref, nullptr);
    }
    return *this;
}

void GlobalRef::reset() {
    if (!_ref) return;
    // Without a running VM the pointer is simply dropped.
    if (JNIEnv* env = JavaRuntime::IsRunning() ? JavaRuntime::Env() : nullptr)
        env->DeleteGlobalRef(_ref);
    _ref = nullptr;
}

}  // namespace Platform::Java
