/*
 * Copies strings between Java and C++ as UTF-16 units, leaving the conversion to TextCodec.
 */
#include "platform/jni/JniText.h"

#include "platform/java/TextCodec.h"

#include <limits>

namespace plat {

jstring JniText::to_java(JNIEnv* env, std::string_view text) {
    const std::u16string units = TextCodec::utf8_to_utf16(text);
    // The length goes to the VM as a signed jsize, so a larger size would be cut by the cast
    // below.
    if (units.size() > static_cast<std::size_t>(std::numeric_limits<jsize>::max())) return nullptr;
    jstring result = env->NewString(reinterpret_cast<const jchar*>(units.data()),
                                    static_cast<jsize>(units.size()));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return nullptr;
    }
    return result;
}

std::string JniText::to_utf8(JNIEnv* env, jstring text) {
    if (!text) return "";
    // The length counts UTF-16 units, not bytes or characters, which is what the buffer holds.
    std::u16string units(static_cast<std::size_t>(env->GetStringLength(text)), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()),
                         reinterpret_cast<jchar*>(units.data()));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return "";
    }
    return TextCodec::utf16_to_utf8(units);
}

} // namespace plat
