#pragma once

#include <jni.h>

namespace Platform::Java {

// Frees the local references made inside its scope: a thread the game attached keeps local
// references until it detaches, so every call from the game's threads runs in a frame.
class LocalFrame {
  public:
    explicit LocalFrame(JNIEnv* env, jint capacity = 16) : _env(env) {
        _pushed = env->PushLocalFrame(capacity) == 0;
    }
    ~LocalFrame() {
        if (_pushed) _env->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

    bool ok() const { return _pushed; }

  private:
    JNIEnv* _env;
    bool _pushed = false;
};

}  // namespace Platform::Java
