/*
 * Runs a delayed call in lockstep with a sequence of a delay and a call, comparing what advance
 * returns, the done state and the call count after each step. A second test lets the callback stop
 * or restart the action that is running it, and checks the leftover time and done state that
 * result.
 */
#include "platform/runtime/Actions.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/RefPtr.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using plat::Action;
using plat::RefPtr;
namespace act = plat::act;

struct Timing {
    float seconds;
    std::vector<double> steps;
};

// A delayed call against the sequence of a delay and a call: same leftovers, same done state
// and the call in the same step.
TEST(DelayedCall, CallsInTheStepASequenceOfADelayAndACallWould) {
    // The steps go past the end in different ways: 40 frames of 1/60 s run on well after 0.5 s,
    // 0.03 + 0.03 + 0.04 meets 0.1 only up to rounding, and a single step of 1.0 overshoots 0.25
    // by 0.75.
    const std::vector<Timing> runs = {
        {0.5f, std::vector<double>(40, 1.0 / 60)},
        {0.1f, {0.03, 0.03, 0.04, 0.2}},
        {0.0f, {0.0, 0.016}},
        {1.0f, {0.999999, 0.0000005, 0.5}},
        {0.25f, {1.0}},
    };
    plat::testkit::Harness h;
    RefPtr<plat::Node> node(plat::Node::create());
    for (const Timing& run : runs) {
        SCOPED_TRACE(run.seconds);
        int delayed_calls = 0, sequence_calls = 0;
        RefPtr<Action> delayed(act::call_after(run.seconds, [&] { ++delayed_calls; }));
        RefPtr<Action> sequence(
            act::sequence({act::delay(run.seconds), act::call([&] { ++sequence_calls; })}));
        delayed->start_with_target(node.get());
        sequence->start_with_target(node.get());
        EXPECT_DOUBLE_EQ(delayed->duration(), sequence->duration());
        for (double dt : run.steps) {
            EXPECT_EQ(delayed->advance(dt), sequence->advance(dt));
            EXPECT_EQ(delayed->is_done(), sequence->is_done());
            EXPECT_EQ(delayed_calls, sequence_calls);
        }
        EXPECT_EQ(delayed_calls, 1);
    }
}

TEST(DelayedCall, ACallThatStopsOrRestartsItLeavesItNotDone) {
    plat::testkit::Harness h;
    RefPtr<plat::Node> node(plat::Node::create());
    // Captured by reference because the action does not exist yet when its callback is built; it
    // must be set before the first advance.
    Action* self = nullptr;
    int calls = 0;
    RefPtr<Action> stopping(act::call_after(0.1f, [&] {
        ++calls;
        self->stop();
    }));
    self = stopping.get();
    stopping->start_with_target(node.get());
    // The step is 0.4 s longer than the delay, but a stopped action hands back 0, not 0.4.
    EXPECT_EQ(stopping->advance(0.5), 0);
    EXPECT_FALSE(stopping->is_done());
    EXPECT_EQ(stopping->advance(0.5), 0);
    EXPECT_EQ(calls, 1);

    RefPtr<Action> restarting(act::call_after(0.1f, [&] {
        // calls is already 1 here, so 2 marks this action's first call. The second step then makes
        // call 3 and leaves 0.5 - 0.1 = 0.4.
        if (++calls == 2) self->start_with_target(node.get());
    }));
    self = restarting.get();
    restarting->start_with_target(node.get());
    EXPECT_EQ(restarting->advance(0.5), 0);
    EXPECT_FALSE(restarting->is_done());
    EXPECT_NEAR(restarting->advance(0.5), 0.4, 1e-6);
    EXPECT_TRUE(restarting->is_done());
    EXPECT_EQ(calls, 3);
}

} // namespace
