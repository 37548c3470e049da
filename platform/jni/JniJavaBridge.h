#pragma once

#include "platform/java/JavaBridge.h"

#include <jni.h>

#include <map>
#include <string>

namespace plat {

// The Java bridge over a real VM. Classes are found once and kept as global references;
// methods are looked up before every call. A pending Java exception after a lookup or a call
// is cleared and the call counts as missing, and every local reference made for a call is
// deleted, so that a long-lived native thread neither leaks references nor calls into the VM
// with an exception pending.
class JniJavaBridge : public JavaBridge {
public:
    // Without a VM (null) every call is missing.
    explicit JniJavaBridge(JavaVM* vm) : vm_(vm) {}
    ~JniJavaBridge() override;
    JniJavaBridge(const JniJavaBridge&) = delete;
    JniJavaBridge& operator=(const JniJavaBridge&) = delete;

    // The calling thread's environment, attaching the thread to the VM the first time (it is
    // detached again when it ends); null when that fails or there is no VM.
    JNIEnv* env();

protected:
    std::optional<JavaValue> invoke(const JavaCall& call) override;

private:
    jclass find_class(JNIEnv* env, const std::string& name);

    JavaVM* vm_;
    std::map<std::string, jclass> classes_;
};

} // namespace plat
