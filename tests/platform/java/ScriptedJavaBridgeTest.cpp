/*
 * Calls a scripted Java bridge and checks its answers, its call records and which bridge is
 * current. Tests script answers or mark methods missing by name, make calls, then read the records
 * back. The scripted bridge is one shared instance, so what a test scripts stays in it until a new
 * harness clears it. A call with an unfit signature or an impossible name is refused without a
 * record, while a method marked missing is recorded as not found.
 */
#include "platform/java/ScriptedJavaBridge.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

namespace {

using plat::JavaArgs;
using plat::JavaBridge;
using plat::ScriptedJavaBridge;

constexpr const char* kCls = "Thing";

class ScriptedJavaBridgeTest : public ::testing::Test {
protected:
    plat::testkit::Harness harness;
    ScriptedJavaBridge& java = ScriptedJavaBridge::get();
};

TEST_F(ScriptedJavaBridgeTest, IsTheDefaultBridge) {
    EXPECT_EQ(&JavaBridge::get(), &java);
    ScriptedJavaBridge other;
    JavaBridge::install(&other);
    EXPECT_EQ(&JavaBridge::get(), &other);
    // Installing null brings the default bridge back.
    JavaBridge::install(nullptr);
    EXPECT_EQ(&JavaBridge::get(), &java);
    {
        ScriptedJavaBridge brief;
        // The bridge dies at the end of this block while still installed; get() must then fall
        // back to the default and not return a dead object.
        JavaBridge::install(&brief);
    }
    EXPECT_EQ(&JavaBridge::get(), &java);
}

TEST_F(ScriptedJavaBridgeTest, AHarnessStartsWithAFreshStandIn) {
    java.set_missing("ask");
    java.answer_long("ask", 5);
    java.call_long(kCls, "ask", "()J");
    ScriptedJavaBridge other;
    JavaBridge::install(&other);
    // Building a second harness is what resets the bridge, even with the first one still alive.
    plat::testkit::Harness next;
    EXPECT_EQ(&JavaBridge::get(), &java);
    EXPECT_TRUE(java.records().empty());
    // Zero proves both settings are gone: a leftover missing mark would give nullopt, and a
    // leftover script would give 5.
    EXPECT_EQ(java.call_long(kCls, "ask", "()J"), 0);
}

TEST_F(ScriptedJavaBridgeTest, AnswersByScriptAndDefaultsToZero) {
    java.answer_long("ask", 7);
    java.answer_text("name", "v1.2");
    EXPECT_EQ(java.call_long(kCls, "ask", "()J"), 7);
    // An unscripted method still counts as present, so it answers 0 or empty text; nullopt is kept
    // for missing ones.
    EXPECT_EQ(java.call_long(kCls, "other", "()J"), 0);
    EXPECT_EQ(java.call_text(kCls, "name", "()Ljava/lang/String;"), "v1.2");
    EXPECT_EQ(java.call_text(kCls, "other", "()Ljava/lang/String;"), "");
    EXPECT_TRUE(java.call_void(kCls, "go", "()V"));
}

TEST_F(ScriptedJavaBridgeTest, TextAnswersArriveAsWellFormedUtf8) {
    // The byte FF cannot occur in UTF-8, so it comes back as U+FFFD, which is EF BF BD.
    java.answer_text("name", "a\xFF");
    EXPECT_EQ(java.call_text(kCls, "name", "()Ljava/lang/String;"), "a\xEF\xBF\xBD");
}

TEST_F(ScriptedJavaBridgeTest, MissingMethodsAnswerNothingAndAreRecordedAsNotFound) {
    java.set_missing("ask");
    // The missing mark wins over a scripted answer but does not erase it: the 1 comes through once
    // the mark is lifted.
    java.answer_long("ask", 1);
    EXPECT_EQ(java.call_long(kCls, "ask", "()J"), std::nullopt);
    EXPECT_FALSE(java.call_void(kCls, "ask", "()V"));
    ASSERT_EQ(java.records().size(), 2u);
    EXPECT_FALSE(java.records()[0].found);
    // records() holds both failed calls, whereas calls_of() leaves out those not found.
    EXPECT_TRUE(java.calls_of("ask").empty());
    java.set_missing("ask", false);
    EXPECT_EQ(java.call_long(kCls, "ask", "()J"), 1);
}

TEST_F(ScriptedJavaBridgeTest, RecordsEveryCallWithItsArgumentsAndTime) {
    const JavaArgs args{std::string("shop"), std::int64_t{12}};
    harness.set_epoch(1000);
    java.call_void(kCls, "show", "(Ljava/lang/String;J)V", args);
    harness.advance(0.5);
    java.call_void(kCls, "show", "(Ljava/lang/String;J)V", {std::string("map"), std::int64_t{3}});
    const auto calls = java.calls_of("show");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].class_name, kCls);
    EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;J)V");
    EXPECT_EQ(calls[0].args, args);
    EXPECT_EQ(std::get<std::string>(calls[1].args[0]), "map");
    EXPECT_DOUBLE_EQ(java.records()[0].time, 1000);
    // Record times follow the harness clock: 1000 plus the 0.5 s advanced. The tolerance allows
    // for rounding over the steps.
    EXPECT_NEAR(java.records()[1].time, 1000.5, 1e-6);
}

TEST_F(ScriptedJavaBridgeTest, CallsThatDoNotFitTheirSignatureAreMissing) {
    EXPECT_FALSE(java.call_void(kCls, "show", "(Ljava/lang/String;)V", {std::int64_t{1}}));
    // The result type must match the kind of call too: call_void refuses J, and call_long refuses
    // V below.
    EXPECT_FALSE(java.call_void(kCls, "show", "()J"));
    EXPECT_EQ(java.call_long(kCls, "ask", "()V"), std::nullopt);
    EXPECT_EQ(java.call_long(kCls, "ask", "(I)J", {std::int64_t{1}}), std::nullopt);
    EXPECT_TRUE(java.records().empty());
}

TEST_F(ScriptedJavaBridgeTest, NamesThatNoJavaNameCanBeAreMissing) {
    using namespace std::string_literals;
    // The s suffix keeps the full length, so the name with a NUL inside is not cut to "go". The
    // others are a stray byte, an overlong NUL, a four-byte character and an empty name.
    for (const std::string& name :
         {"go\0more"s, "g\xFFo"s, "g\xC0\x80o"s, "g\xF0\x9F\x98\x80o"s, ""s}) {
        EXPECT_FALSE(java.call_void(kCls, name, "()V"));
        EXPECT_FALSE(java.call_void(name, "go", "()V"));
    }
    EXPECT_TRUE(java.records().empty());
    // Letters beyond ASCII are accepted when well formed, so the refusals above are not a ban on
    // non-ASCII bytes.
    EXPECT_TRUE(java.call_void("com/example/Caf\xC3\xA9", "gr\xC3\xBC\xC3\x9F", "()V"));
}

} // namespace
