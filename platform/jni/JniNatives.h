#pragma once

#include <jni.h>

#include <string>

namespace plat {

// Binds the activity's native methods, `buyItemOk(String)` and `buyItemFail()`, on a Java class
// to `JavaNatives`. The message is converted to UTF-8 on the calling Java thread, while its
// reference is valid; the rest happens on the engine thread.
class JniNatives {
public:
    // False (with no exception left pending) when the class or a method is missing.
    static bool register_on(JNIEnv* env, const std::string& class_name);
};

} // namespace plat
