/*
 * Connects two Java native methods to their C++ handlers through a registration table. Each entry
 * function drops the JNI details and forwards to JavaNatives, which queues the event.
 */
#include "platform/jni/JniNatives.h"

#include "platform/java/JavaNatives.h"
#include "platform/jni/JniText.h"

namespace plat {
namespace {

void JNICALL buy_item_ok(JNIEnv* env, jobject, jstring message) {
    JavaNatives::buy_item_ok(JniText::to_utf8(env, message));
}

void JNICALL buy_item_fail(JNIEnv*, jobject) {
    JavaNatives::buy_item_fail();
}

} // namespace

bool JniNatives::register_on(JNIEnv* env, const std::string& class_name) {
    const jclass cls = env->FindClass(class_name.c_str());
    if (!cls) {
        env->ExceptionClear();
        return false;
    }
    const JNINativeMethod methods[] = {
        {const_cast<char*>("buyItemOk"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&buy_item_ok)},
        {const_cast<char*>("buyItemFail"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&buy_item_fail)},
    };
    // The count must match the table above.
    const bool registered = env->RegisterNatives(cls, methods, 2) == JNI_OK;
    // A failed registration leaves a Java exception pending; clearing is harmless when there is
    // none.
    env->ExceptionClear();
    env->DeleteLocalRef(cls);
    return registered;
}

} // namespace plat
