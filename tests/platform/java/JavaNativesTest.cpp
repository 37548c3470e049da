/*
 * Posts events to JavaNatives, partly from other threads, and checks that the handlers run later,
 * in order, on the thread that steps the engine. The fixture's handlers note each event with its
 * thread and frame, and harness.step() is what delivers them. Since the handlers run inside a
 * step, `arrivals` is touched by one thread and needs no lock.
 */
#include "platform/java/JavaNatives.h"
#include "platform/runtime/Stage.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using plat::JavaNatives;

// What reached the game side, where and when.
struct Arrival {
    std::string event;
    std::thread::id thread;
    std::uint64_t frame;
};

class JavaNativesTest : public ::testing::Test {
protected:
    void SetUp() override {
        JavaNatives::set_handlers([this](const std::string& message) { note("ok " + message); },
                                  [this] { note("fail"); });
    }
    void note(const std::string& event) {
        arrivals.push_back({event, std::this_thread::get_id(), plat::Stage::get().frame_number()});
    }
    // Runs `work` on a thread of its own, as the Java side does, and waits for it.
    static void on_java_thread(const std::function<void()>& work) { std::thread(work).join(); }

    plat::testkit::Harness harness;
    std::vector<Arrival> arrivals;
};

TEST_F(JavaNativesTest, EventsFromAnotherThreadRunInTheNextStepOnTheEngineThread) {
    harness.step(3);
    on_java_thread([] {
        std::string message = "coins_100";
        JavaNatives::buy_item_ok(message);
        // Overwriting the string, which then dies with the lambda, shows that the post kept a
        // copy: "coins_100" still arrives.
        message = "changed after the hand-over";
        JavaNatives::buy_item_fail();
    });
    EXPECT_TRUE(arrivals.empty());
    harness.step();
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_EQ(arrivals[0].event, "ok coins_100");
    EXPECT_EQ(arrivals[1].event, "fail");
    for (const auto& a : arrivals) {
        EXPECT_EQ(a.thread, std::this_thread::get_id());
        // Three steps ran before the posts, so delivery falls in frame 4.
        EXPECT_EQ(a.frame, 4u);
    }
}

TEST_F(JavaNativesTest, MessagesPostedWhileTheEngineStepsArriveInOrderOnTheEngineThread) {
    constexpr int kCount = 2000;
    // Atomic because the posting thread sets it while this thread polls it.
    std::atomic<bool> posted{false};
    std::thread java([&posted] {
        for (int i = 0; i < kCount; ++i)
            JavaNatives::buy_item_ok(std::to_string(i));
        posted = true;
    });
    while (!posted)
        harness.step();
    java.join();
    // The last messages may be posted after the loop's final step has delivered, so one more step
    // collects them.
    harness.step();
    ASSERT_EQ(arrivals.size(), std::size_t{kCount});
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(arrivals[i].event, "ok " + std::to_string(i));
        EXPECT_EQ(arrivals[i].thread, std::this_thread::get_id());
    }
}

TEST_F(JavaNativesTest, WithoutHandlersEventsAreDropped) {
    JavaNatives::set_handlers({}, {});
    JavaNatives::buy_item_ok("lost");
    JavaNatives::buy_item_fail();
    harness.step();
    EXPECT_TRUE(arrivals.empty());
}

TEST_F(JavaNativesTest, AHandlerMayReplaceTheHandlersWhileItRuns) {
    JavaNatives::set_handlers(
        [this](const std::string& message) {
            // This replaces the very function that is running. The line after it still uses the
            // captured `this`, so the running handler must stay alive until it returns.
            JavaNatives::set_handlers({}, {});
            note("ok " + message);
        },
        {});
    JavaNatives::buy_item_ok("first");
    JavaNatives::buy_item_ok("second");
    harness.step();
    // Both messages were waiting for the same step, but the second finds no handler and is
    // dropped.
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].event, "ok first");
}

} // namespace
