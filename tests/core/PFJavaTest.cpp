/*
 * Checks the wrappers that call static Java methods, with a scripted bridge standing in for Java.
 * Two tables drive most of it: commands, which return nothing, and queries, which return a number.
 * For each entry the recorded class, method, signature and arguments are compared, and then the
 * case where Java lacks the method. The bridge is shared, so the command tests reset it after
 * every row.
 */
#include "core/PFJava.h"

#include "platform/java/ScriptedJavaBridge.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using plat::JavaArgs;

class PFJavaTest : public ::testing::Test {
protected:
    plat::testkit::Harness harness;

    // The one call the stand-in saw.
    plat::JavaCall only_call() {
        // A soft check, because this function has to return a value; the next line then avoids
        // taking the front of an empty list.
        EXPECT_EQ(java.records().size(), 1u);
        return java.records().empty() ? plat::JavaCall{} : java.records().front().call;
    }

    plat::ScriptedJavaBridge& java = plat::ScriptedJavaBridge::get();
};

// One row of the command table: run makes the call, and the other fields say what the bridge must
// have recorded.
struct Command {
    const char* method;
    const char* signature;
    std::function<void()> run;
    JavaArgs args;
};

// Defined before the tables on purpose: objects in one source file are initialised in order, and
// the command table copies this text.
const std::string kText = "abc";

// In these signatures "Ljava/lang/String;" is a string, J a 64-bit integer and V no result. That
// is why the numbers are expected as int64 even where the wrapper is given a plain literal.
const std::vector<Command> kCommands = {
    {"of_rate", "()V", [] { PFJava::of_call_static_void("of_rate"); }, {}},
    {"of_noad_set", "()V", [] { PFJava::of_call_static_void("of_noad_set"); }, {}},
    {"of_adjust_track", "(Ljava/lang/String;)V", [] { PFJava::of_adjust_track(kText); }, {kText}},
    {"of_money_buy1", "(Ljava/lang/String;)V", [] { PFJava::of_buy(kText); }, {kText}},
    {"of_satcic_ostrel_track",
     "(Ljava/lang/String;)V",
     [] { PFJava::of_satcic_ostrel_track(kText); },
     {kText}},
    {"of_toast", "(Ljava/lang/String;)V", [] { PFJava::of_toast(kText); }, {kText}},
    {"of_vedio_play",
     "(Ljava/lang/String;J)V",
     [] { PFJava::cpp_func_of_play_ad_video(kText, 42); },
     {kText, std::int64_t{42}}},
    {"of_ad_interval_pub",
     "(Ljava/lang/String;J)V",
     [] { PFJava::cpp_func_of_play_inter_pub(kText, -1); },
     {kText, std::int64_t{-1}}},
};

TEST_F(PFJavaTest, CommandsCallTheirMethodWithTheirArguments) {
    for (const auto& c : kCommands) {
        c.run();
        const auto call = only_call();
        EXPECT_EQ(call.class_name, "Velsinor") << c.method;
        EXPECT_EQ(call.method, c.method);
        EXPECT_EQ(call.signature, c.signature) << c.method;
        EXPECT_EQ(call.args, c.args) << c.method;
        // Without this, the second row would find two records and the single-call check would
        // fail.
        java.reset();
    }
}

TEST_F(PFJavaTest, MissingCommandsCallNothing) {
    for (const auto& c : kCommands) {
        java.set_missing(c.method);
        c.run();
        ASSERT_EQ(java.records().size(), 1u) << c.method;
        // The attempt is still recorded, but marked as not found, so nothing ran on the Java side.
        EXPECT_FALSE(java.records()[0].found) << c.method;
        java.reset();
    }
}

// One row of the query table; the lambda fixes the arguments, so the tests vary just the answer.
struct Query {
    const char* method;
    std::function<int()> ask;
};

const std::vector<Query> kQueries = {
    {"of_vedio_can_play", [] { return PFJava::cpp_func_of_can_play_ad_video("shop", 7); }},
    {"java_func_of_inter_can_play",
     [] { return PFJava::cpp_func_of_can_play_ad_inter("shop", 7); }},
};

TEST_F(PFJavaTest, QueriesAnswerOneOnlyForExactlyOne) {
    for (const auto& q : kQueries) {
        // The last answer is 2 to the power 32, plus 1. Its low 32 bits are 1, so code that
        // narrowed to int before comparing would wrongly report yes.
        for (auto [answer, expected] : {std::pair<std::int64_t, int>{1, 1},
                                        {2, 0},
                                        {0, 0},
                                        {-1, 0},
                                        {(std::int64_t{1} << 32) + 1, 0}}) {
            java.answer_long(q.method, answer);
            EXPECT_EQ(q.ask(), expected) << q.method << " answering " << answer;
        }
        const auto call = java.calls_of(q.method).front();
        EXPECT_EQ(call.signature, "(Ljava/lang/String;J)J");
        EXPECT_EQ(call.args, (JavaArgs{std::string("shop"), std::int64_t{7}}));
    }
}

TEST_F(PFJavaTest, MissingQueriesAnswerZero) {
    for (const auto& q : kQueries) {
        // A positive answer is scripted as well, so the 0 can come only from the method being
        // missing.
        java.answer_long(q.method, 1);
        java.set_missing(q.method);
        EXPECT_EQ(q.ask(), 0) << q.method;
    }
}

TEST_F(PFJavaTest, DayNumbersComeFromTheJavaSide) {
    java.answer_long("of_get_today_number", 20240131);
    java.answer_long("of_get_yesterday_number", 20240130);
    EXPECT_EQ(PFJava::of_get_today_number(), 20240131);
    EXPECT_EQ(PFJava::of_get_yesterday_number(), 20240130);
    EXPECT_EQ(java.calls_of("of_get_today_number").front().signature, "()J");
    // From here on the numbers set above are out of reach, and the wrappers give 0 in their place.
    java.set_missing("of_get_today_number");
    java.set_missing("of_get_yesterday_number");
    EXPECT_EQ(PFJava::of_get_today_number(), 0);
    EXPECT_EQ(PFJava::of_get_yesterday_number(), 0);
}

TEST_F(PFJavaTest, VersionNameFallsBackOnlyWhenMissing) {
    java.answer_text("of_static_app_version_name", "2.0.1");
    EXPECT_EQ(PFJava::of_static_app_version_name("1.0"), "2.0.1");
    EXPECT_EQ(java.calls_of("of_static_app_version_name").front().signature,
              "()Ljava/lang/String;");
    // An empty text is a real answer and is returned as it stands; the fallback is for a missing
    // method alone.
    java.answer_text("of_static_app_version_name", "");
    EXPECT_EQ(PFJava::of_static_app_version_name("1.0"), "");
    java.set_missing("of_static_app_version_name");
    EXPECT_EQ(PFJava::of_static_app_version_name("1.0"), "1.0");
    // Called without an argument, the fallback is the empty text.
    EXPECT_EQ(PFJava::of_static_app_version_name(), "");
}

} // namespace
