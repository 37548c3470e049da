/*
 * Proves that PieceMotion, one action for a list of steps with an optional call at the end,
 * behaves like the same steps composed from general tweens. The comparison drives both on nodes
 * that start alike and checks values, return values, done flags and the number of calls after each
 * time step. Further tests cover the limit on steps, a stopped motion, and a call that starts its
 * own motion again.
 */
#include "board/view/PieceMotion.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/RefPtr.h"
#include "platform/runtime/Sequence.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using plat::EaseAction;
using plat::Vec2;
namespace act = plat::act;

// A landing squash (scaled, eased first steps, a step of no time) and a push away and back.
const std::vector<PieceMotion::Step> kSquash = {
    {0.08f, Vec2{40, 28}, Vec2{1.2f, 0.8f}, EaseAction::Curve::sine_out},
    {0.12f, Vec2{40, 45}, Vec2{0.9f, 1.1f}, EaseAction::Curve::sine_in_out},
    {0.12f, Vec2{40, 34}, Vec2{1.06f, 0.94f}, {}},
    {0.0f, Vec2{40, 42}, Vec2{0.97f, 1.03f}, {}},
    {0.12f, Vec2{40, 40}, Vec2{1, 1}, {}},
};
// Out and back in 0.23 s. The second step returns to (40, 52), where the comparison starts its
// nodes, and no step touches the scale.
const std::vector<PieceMotion::Step> kPush = {
    {0.08f, Vec2{47.5f, 55}, {}, {}},
    {0.15f, Vec2{40, 52}, {}, {}},
};
// A cleared piece's wait, swell and eased shrink: steps that leave the position alone (another
// motion may still move the piece).
const std::vector<PieceMotion::Step> kShrink = {
    {0.05f, {}, {}, {}},
    {0.06f, {}, Vec2{1.2f, 1.2f}, {}},
    {0.16f, {}, Vec2{0, 0}, EaseAction::Curve::cubic_in},
};

// The same motion built from the general actions: a sequence of steps, each a move and a scale
// (spawned when the step has both, a delay when it has neither), eased where the step says,
// then the call.
plat::Action* composed(const std::vector<PieceMotion::Step>& steps, std::function<void()> call) {
    std::vector<plat::Action*> parts;
    // Wraps a tween only when its step has a curve, so a plain step keeps its linear tween.
    auto eased = [](const PieceMotion::Step& step, plat::IntervalAction* tween) {
        return step.curve ? act::ease(*step.curve, tween) : tween;
    };
    for (const PieceMotion::Step& step : steps) {
        // An absent position gives no move at all, not a move to the present place; a move would
        // hold the node there against other motions. The scale below is treated the same way.
        plat::Action* move =
            step.position ? eased(step, act::move_to(step.seconds, *step.position)) : nullptr;
        plat::Action* scale =
            step.scale ? eased(step, act::scale_to(step.seconds, step.scale->x, step.scale->y))
                       : nullptr;
        if (move && scale)
            parts.push_back(act::spawn({scale, move}));
        else if (move || scale)
            parts.push_back(move ? move : scale);
        else
            parts.push_back(act::delay(step.seconds));
    }
    // Last in the sequence, so it runs after the final step has set its values.
    if (call) parts.push_back(act::call(call));
    return plat::create<plat::Sequence>(parts);
}

bool same_bits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Steps both on nodes that start alike, comparing every value bit for bit and the calls after
// each step.
void expect_same_run(const std::vector<PieceMotion::Step>& steps,
                     const std::vector<double>& steps_dt) {
    // Declared first, so it outlives the nodes and actions that follow.
    plat::testkit::Harness h;
    plat::RefPtr<plat::Node> a(plat::Node::create()), b(plat::Node::create());
    for (plat::Node* node : {a.get(), b.get()}) {
        node->set_position(40, 52);
        node->set_scale(0.98f, 1.02f);
    }
    int calls_a = 0, calls_b = 0;
    // Each action has its own counter, which lets the loop check that both calls fall in the same
    // time step and not just that both happen.
    plat::RefPtr<plat::Action> motion(PieceMotion::create(steps, [&] { ++calls_a; }));
    plat::RefPtr<plat::Action> general(composed(steps, [&] { ++calls_b; }));
    motion->start_with_target(a.get());
    general->start_with_target(b.get());
    EXPECT_DOUBLE_EQ(motion->duration(), general->duration());
    for (std::size_t i = 0; i < steps_dt.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(motion->advance(steps_dt[i]), general->advance(steps_dt[i]));
        EXPECT_EQ(motion->is_done(), general->is_done());
        EXPECT_EQ(calls_a, calls_b);
        EXPECT_TRUE(same_bits(a->scale_x(), b->scale_x()) && same_bits(a->scale_y(), b->scale_y()));
        EXPECT_TRUE(same_bits(a->position().x, b->position().x) &&
                    same_bits(a->position().y, b->position().y));
    }
    EXPECT_TRUE(motion->is_done());
    // Time steps go on after the motion has ended, so this also shows that the call is not
    // repeated.
    EXPECT_EQ(calls_a, 1);
}

