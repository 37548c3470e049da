/*
 * Drives the per-frame updates and keyed callbacks of nodes and checks when, in which order and
 * with what time they run. A test puts a Ticker in the harness scene and schedules work on it,
 * then h.step() or h.advance() runs whole frames of 1/60 s. Updates leave the node's name in the
 * fixture's log, which the test compares with the expected order.
 */
#include "platform/runtime/Node.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using plat::Node;
using plat::testkit::Harness;

struct Ticker : Node {
    // Must be set before the first update, which uses it without a null check; ticker() does this.
    std::vector<std::string>* log = nullptr;
    float last_dt = 0;
    void update(float dt) override {
        last_dt = dt;
        log->push_back(name());
    }
};

struct Updates : ::testing::Test {
    Harness h;
    std::vector<std::string> log;

    // The scene keeps the node alive, so the returned pointer is good only while the node has a
    // parent or has been retained.
    Ticker* ticker(const std::string& name) {
        Ticker* t = plat::create<Ticker>();
        t->set_name(name);
        t->log = &log;
        h.scene()->add_child(t);
        return t;
    }
};

TEST_F(Updates, RunByPriorityThenRegistrationOrder) {
    ticker("b")->schedule_update(0);
    ticker("late")->schedule_update(5);
    ticker("c")->schedule_update(0);
    ticker("early")->schedule_update(-1);
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"early", "b", "c", "late"}));
}

TEST_F(Updates, ReceiveTheScaledFrameTime) {
    Ticker* t = ticker("t");
    t->schedule_update();
    h.step();
    EXPECT_FLOAT_EQ(t->last_dt, 1.0f / 60);
    plat::Stage::get().scheduler().set_time_scale(2);
    h.step();
    EXPECT_FLOAT_EQ(t->last_dt, 2.0f / 60);
}

TEST_F(Updates, ScheduledDuringAStepRunFromTheNextFrame) {
    Ticker* first = ticker("first");
    Ticker* second = ticker("second");
    // Interval 0 means a call in each frame, so the second frame asks for the same update again;
    // the log still gets only one entry.
    first->schedule("start the other", 0, [&](float) { second->schedule_update(-10); });
    h.step();
    EXPECT_TRUE(log.empty());
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"second"}));
}

TEST_F(Updates, SuspendedOutsideTheSceneAndDroppedByCleanup) {
    Ticker* t = ticker("t");
    t->schedule_update();
    // Keeps the node alive while it has no parent; the matching release comes once the scene holds
    // it again.
    t->retain();
    t->remove_from_parent(false);
    h.step(3);
    EXPECT_TRUE(log.empty());
    h.scene()->add_child(t);
    h.step();
    EXPECT_EQ(log.size(), 1u);
    // With true the schedule is dropped, not just suspended, so adding the node back brings no
    // more updates.
    t->remove_from_parent(true);
    h.scene()->add_child(t);
    t->release();
    h.step(3);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Updates, KeyedCallbacksKeepTheirIntervalAndCanBeReplaced) {
    Node* n = ticker("n");
    int seconds = 0, once = 0;
    n->schedule("clock", 1.0f, [&](float) { ++seconds; });
    n->schedule_once("later", 0.5f, [&](float) { ++once; });
    EXPECT_TRUE(n->is_scheduled("clock"));
    h.advance(3);
    EXPECT_EQ(seconds, 3);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(n->is_scheduled("later"));
    // The same key replaces the running callback: one more second gives 3 + 10 = 13, where keeping
    // both would give 14.
    n->schedule("clock", 1.0f, [&](float) { seconds += 10; });
    h.advance(1);
    EXPECT_EQ(seconds, 13);
    n->unschedule("clock");
    h.advance(2);
    EXPECT_EQ(seconds, 13);
}

TEST_F(Updates, IntervalShorterThanAFrameGivesOneCallEachFrameWithTheFrameTime) {
    Node* n = ticker("n");
    std::vector<float> calls;
    // 0.004 s fits four times into a frame of about 0.0167 s, yet the callback comes once and gets
    // the whole frame time.
    n->schedule("fast", 0.004f, [&](float elapsed) { calls.push_back(elapsed); });
    h.step(3);
    ASSERT_EQ(calls.size(), 3u);
    for (float elapsed : calls)
        EXPECT_FLOAT_EQ(elapsed, 1.0f / 60);
    plat::Stage::get().scheduler().set_time_scale(2);
    h.step();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_FLOAT_EQ(calls.back(), 2.0f / 60);
}

TEST_F(Updates, CallbackMayReplaceItselfWhileItRuns) {
    Node* n = ticker("n");
    const std::string tag(64, 'x'); // a capture big enough to live on the heap
    n->schedule("self", 0, [this, n, tag](float) {
        n->schedule("self", 0, [this](float) { log.push_back("second"); });
        log.push_back("first " + std::to_string(tag.size())); // reads its own capture after
    });
    h.step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first 64", "second"}));
}

TEST_F(Updates, CallbackMayUnscheduleItselfAndRemoveItsNode) {
    Node* n = ticker("n");
    int calls = 0;
    // The callback destroys its own node, so the scheduler must not touch the node after the call.
    // Below, n is only handed to is_live(), never dereferenced.
    n->schedule("self", 0, [&](float) {
        ++calls;
        n->unschedule("self");
        n->remove_from_parent();
    });
    h.step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(plat::is_live(n));
}

} // namespace
