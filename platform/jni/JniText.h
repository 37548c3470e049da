#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace plat {

// Strings across JNI without the modified UTF-8 of NewStringUTF / GetStringUTFChars: texts go
// over as UTF-16, so an ill-formed byte in the game's text can never reach (and abort) the VM,
// and texts from Java come back as standard UTF-8.
class JniText {
public:
    // A new local string reference, ill-formed bytes replaced by U+FFFD; null (with no
    // exception left pending) when the VM could not allocate it.
    static jstring to_java(JNIEnv* env, std::string_view text);
    // "" for a null reference or when the characters could not be read.
    static std::string to_utf8(JNIEnv* env, jstring text);
};

} // namespace plat
