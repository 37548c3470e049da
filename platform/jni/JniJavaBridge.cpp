#include "platform/jni/JniJavaBridge.h"

#include "platform/jni/JniText.h"

#include <vector>

namespace plat {
namespace {

// True when an exception was pending; it is cleared either way.
bool cleared_exception(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Detaches, when its thread ends, a thread that a bridge attached to the VM: a native thread
// that ends attached leaks its Java thread object, and some VMs abort on it. A thread the VM
// or its owner attached is left alone, and so is one that was detached already.
class AttachedThread {
public:
    ~AttachedThread() {
        void* env = nullptr;
        if (vm_ && vm_->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) vm_->DetachCurrentThread();
    }
    void attached_to(JavaVM* vm) { vm_ = vm; }

private:
    JavaVM* vm_ = nullptr;
};

thread_local AttachedThread attached_thread;

// Local references made for one call, deleted when the call is over.
class LocalRefs {
public:
    explicit LocalRefs(JNIEnv* env) : env_(env) {}
    ~LocalRefs() {
        for (jobject ref : refs_)
            env_->DeleteLocalRef(ref);
    }
    LocalRefs(const LocalRefs&) = delete;
    LocalRefs& operator=(const LocalRefs&) = delete;

    template <class T> T keep(T ref) {
        if (ref) refs_.push_back(ref);
        return ref;
    }

private:
    JNIEnv* env_;
    std::vector<jobject> refs_;
};

// The call's arguments as JNI values; false when a string could not be made.
bool to_jvalues(JNIEnv* env, const JavaArgs& args, LocalRefs& refs, std::vector<jvalue>& out) {
    for (const auto& arg : args) {
        jvalue v{};
        if (const auto* text = std::get_if<std::string>(&arg)) {
            v.l = refs.keep(JniText::to_java(env, *text));
            if (!v.l) return false;
        } else {
            v.j = static_cast<jlong>(std::get<std::int64_t>(arg));
        }
        out.push_back(v);
    }
    return true;
}

std::optional<JavaValue> call_static(JNIEnv* env, jclass cls, jmethodID method, JavaType result,
                                     const jvalue* args, LocalRefs& refs) {
    switch (result) {
    case JavaType::Void:
        env->CallStaticVoidMethodA(cls, method, args);
        if (cleared_exception(env)) return std::nullopt;
        return std::monostate{};
    case JavaType::Long: {
        const jlong answer = env->CallStaticLongMethodA(cls, method, args);
        if (cleared_exception(env)) return std::nullopt;
        return std::int64_t{answer};
    }
    case JavaType::Text: {
        auto answer =
            refs.keep(static_cast<jstring>(env->CallStaticObjectMethodA(cls, method, args)));
        if (cleared_exception(env)) return std::nullopt;
        return JniText::to_utf8(env, answer);
    }
    }
    return std::nullopt;
}

} // namespace

JniJavaBridge::~JniJavaBridge() {
    JNIEnv* e = env();
    if (!e) return;
    for (auto& [name, cls] : classes_)
        e->DeleteGlobalRef(cls);
}

JNIEnv* JniJavaBridge::env() {
    if (!vm_) return nullptr;
    void* e = nullptr;
    const jint status = vm_->GetEnv(&e, JNI_VERSION_1_6);
    if (status == JNI_OK) return static_cast<JNIEnv*>(e);
    if (status != JNI_EDETACHED) return nullptr;
    // A daemon thread does not hold up the VM's shutdown.
    if (vm_->AttachCurrentThreadAsDaemon(&e, nullptr) != JNI_OK) return nullptr;
    attached_thread.attached_to(vm_);
    return static_cast<JNIEnv*>(e);
}

jclass JniJavaBridge::find_class(JNIEnv* env, const std::string& name) {
    if (const auto it = classes_.find(name); it != classes_.end()) return it->second;
    const jclass local = env->FindClass(name.c_str());
    if (cleared_exception(env) || !local) return nullptr;
    const auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    if (global) classes_.emplace(name, global);
    return global;
}

std::optional<JavaValue> JniJavaBridge::invoke(const JavaCall& call) {
    JNIEnv* e = env();
    if (!e) return std::nullopt;
    cleared_exception(e); // never call into the VM with someone else's exception pending
    const jclass cls = find_class(e, call.class_name);
    if (!cls) return std::nullopt;
    const jmethodID method = e->GetStaticMethodID(cls, call.method.c_str(), call.signature.c_str());
    if (cleared_exception(e) || !method) return std::nullopt;
    LocalRefs refs(e);
    std::vector<jvalue> args;
    if (!to_jvalues(e, call.args, refs, args)) return std::nullopt;
    return call_static(e, cls, method, call.result, args.data(), refs);
}

} // namespace plat
