/*
 * Proves that LandSquash, a single action for a whole list of steps, gives the same results as a
 * sequence of general tweens. Both run on two nodes that start alike and receive the same time
 * steps, and after each step their return values, done flags, scales and positions must agree. A
 * second test covers an empty list and an action stopped halfway.
 */
#include "board/view/LandSquash.h"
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

// Each step holds its seconds, scale, position and optional curve, 0.44 s in all. The step of 0
// seconds checks that its values are still reached and become the start of the last step.
const std::vector<LandSquash::Step> kSteps = {
    {0.08f, {1.2f, 0.8f}, {40, 28}, EaseAction::Curve::sine_out},
    {0.12f, {0.9f, 1.1f}, {40, 45}, EaseAction::Curve::sine_in_out},
    {0.12f, {1.06f, 0.94f}, {40, 34}, {}},
    {0.0f, {0.97f, 1.03f}, {40, 42}, {}},
    {0.12f, {1, 1}, {40, 40}, {}},
};

// The same squash built from the general actions: a sequence of spawned scale and move
// tweens, eased where the step says.
plat::Action* composed(const std::vector<LandSquash::Step>& steps) {
    std::vector<plat::Action*> parts;
    for (const LandSquash::Step& step : steps) {
        plat::IntervalAction* scale = act::scale_to(step.seconds, step.scale.x, step.scale.y);
        plat::IntervalAction* move = act::move_to(step.seconds, step.position);
        // Both tweens get the curve, so scale and position stay at the same progress within a
        // step.
        if (step.curve) {
            scale = act::ease(*step.curve, scale);
            move = act::ease(*step.curve, move);
        }
        parts.push_back(act::spawn({scale, move}));
    }
    return plat::create<plat::Sequence>(parts);
}

bool same_bits(float a, float b) {
    // Comparing bytes is stricter than ==, which takes 0.0 and -0.0 as equal.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Steps both on nodes that start alike, comparing every value bit for bit after each step.
void expect_same_run(const std::vector<double>& steps_dt) {
    // Declared first, so it is destroyed after the nodes and actions below.
    plat::testkit::Harness h;
    plat::RefPtr<plat::Node> a(plat::Node::create()), b(plat::Node::create());
    for (plat::Node* node : {a.get(), b.get()}) {
        // The start differs from the first step's targets, so the first tween already has a way to
        // go: y from 52 to 28, scale from 0.98 / 1.02 to 1.2 / 0.8.
        node->set_position(40, 52);
        node->set_scale(0.98f, 1.02f);
    }
    plat::RefPtr<plat::Action> squash(LandSquash::create(kSteps)), general(composed(kSteps));
    squash->start_with_target(a.get());
    general->start_with_target(b.get());
    EXPECT_DOUBLE_EQ(squash->duration(), general->duration());
    for (std::size_t i = 0; i < steps_dt.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(squash->advance(steps_dt[i]), general->advance(steps_dt[i]));
        EXPECT_EQ(squash->is_done(), general->is_done());
        EXPECT_TRUE(same_bits(a->scale_x(), b->scale_x()) && same_bits(a->scale_y(), b->scale_y()));
        EXPECT_TRUE(same_bits(a->position().x, b->position().x) &&
                    same_bits(a->position().y, b->position().y));
    }
    EXPECT_TRUE(squash->is_done());
}

TEST(LandSquash, MovesExactlyAsTheSequenceOfSpawnedTweens) {
    const std::vector<double> frames(40, 1.0 / 60);
    // The 0.2 entry takes the time from 0.164 to 0.364, across the step ends at 0.20 and 0.32 and
    // the step of no time, all in one call. All three runs add up to more than 0.44 s, as the
    // final done check requires.
    const std::vector<double> uneven = {0.001, 0.05, 0.1, 0.0, 0.013, 0.2, 0.04, 0.3, 0.5};
    const std::vector<double> at_once = {0.0, 2.0};
    for (const auto& run : {frames, uneven, at_once})
        expect_same_run(run);
}

TEST(LandSquash, StoppedOrEmptyMovesNothing) {
    plat::testkit::Harness h;
    plat::RefPtr<plat::Node> node(plat::Node::create());
    node->set_position(3, 4);
    plat::RefPtr<plat::Action> empty(LandSquash::create({}));
    empty->start_with_target(node.get());
    // With no steps the action is done from its start, before any advance.
    EXPECT_TRUE(empty->is_done());
    plat::RefPtr<plat::Action> squash(LandSquash::create(kSteps));
    squash->start_with_target(node.get());
    squash->advance(0.02);
    const Vec2 at = node->position();
    squash->stop();
    // The 0.5 s would have run past the end; after stop it moves nothing, returns 0 and does not
    // make the action done.
    EXPECT_EQ(squash->advance(0.5), 0);
    EXPECT_EQ(node->position(), at);
    EXPECT_FALSE(squash->is_done());
}

} // namespace
