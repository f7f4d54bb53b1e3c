#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace Platform::Java {

// Text across JNI. JNI's own UTF functions speak modified UTF-8 (NUL as two bytes, characters
// beyond the BMP as two three-byte surrogates), which is not the UTF-8 the game holds; the
// conversion goes through UTF-16 instead, so every character crosses intact. Invalid UTF-8
// bytes become U+FFFD.
class JavaString {
  public:
    // A new local reference; null only when Java is out of memory (exception pending).
    static jstring ToJava(JNIEnv* env, std::string_view utf8);
    // Empty for a null string.
    static std::string FromJava(JNIEnv* env, jstring text);

    static std::u16string Utf8ToUtf16(std::string_view utf8);
    static std::string Utf16ToUtf8(std::u16string_view utf16);
};

}  // namespace Platform::Java
