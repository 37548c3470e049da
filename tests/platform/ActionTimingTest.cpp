/*
 * Pins down the exact frame on which actions finish, with the harness stepping 60 frames a second.
 * Actions are started on a node in the scene, frames are stepped or time is advanced, and a
 * counting callback shows whether and when the end was reached. Two tests take the node out of the
 * scene halfway, with and without cleanup.
 */
#include "platform/Actions.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "platform/Stage.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using plat::Node;
using plat::Vec2;
using plat::testkit::Harness;
namespace act = plat::act;

struct ActionTiming : ::testing::Test {
    Harness h;
    Node* node = nullptr;
    int calls = 0;
    std::uint64_t fired_on = 0;

    void SetUp() override {
        node = Node::create();
        h.scene()->add_child(node);
    }
    plat::Action* count_call() {
        // The callback writes to the fixture through `this`, so it may run only while the fixture
        // exists. `fired_on` keeps the frame of the latest call.
        return act::call([this] {
            ++calls;
            fired_on = plat::Stage::get().frame_number();
        });
    }
};

TEST_F(ActionTiming, HalfSecondDelayFiresOnThirtiethStep) {
    node->run_action(act::sequence({act::delay(0.5f), count_call()}));
    h.step(29);
    EXPECT_EQ(calls, 0);
    h.step();
    EXPECT_EQ(calls, 1);
    // Another second of frames shows that the finished sequence does not start again.
    h.step(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTiming, FiveMovesOfTotalPointFiftySixEndOnStep34) {
    // The moves last 0.56 seconds together, which is 33.6 frames, so they end on step 34. Time
    // left over from one move has to carry into the next: rounding each up by itself would take 6
    // + 8 + 6 + 9 + 6 = 35 steps.
    node->run_action(act::sequence({act::move_by(0.1f, {10, 0}), act::move_by(0.12f, {10, 0}),
                                    act::move_by(0.1f, {10, 0}), act::move_by(0.14f, {10, 0}),
                                    act::move_by(0.1f, {10, 0}), count_call()}));
    h.step(33);
    EXPECT_EQ(calls, 0);
    EXPECT_LT(node->position_x(), 50);
    h.step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(fired_on, 34u);
    EXPECT_FLOAT_EQ(node->position_x(), 50);
}

TEST_F(ActionTiming, EqualDelaysOnDifferentNodesFireInStartOrder) {
    std::vector<int> order;
    Node* other = Node::create();
    h.scene()->add_child(other);
    // Started on the later-created node first: start order, not address or tree order, counts.
    other->run_action(act::sequence({act::delay(0.3f), act::call([&] { order.push_back(1); })}));
    node->run_action(act::sequence({act::delay(0.3f), act::call([&] { order.push_back(2); })}));
    h.advance(0.3);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(ActionTiming, RunningAnActionExecutesNothingAtOnce) {
    node->run_action(count_call());
    node->run_action(act::place({5, 5}));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->position(), Vec2(0, 0));
    h.step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->position(), Vec2(5, 5));
}

TEST_F(ActionTiming, RemovalWithCleanupDropsThePendingCall) {
    node->run_action(act::sequence({act::delay(0.5f), count_call()}));
    h.advance(0.25);
    // The default argument asks for cleanup, which discards the node's actions with half of the
    // delay still to run.
    node->remove_from_parent();
    h.advance(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(ActionTiming, RemovalWithoutCleanupSuspendsAndResumesWithRemainingTime) {
    node->run_action(act::sequence({act::delay(0.5f), count_call()}));
    h.advance(0.25);
    // The parent's reference may be the last one, so the test holds its own until the node is back
    // in the scene.
    node->retain();
    node->remove_from_parent(false);
    h.advance(1);
    EXPECT_EQ(calls, 0);
    h.scene()->add_child(node);
    node->release();
    // 15 of the 30 frames passed before the removal and the second outside the scene does not
    // count, so 15 remain: 14 are too few and the next one fires.
    h.step(14);
    EXPECT_EQ(calls, 0);
    h.step();
    EXPECT_EQ(calls, 1);
}

} // namespace