TEST(PieceMotion, MovesAndCallsExactlyAsTheSequenceOfTweensItReplaces) {
    const std::vector<double> frames(40, 1.0 / 60);
    // Some entries end inside a step, one is zero and others cross several step ends. The sum is
    // about 1.2 s, longer than the longest list here (0.44 s).
    const std::vector<double> uneven = {0.001, 0.05, 0.1, 0.0, 0.013, 0.2, 0.04, 0.3, 0.5};
    const std::vector<double> at_once = {0.0, 2.0};
    for (const auto& steps : {kSquash, kPush, kShrink})
        for (const auto& run : {frames, uneven, at_once})
            expect_same_run(steps, run);
}

TEST(PieceMotion, TakesAtMostItsRoomOfSteps) {
    plat::testkit::Harness h;
    // A list of exactly kMaxSteps is accepted; one step more makes create return null, so callers
    // with lists of varying length have to check the result.
    const std::vector<PieceMotion::Step> most(PieceMotion::kMaxSteps, kPush[0]);
    const std::vector<PieceMotion::Step> too_many(PieceMotion::kMaxSteps + 1, kPush[0]);
    EXPECT_NE(PieceMotion::create(most), nullptr);
    EXPECT_EQ(PieceMotion::create(too_many), nullptr);
}

TEST(PieceMotion, AStoppedMotionMovesAndCallsNothingMore) {
    plat::testkit::Harness h;
    plat::RefPtr<plat::Node> node(plat::Node::create());
    node->set_position(3, 4);
    int calls = 0;
    plat::RefPtr<plat::Action> motion(PieceMotion::create(kPush, [&] { ++calls; }));
    motion->start_with_target(node.get());
    // 0.02 s lies inside the first step of 0.08 s, so the piece is stopped on its way. The 0.5 s
    // given later would otherwise cover the rest of the 0.23 s and reach the call.
    motion->advance(0.02);
    const Vec2 at = node->position();
    motion->stop();
    EXPECT_EQ(motion->advance(0.5), 0);
    EXPECT_EQ(node->position(), at);
    EXPECT_FALSE(motion->is_done());
    EXPECT_EQ(calls, 0);
}

TEST(PieceMotion, ACallThatRestartsTheMotionLeavesItRunning) {
    plat::testkit::Harness h;
    plat::RefPtr<plat::Node> node(plat::Node::create());
    int calls = 0;
    PieceMotion* motion = nullptr;
    plat::RefPtr<plat::Action> keep(PieceMotion::create(kPush, [&] {
        // Only the first call restarts the motion, otherwise it would never come to an end. The
        // lambda captures the pointer by reference, so the pointer can be filled in after create
        // but must be set before the motion runs.
        if (++calls == 1) motion->start_with_target(node.get());
    }));
    motion = static_cast<PieceMotion*>(keep.get());
    motion->start_with_target(node.get());
    // One second passes the 0.23 s end and makes the call, which starts the motion anew from
    // inside advance. The end of the first run must not overwrite that start: advance returns 0
    // and the motion is not done. The next advance finishes the second run.
    EXPECT_EQ(motion->advance(1.0), 0);
    EXPECT_FALSE(motion->is_done());
    EXPECT_GT(motion->advance(1.0), 0);
    EXPECT_TRUE(motion->is_done());
    EXPECT_EQ(calls, 2);
}

} // namespace
