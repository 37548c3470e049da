/*
 * Starts one Java VM for the whole process on first use and ties each test to it through a fresh
 * bridge. What the VM prints passes through capture_vm_output into a mutex-guarded string, which
 * take_vm_output hands over and empties. SetUp discards the Java log and VM text left from before,
 * so TearDown searches for warnings in the current test's output.
 */
#include "JvmTest.h"

#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <utility>

namespace jnitest {
namespace {

std::mutex vm_output_lock;
std::string vm_output;

jint JNICALL capture_vm_output(FILE*, const char* format, va_list args) {
    // Text past 1023 characters is cut off, yet the returned length is that of the full text.
    char buffer[1024];
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    std::lock_guard<std::mutex> lock(vm_output_lock);
    vm_output += buffer;
    return n;
}

} // namespace

std::string take_vm_output() {
    std::lock_guard<std::mutex> lock(vm_output_lock);
    return std::exchange(vm_output, {});
}

JavaVM* the_vm() {
    // A static initialiser runs once even with several threads, so a failed start is remembered as
    // null and not tried again.
    static JavaVM* vm = []() -> JavaVM* {
        // The option array points into this string, so it has to live until JNI_CreateJavaVM
        // returns.
        std::string class_path = std::string("-Djava.class.path=") + M3_JAVA_JAR;
        JavaVMOption options[] = {
            {const_cast<char*>(class_path.c_str()), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            // Small and single-threaded collection: many of these VMs run side by side.
            {const_cast<char*>("-Xmx64m"), nullptr},
            {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&capture_vm_output)},
        };
        JavaVMInitArgs init{};
        init.version = JNI_VERSION_1_8;
        init.nOptions = static_cast<jint>(std::size(options));
        init.options = options;
        JavaVM* made = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&made, reinterpret_cast<void**>(&env), &init) != JNI_OK)
            return nullptr;
        return made;
    }();
    return vm;
}

void JvmTest::SetUp() {
    ASSERT_NE(the_vm(), nullptr);
    bridge = std::make_unique<plat::JniJavaBridge>(the_vm());
    plat::JavaBridge::install(bridge.get());
    env = bridge->env();
    take_log();
    take_vm_output();
}

void JvmTest::TearDown() {
    plat::JavaBridge::install(nullptr);
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(take_vm_output().find("WARNING"), std::string::npos);
}

std::string JvmTest::take_log() {
    // The "?" tells a failed call from an empty log.
    return bridge->call_text("Velsinor", "take_log", "()Ljava/lang/String;").value_or("?");
}

void JvmTest::set_query_answer(std::int64_t answer) {
    ASSERT_TRUE(bridge->call_void("Velsinor", "set_query_answer", "(J)V", {answer}));
}

} // namespace jnitest
