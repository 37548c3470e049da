#pragma once

#include "platform/jni/JniJavaBridge.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace jnitest {

// The one VM of the test program (a VM cannot be created twice), made on first use with the
// Java side's test classes and JNI checking on; null when it cannot start.
JavaVM* the_vm();
// What the VM printed since the last look, its -Xcheck:jni warnings included.
std::string take_vm_output();

// A test against the real VM: a fresh platform with the JNI bridge installed. It fails when an
// exception is left pending or the VM warned.
class JvmTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // What the Java side received since the last look.
    std::string take_log();
    void set_query_answer(std::int64_t answer);

    plat::testkit::Harness harness;
    std::unique_ptr<plat::JniJavaBridge> bridge;
    JNIEnv* env = nullptr;
};

} // namespace jnitest
