/*
 * Runs the JNI bridge against a real Java VM and checks both directions of traffic. Outgoing calls
 * go through PFJava or the bridge itself, and the Java side keeps a log that the tests compare to
 * see what arrived. Calls that can't be made must come back as missing and leave no exception
 * pending, since that would upset the next JNI call. Incoming native calls are held until the
 * engine's next step.
 */
#include "JvmTest.h"

#include "core/PFJava.h"
#include "platform/java/JavaNatives.h"
#include "platform/jni/JniNatives.h"
#include "platform/runtime/Stage.h"

#include <thread>

namespace {

using namespace std::string_literals;

using JniJavaBridgeTest = jnitest::JvmTest;
using jnitest::the_vm;

TEST_F(JniJavaBridgeTest, TextAndLongArgumentsArrive) {
    PFJava::of_buy("coins.pack_3");
    // 2^40 is 1099511627776, which doesn't fit in 32 bits, so a narrowed argument would show in
    // the log.
    PFJava::cpp_func_of_play_ad_video("shop", std::int64_t{1} << 40);
    PFJava::cpp_func_of_play_inter_pub("level_end", -7);
    PFJava::of_call_static_void("of_rate");
    PFJava::of_adjust_track("tok9");
    PFJava::of_satcic_ostrel_track("a=1\r\nb=2\r\n");
    // The log ends each entry with its own newline, hence the extra one after the text that
    // already ends in \r\n.
    EXPECT_EQ(take_log(), "of_money_buy1 coins.pack_3\n"
                          "of_vedio_play shop 1099511627776\n"
                          "of_ad_interval_pub level_end -7\n"
                          "of_rate\n"
                          "of_adjust_track tok9\n"
                          "of_satcic_ostrel_track a=1\r\nb=2\r\n\n");
}

TEST_F(JniJavaBridgeTest, QueriesAnswerOneOnlyForExactlyOne) {
    set_query_answer(1);
    EXPECT_EQ(PFJava::cpp_func_of_can_play_ad_video("shop", 12), 1);
    EXPECT_EQ(PFJava::cpp_func_of_can_play_ad_inter("pause", 3), 1);
    // Any answer other than 1 means no, so 2 must come out as 0 and not be passed on or taken as
    // true.
    set_query_answer(2);
    EXPECT_EQ(PFJava::cpp_func_of_can_play_ad_video("shop", 12), 0);
    EXPECT_EQ(PFJava::cpp_func_of_can_play_ad_inter("pause", 3), 0);
    EXPECT_EQ(take_log(), "of_vedio_can_play shop 12\njava_func_of_inter_can_play pause 3\n"
                          "of_vedio_can_play shop 12\njava_func_of_inter_can_play pause 3\n");
}

TEST_F(JniJavaBridgeTest, MissingMethodsAndClassesAreMissingWithNoExceptionPending) {
    EXPECT_FALSE(bridge->call_void("Velsinor", "of_not_there", "()V"));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(bridge->call_long("Velsinor", "of_rate", "()J"), std::nullopt); // wrong signature
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(bridge->call_long("NoSuchClass", "of_rate", "()J"), std::nullopt);
    EXPECT_FALSE(env->ExceptionCheck());
    PFJava::of_call_static_void("of_not_there");
    EXPECT_FALSE(env->ExceptionCheck());
    // A good call after the failed ones shows that the bridge still works, and the log shows that
    // none of the others reached Java.
    PFJava::of_call_static_void("of_rate");
    EXPECT_EQ(take_log(), "of_rate\n");
}

TEST_F(JniJavaBridgeTest, AThrowingMethodIsMissingAndLeavesNoExceptionPending) {
    EXPECT_FALSE(bridge->call_void("Velsinor", "of_throw", "()V"));
    EXPECT_FALSE(env->ExceptionCheck());
    PFJava::of_call_static_void("of_throw");
    EXPECT_FALSE(env->ExceptionCheck());
    PFJava::of_call_static_void("of_policy_show");
    EXPECT_EQ(take_log(), "of_policy_show\n");
}

TEST_F(JniJavaBridgeTest, TextAndNumberResultsComeBack) {
    // Java holds the last character as a surrogate pair. JNI's modified UTF-8 would give two
    // three-byte pieces; the four bytes expected here are standard UTF-8.
    EXPECT_EQ(PFJava::of_static_app_version_name("none"), "3.1.4-\xC3\xA9\xF0\x9F\x98\x80");
    // A null string from Java is an empty text, not a missing result, so callers can tell it from
    // a failed call.
    EXPECT_EQ(bridge->call_text("Velsinor", "of_null_text", "()Ljava/lang/String;"), "");
    // Lone surrogates cannot be written in UTF-8; each comes back as U+FFFD.
    EXPECT_EQ(bridge->call_text("Velsinor", "of_broken_text", "()Ljava/lang/String;"),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
    EXPECT_EQ(PFJava::of_get_today_number(), 20240131);
    EXPECT_EQ(PFJava::of_get_yesterday_number(), 20240130);
}

TEST_F(JniJavaBridgeTest, IllFormedTextPassesLeniently) {
    // A legacy code-page exclamation mark, a NUL and a cut-off sequence: none may abort the VM.
    PFJava::of_toast("Congratulations\xA3\xA1 You got 5 gold coins!");
    // The cut-off E2 82 becomes a single U+FFFD, while the stray bytes A3 and A1 above become one
    // each. The NUL must not end the text.
    PFJava::of_toast("a\0b\xE2\x82"s);
    PFJava::of_toast("\xF0\x9F\x98\x80");
    EXPECT_EQ(take_log(),
              "of_toast Congratulations\xEF\xBF\xBD\xEF\xBF\xBD You got 5 gold coins!\n" +
                  "of_toast a\0b\xEF\xBF\xBD\n"s + "of_toast \xF0\x9F\x98\x80\n");
}

TEST_F(JniJavaBridgeTest, ManyCallsOnOneNativeThreadLeaveNoLocalReferencesBehind) {
    // This thread never returns to Java, so references left undeleted would pile up, and the
    // VM's JNI checking warns about that (see TearDown).
    for (int i = 0; i < 2000; ++i) {
        PFJava::of_static_app_version_name();
        PFJava::cpp_func_of_can_play_ad_video("shop", i);
    }
    // Shows that the calls really reached Java; calls that failed early would leave no references
    // and prove nothing.
    EXPECT_NE(take_log(), "");
}

TEST_F(JniJavaBridgeTest, AnotherThreadIsAttachedOnItsFirstCallAndDetachedWhenItEnds) {
    std::int64_t today = 0;
    std::string java_name;
    std::thread worker([&] {
        plat::JniJavaBridge own(the_vm());
        today = own.call_long("Velsinor", "of_get_today_number", "()J").value_or(-1);
        java_name =
            own.call_text("Velsinor", "current_thread_name", "()Ljava/lang/String;").value_or("");
    });
    // The join must come first: it makes the worker's results readable here, and the thread has to
    // end before it can be found detached.
    worker.join();
    EXPECT_EQ(today, 20240131);
    ASSERT_NE(java_name, "");
    EXPECT_EQ(bridge->call_long("Velsinor", "thread_alive", "(Ljava/lang/String;)J", {java_name}),
              0);
    // The counter-check: asked about this thread, which is still attached, thread_alive answers 1,
    // so the 0 above isn't just its answer to everything.
    EXPECT_EQ(bridge->call_long(
                  "Velsinor", "thread_alive", "(Ljava/lang/String;)J",
                  {bridge->call_text("Velsinor", "current_thread_name", "()Ljava/lang/String;")
                       .value_or("")}),
              1);
}

TEST_F(JniJavaBridgeTest, NamesTheVmCannotTakeAreMissing) {
    // A NUL would cut the name short and call "of_rate"; the ill-formed names abort a checking
    // VM if they reach it.
    PFJava::of_call_static_void("of_rate\0junk"s);
    // FF never occurs in UTF-8, C0 80 is the modified form of NUL, and the four-byte sequence has
    // no place in modified UTF-8. Each name is tried as class and as method.
    for (const std::string& name :
         {"Vel\xFFsinor"s, "Vel\xC0\x80sinor"s, "Vel\xF0\x9F\x98\x80sinor"s, ""s}) {
        EXPECT_FALSE(bridge->call_void(name, "of_rate", "()V"));
        EXPECT_FALSE(bridge->call_void("Velsinor", name, "()V"));
    }
    EXPECT_EQ(take_log(), "");
}

// Uses no fixture, so no VM is needed: with a null VM there is no environment, and calls give
// their missing result instead of crashing.
TEST(JniJavaBridgeWithoutVm, EveryCallIsMissing) {
    plat::JniJavaBridge bridge(nullptr);
    EXPECT_EQ(bridge.env(), nullptr);
    EXPECT_FALSE(bridge.call_void("Velsinor", "of_rate", "()V"));
    EXPECT_EQ(bridge.call_long("Velsinor", "of_get_today_number", "()J"), std::nullopt);
}

TEST_F(JniJavaBridgeTest, NativeMethodsReachTheGameOnlyInTheNextStepOnTheEngineThread) {
    // Java's native methods need their C++ functions bound before the deliver calls below can get
    // through.
    ASSERT_TRUE(plat::JniNatives::register_on(env, "HostActivity"));
    std::vector<std::string> arrived;
    std::vector<std::thread::id> threads;
    std::vector<std::uint64_t> frames;
    const auto note = [&](const std::string& event) {
        arrived.push_back(event);
        threads.push_back(std::this_thread::get_id());
        frames.push_back(plat::Stage::get().frame_number());
    };
    plat::JavaNatives::set_handlers([&](const std::string& m) { note("ok " + m); },
                                    [&] { note("fail"); });
    // Two steps bring the frame number to 2, so events handled in the next step must note frame 3.
    harness.step(2);
    ASSERT_TRUE(bridge->call_void("HostActivity", "deliver_ok", "(Ljava/lang/String;)V",
                                  {"SKU_coins_1 \xC3\xA9"s}));
    ASSERT_TRUE(bridge->call_void("HostActivity", "deliver_fail", "()V"));
    // Both Java calls have returned, yet no handler has run; the events wait for the step.
    EXPECT_TRUE(arrived.empty());
    harness.step();
    EXPECT_EQ(arrived, (std::vector<std::string>{"ok SKU_coins_1 \xC3\xA9", "fail"}));
    EXPECT_EQ(threads, (std::vector<std::thread::id>(2, std::this_thread::get_id())));
    // Two entries of value 3: both events arrive in the same step, in the order they were sent.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>(2, 3)));
}

TEST_F(JniJavaBridgeTest, RegisteringOnAMissingClassFailsQuietly) {
    EXPECT_FALSE(plat::JniNatives::register_on(env, "NoSuchActivity"));
    EXPECT_FALSE(plat::JniNatives::register_on(env, "Velsinor")); // declares no native methods
}

} // namespace
