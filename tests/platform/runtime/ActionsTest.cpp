/*
 * Steps a scene frame by frame and checks when actions fire, what state they leave a node in, and
 * what happens when they are stopped, removed, shared or run again. The fixture supplies a harness
 * with one node in its scene. Starting an action executes nothing; it moves on as the harness
 * steps, by 1/60 s a step. Many timing tests therefore stop one step short of the due frame, check
 * that nothing has happened, and take one more step to pin the exact frame.
 */
#include "platform/runtime/Actions.h"
#include "platform/runtime/IntervalAction.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/RefPtr.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using plat::Action;
using plat::EaseAction;
using plat::Node;
using plat::Vec2;
using plat::testkit::Harness;
namespace act = plat::act;

struct Actions : ::testing::Test {
    Harness h;
    // The scene owns the node once SetUp has added it; a test that removes it must retain it first
    // to go on using it.
    Node* node = nullptr;

    void SetUp() override {
        node = Node::create();
        h.scene()->add_child(node);
    }
};

// Timing: counts the calls and remembers the frame of the last one.
struct ActionTiming : Actions {
    int calls = 0;
    std::uint64_t fired_on = 0;

    // Makes a new instant action on each use. It captures the fixture, so the count and the frame
    // are written when the action is stepped, not when it is built.
    plat::Action* count_call() {
        return act::call([this] {
            ++calls;
            fired_on = plat::Stage::get().frame_number();
        });
    }
};

TEST_F(ActionTiming, HalfSecondDelayFiresOnThirtiethStep) {
    node->run_action(act::sequence({act::delay(0.5f), count_call()}));
    // Half a second is 30 steps, so after 29 the delay still has one step to go.
    h.step(29);
    EXPECT_EQ(calls, 0);
    h.step();
    EXPECT_EQ(calls, 1);
    // Another second shows that a finished sequence does not start over.
    h.step(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTiming, FiveMovesOfTotalPointFiftySixEndOnStep34) {
    // The total of 0.56 s is 33.6 steps, so the end falls on step 34. Were each move rounded up to
    // whole steps, they would take 6 + 8 + 6 + 9 + 6 = 35; time left over from one part has to
    // pass into the next.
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
    // Even an action without duration waits for the next step, so the position below is still the
    // origin.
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
    // Removal cleans up by default, which drops the node's actions. The node is not used after
    // this, as the scene held it.
    node->remove_from_parent();
    h.advance(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(ActionTiming, RemovalWithoutCleanupSuspendsAndResumesWithRemainingTime) {
    node->run_action(act::sequence({act::delay(0.5f), count_call()}));
    h.advance(0.25);
    // Keeps the node alive while it is out of the tree; otherwise its suspended actions would go
    // with it.
    node->retain();
    node->remove_from_parent(false);
    h.advance(1);
    EXPECT_EQ(calls, 0);
    h.scene()->add_child(node);
    node->release();
    // The first 0.25 s used up 15 of the 30 steps and the second spent outside the tree counts for
    // nothing, so 15 steps remain.
    h.step(14);
    EXPECT_EQ(calls, 0);
    h.step();
    EXPECT_EQ(calls, 1);
}

// One row of the table: `prepare` sets the node's starting state, `make` builds the action, and
// `check` looks at the node after the action has ended.
struct EndState {
    const char* name;
    std::function<Action*()> make;
    std::function<void(Node*)> prepare;
    std::function<void(const Node*)> check;
};

TEST_F(Actions, EachStockActionEndsInItsState) {
    const std::vector<EndState> cases = {
        {"move_to",
         [] {
             return act::move_to(0.2f, {30, 40});
         },
         [](Node* n) { n->set_position(1, 2); },
         [](const Node* n) { EXPECT_EQ(n->position(), Vec2(30, 40)); }},
        {"move_by",
         [] {
             // Relative to the start: (1, 2) plus (30, 40) is (31, 42).
             return act::move_by(0.2f, {30, 40});
         },
         [](Node* n) { n->set_position(1, 2); },
         [](const Node* n) { EXPECT_EQ(n->position(), Vec2(31, 42)); }},
        {"jump_to",
         [] {
             return act::jump_to(0.3f, {50, 0}, 80, 2);
         },
         [](Node*) {}, [](const Node* n) { EXPECT_EQ(n->position(), Vec2(50, 0)); }},
        {"jump_by",
         [] {
             // The hops leave no trace in the end position: (5, 5) plus (-5, 10) is (0, 15).
             return act::jump_by(0.3f, {-5, 10}, 80, 3);
         },
         [](Node* n) { n->set_position(5, 5); },
         [](const Node* n) { EXPECT_EQ(n->position(), Vec2(0, 15)); }},
        {"bezier_to",
         [] {
             // Two control points, then the end point. This form takes the end as absolute, so the
             // start at (10, 10) does not shift it.
             return act::bezier_to(0.25f, {{0, 100}, {100, 100}, {100, 0}});
         },
         [](Node* n) { n->set_position(10, 10); },
         [](const Node* n) { EXPECT_EQ(n->position(), Vec2(100, 0)); }},
        {"bezier_by",
         [] {
             // The same curve taken from the start: the end is (10, 10) plus (100, 0).
             return act::bezier_by(0.25f, {{0, 100}, {100, 100}, {100, 0}});
         },
         [](Node* n) { n->set_position(10, 10); },
         [](const Node* n) { EXPECT_EQ(n->position(), Vec2(110, 10)); }},
        {"place",
         [] {
             return act::place({7, 8});
         },
         [](Node*) {}, [](const Node* n) { EXPECT_EQ(n->position(), Vec2(7, 8)); }},
        {"scale_to", [] { return act::scale_to(0.1f, 2); }, [](Node* n) { n->set_scale(0.5f); },
         [](const Node* n) { EXPECT_FLOAT_EQ(n->scale_y(), 2); }},
        {"scale_to per axis", [] { return act::scale_to(0.1f, 2, 3); }, [](Node*) {},
         [](const Node* n) {
             EXPECT_FLOAT_EQ(n->scale_x(), 2);
             EXPECT_FLOAT_EQ(n->scale_y(), 3);
         }},
        {"scale_by", [] { return act::scale_by(0.1f, 1.5f); }, [](Node* n) { n->set_scale(2); },
         [](const Node* n) { EXPECT_FLOAT_EQ(n->scale(), 3); }},
        {"scale_by per axis", [] { return act::scale_by(0.1f, 2, 0.5f); },
         [](Node* n) { n->set_scale(2); },
         [](const Node* n) {
             // Each axis is multiplied on its own: 2 times 2 is 4, and 2 times 0.5 is 1.
             EXPECT_FLOAT_EQ(n->scale_x(), 4);
             EXPECT_FLOAT_EQ(n->scale_y(), 1);
         }},
        {"rotate_to", [] { return act::rotate_to(0.1f, 90); }, [](Node* n) { n->set_rotation(10); },
         [](const Node* n) { EXPECT_FLOAT_EQ(n->rotation(), 90); }},
        {"rotate_to the short way", [] { return act::rotate_to(0.1f, 350); },
         [](Node* n) { n->set_rotation(10); },
         [](const Node* n) { EXPECT_FLOAT_EQ(n->rotation(), -10); }},
        {"rotate_by", [] { return act::rotate_by(0.1f, 720); },
         [](Node* n) { n->set_rotation(10); },
         [](const Node* n) { EXPECT_FLOAT_EQ(n->rotation(), 730); }},
        {"fade_to", [] { return act::fade_to(0.1f, 128); }, [](Node*) {},
         [](const Node* n) { EXPECT_EQ(n->opacity(), 128); }},
        {"fade_out", [] { return act::fade_out(0.1f); }, [](Node*) {},
         [](const Node* n) { EXPECT_EQ(n->opacity(), 0); }},
        {"fade_in", [] { return act::fade_in(0.1f); }, [](Node* n) { n->set_opacity(0); },
         [](const Node* n) { EXPECT_EQ(n->opacity(), 255); }},
        {"hide", [] { return act::hide(); }, [](Node*) {},
         [](const Node* n) { EXPECT_FALSE(n->is_visible()); }},
        {"show", [] { return act::show(); }, [](Node* n) { n->set_visible(false); },
         [](const Node* n) { EXPECT_TRUE(n->is_visible()); }},
        {"eased move",
         [] {
             // Easing bends the path but not the end, so the target must be met exactly.
             return act::ease(EaseAction::Curve::sine_in_out, act::move_to(0.2f, {9, 9}));
         },
         [](Node*) {}, [](const Node* n) { EXPECT_EQ(n->position(), Vec2(9, 9)); }},
        {"spawn",
         [] {
             // The parts differ in length: the move ends first and its position must hold while
             // the fade runs on.
             return act::spawn({act::move_to(0.1f, {4, 4}), act::fade_out(0.3f)});
         },
         [](Node*) {},
         [](const Node* n) {
             EXPECT_EQ(n->position(), Vec2(4, 4));
             EXPECT_EQ(n->opacity(), 0);
         }},
        {"repeat",
         [] {
             // Each pass starts where the last one ended, so three moves of 1 add up to 3.
             return act::repeat(act::move_by(0.1f, {1, 0}), 3);
         },
         [](Node*) {}, [](const Node* n) { EXPECT_FLOAT_EQ(n->position_x(), 3); }},
    };
    for (const EndState& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh node for each row, so no state carries over from the row before.
        Node* n = Node::create();
        h.scene()->add_child(n);
        c.prepare(n);
        Action* action = n->run_action(c.make());
        // The tag lets the last check ask whether the action is gone without touching a pointer
        // that may have been freed.
        action->set_tag(5);
        // Longer than any action in the table, the longest of which takes 0.3 s.
        h.advance(1);
        c.check(n);
        EXPECT_EQ(n->action_by_tag(5), nullptr);
    }
}

TEST_F(Actions, MidwayValuesFollowTheProgress) {
    Node* jumper = Node::create();
    h.scene()->add_child(jumper);
    node->run_action(act::move_to(0.5f, {60, 0}));
    jumper->run_action(act::jump_by(0.5f, {0, 0}, 40, 1));
    h.advance(0.25);
    // A quarter second is half the move, so x is half of 60.
    EXPECT_NEAR(node->position_x(), 30, 1e-3);
    EXPECT_NEAR(jumper->position_y(), 40, 1e-3); // the top of the single jump
}

TEST_F(Actions, EasingCurvesKeepTheirEndsAndShapes) {
    using C = EaseAction::Curve;
    struct Point {
        C curve;
        float at_half;
    };
    // With t at 0.5, the quadratic curves give 0.25 and 1 - 0.25, the cubic ones 0.125 and 1 -
    // 0.125, and the sine ones about 0.293 and 0.707. The in-out curves are symmetric and cross at
    // 0.5.
    const std::vector<Point> points = {
        {C::sine_in, 1 - std::cos(0.25f * 3.14159265f)},
        {C::sine_out, std::sin(0.25f * 3.14159265f)},
        {C::sine_in_out, 0.5f},
        {C::quad_in, 0.25f},
        {C::quad_out, 0.75f},
        {C::quad_in_out, 0.5f},
        {C::cubic_in, 0.125f},
        {C::cubic_out, 0.875f},
        {C::cubic_in_out, 0.5f},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(static_cast<int>(p.curve));
        // An eased action has to start and end where the plain one does, so every curve must map 0
        // to 0 and 1 to 1.
        EXPECT_NEAR(EaseAction::apply(p.curve, 0), 0, 1e-6);
        EXPECT_NEAR(EaseAction::apply(p.curve, 1), 1, 1e-6);
        EXPECT_NEAR(EaseAction::apply(p.curve, 0.5f), p.at_half, 1e-5);
    }
}

TEST_F(Actions, LeftoverTimeFlowsAcrossRepeats) {
    // Seven passes of 0.07 s: 0.49 s, so the seventh ends on step 30 (0.5 s), not step 35.
    int passes = 0;
    node->run_action(
        act::repeat(act::sequence({act::delay(0.07f), act::call([&] { ++passes; })}), 7));
    h.step(29);
    // Pass six is due at 0.42 s, on step 26, and pass seven at 0.49 s, just after step 29.
    EXPECT_EQ(passes, 6);
    h.step();
    EXPECT_EQ(passes, 7);
    h.advance(1);
    EXPECT_EQ(passes, 7);
}

TEST_F(Actions, RepeatForeverOfAnInstantRunsOncePerFrame) {
    int calls = 0;
    // An instant uses up no time, so repeating until the step's time is spent would never finish;
    // the loop must yield after each pass.
    node->run_action(act::repeat_forever(act::call([&] { ++calls; })));
    h.step(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(Actions, StopByTagStopsOneActionPerCallOldestFirst) {
    int first = 0, second = 0;
    node->run_action(act::sequence({act::delay(0.1f), act::call([&] { ++first; })}))->set_tag(7);
    node->run_action(act::sequence({act::delay(0.1f), act::call([&] { ++second; })}))->set_tag(7);
    // Two actions carry tag 7; this stops the one started first, and the second can still be found
    // and run to its end.
    node->stop_action_by_tag(7);
    EXPECT_EQ(node->running_action_count(), 1u);
    EXPECT_NE(node->action_by_tag(7), nullptr);
    h.advance(0.2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(node->action_by_tag(7), nullptr);
    node->stop_action_by_tag(7); // nothing left: no effect
}

TEST_F(Actions, LookUpByTagIsNoneOnceFinished) {
    node->run_action(act::move_by(0.1f, {1, 1}))->set_tag(3);
    // The move of 0.1 s takes six steps: after five it can still be found, and the sixth ends it.
    h.step(5);
    EXPECT_NE(node->action_by_tag(3), nullptr);
    h.step(1);
    EXPECT_EQ(node->action_by_tag(3), nullptr);
}

TEST_F(Actions, StopAllActionsLeavesTheChildrensActions) {
    Node* child = Node::create();
    node->add_child(child);
    node->run_action(act::move_by(1, {1, 0}));
    child->run_action(act::move_by(1, {1, 0}));
    node->stop_all_actions();
    EXPECT_EQ(node->running_action_count(), 0u);
    // Stopping acts on the one node and does not go down the tree, so the child keeps its action.
    EXPECT_EQ(child->running_action_count(), 1u);
}

// Callbacks that pull the ground from under their own sequence; each must be clean under the
// sanitizers and the rest of the stopped sequence must never run. A scene replacement stops
// the old scene's actions at the next step, so only the instant step right after the callback
// still runs.
struct SelfHarm {
    const char* name;
    std::function<void(Node* node, Action* sequence, Harness& h)> act;
    // Tells whether the node may still be used after the callback; if false, only its pointer is
    // asked about.
    bool node_survives;
    // How many of the counting calls behind the callback still run.
    int steps_after = 0;
};

TEST_F(Actions, CallbackMayDestroyItsOwnGround) {
    const std::vector<SelfHarm> cases = {
        {"removes its node", [](Node* n, Action*, Harness&) { n->remove_from_parent(); }, false},
        {"stops its own sequence", [](Node* n, Action* seq, Harness&) { n->stop_action(seq); },
         true},
        {"stops all and starts a new action",
         [](Node* n, Action*, Harness&) {
             n->stop_all_actions();
             n->run_action(act::move_to(0.1f, {77, 0}));
         },
         true},
        {"replaces the scene",
         [](Node*, Action*, Harness&) { plat::Stage::get().replace_scene(plat::Scene::create()); },
         false, 1},
        {"removes the node's parent",
         [](Node* n, Action*, Harness&) { n->parent()->remove_from_parent(); }, false},
    };
    for (const SelfHarm& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row gets a new scene, since one of them replaces the scene it runs in.
        h.run_scene(plat::Scene::create());
        Node* holder = Node::create();
        h.scene()->add_child(holder);
        Node* n = Node::create();
        holder->add_child(n);
        int after = 0;
        Action* seq = nullptr;
        // `seq` is captured by reference because it is assigned after the lambda is built; it is
        // set by the time the callback runs. Behind the callback come an instant count and, 0.1 s
        // later, another. A stop at once gives 0, while the replaced scene lets the first through
        // and gives 1.
        seq = n->run_action(act::sequence({act::delay(0.1f), act::call([&] { c.act(n, seq, h); }),
                                           act::call([&] { ++after; }), act::delay(0.1f),
                                           act::call([&] { ++after; })}));
        h.advance(0.5);
        EXPECT_EQ(after, c.steps_after);
        EXPECT_EQ(plat::is_live(n), c.node_survives);
        if (c.node_survives) {
            // This also holds for the row that starts a new move, as its 0.1 s is over well before
            // the 0.5 s are.
            EXPECT_EQ(n->running_action_count(), 0u);
        }
    }
}

TEST_F(Actions, NewActionStartedInACallbackIsSteppedFromTheNextFrame) {
    std::vector<std::uint64_t> frames;
    node->run_action(act::sequence({act::delay(0.1f), act::call([&] {
                                        node->run_action(act::call([&] {
                                            frames.push_back(plat::Stage::get().frame_number());
                                        }));
                                    })}));
    // The outer callback fires on step 6, at 0.1 s. The action it starts must not be picked up by
    // the same step, so it runs in frame 7.
    h.step(6);
    EXPECT_TRUE(frames.empty());
    h.step();
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{7}));
}

TEST_F(Actions, ActionStoppedEarlierInTheFrameIsNeverStepped) {
    int later = 0;
    Action* victim = nullptr;
    // `victim` is captured by reference and filled in by the next line, before the first step.
    // Being started first, this action is stepped first and stops the other within the same frame.
    node->run_action(act::call([&] { node->stop_action(victim); }));
    victim = node->run_action(act::call([&] { ++later; }));
    h.step(3);
    EXPECT_EQ(later, 0);
}

TEST_F(Actions, ActionsOfANodeOutsideTheRunningSceneWaitForItsEnter) {
    // A layer's init starts its actions before its scene runs.
    plat::RefPtr<plat::Scene> next(plat::Scene::create());
    Node* layer = Node::create();
    next->add_child(layer);
    int calls = 0;
    layer->run_action(act::sequence({act::delay(0.5f), act::call([&] { ++calls; })}));
    h.advance(2);
    EXPECT_EQ(calls, 0);
    // From here the full 30 steps are needed, as none of the waiting time counted. The step that
    // brings the scene in is the first of them.
    plat::Stage::get().replace_scene(next.get());
    h.step(29);
    EXPECT_EQ(calls, 0);
    h.step();
    EXPECT_EQ(calls, 1);
}

TEST_F(Actions, TimeScaleStretchesActionTime) {
    int calls = 0;
    // At half speed a step is worth 1/120 s, so the half-second delay takes 60 steps, not 30.
    plat::Stage::get().scheduler().set_time_scale(0.5f);
    node->run_action(act::sequence({act::delay(0.5f), act::call([&] { ++calls; })}));
    h.step(59);
    EXPECT_EQ(calls, 0);
    h.step();
    EXPECT_EQ(calls, 1);
}

// A game-defined timed action: records the progress values it receives.
class ProgressProbe : public plat::IntervalAction {
public:
    // The vector is borrowed and has to outlive the action, which writes to it on each update.
    bool init(float duration, std::vector<float>* seen) {
        seen_ = seen;
        return IntervalAction::init(duration);
    }
    void update(float progress) override { seen_->push_back(progress); }

private:
    std::vector<float>* seen_ = nullptr;
};

TEST_F(Actions, SubclassedIntervalActionGetsProgressUpToExactlyOne) {
    std::vector<float> seen;
    node->run_action(plat::create<ProgressProbe>(0.05f, &seen));
    h.advance(0.2);
    // The 0.05 s make three steps, with progress 1/3, 2/3 and 1. The advance covers twelve, so
    // there must be no update after the end.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 1.0f / 3, 1e-4);
    // Compared exactly on purpose: progress must end on 1 itself, neither just short of it nor
    // past it.
    EXPECT_EQ(seen.back(), 1.0f);
}

// A timed action whose end also stops another action, on another node.
class StopsAnother : public plat::IntervalAction {
public:
    // Both pointers are kept without a reference, so the node and the other action must outlive
    // this one.
    bool init(Node* node, Action* other) {
        node_ = node;
        other_ = other;
        return IntervalAction::init(1);
    }
    void stop() override {
        // Stopping can come back here through the other action. The guard, with the base stop made
        // before the other is stopped, lets the second arrival return at once.
        if (is_stopped()) return;
        IntervalAction::stop();
        node_->stop_action(other_);
    }

private:
    Node* node_ = nullptr;
    Action* other_ = nullptr;
};

TEST_F(Actions, ResetEndsActionsThatStopEachOtherOnceEach) {
    // Nodes outside the running scene: their actions wait, so the reset itself ends them.
    plat::RefPtr<Node> first(Node::create());
    plat::RefPtr<Node> second(Node::create());
    int calls = 0;
    Action* late = act::sequence({act::delay(1), act::call([&] { ++calls; })});
    // Plain delays are started before and after the linked pair, so the reset has other entries to
    // end on both sides while one action stops another.
    first->run_action(act::delay(1));
    first->run_action(plat::create<StopsAnother>(second.get(), late));
    second->run_action(late);
    second->run_action(act::delay(1));
    // The nodes are outside the scene, so these steps use up none of the actions' time.
    h.step(3);
    // While the reset ends the actions one by one, StopsAnother stops `late` on the other node, so
    // an action may already be stopped when its turn comes.
    plat::Stage::get().reset();
    EXPECT_EQ(first->running_action_count(), 0u);
    EXPECT_EQ(second->running_action_count(), 0u);
    EXPECT_EQ(plat::Stage::get().actions().count(), 0u);
    // An action ended by a reset is cut off, not completed: the call behind the delay must not
    // run.
    EXPECT_EQ(calls, 0);
}

TEST_F(Actions, NullPartsAreSkippedOrRefused) {
    // A wrapper around nothing is itself null, and running null gives null back, whereas a
    // sequence leaves out its null entries and runs the rest.
    EXPECT_EQ(act::repeat(nullptr, 3), nullptr);
    EXPECT_EQ(act::ease(EaseAction::Curve::quad_in, nullptr), nullptr);
    EXPECT_EQ(node->run_action(nullptr), nullptr);
    int calls = 0;
    node->run_action(act::sequence({nullptr, act::call([&] { ++calls; }), nullptr}));
    h.step();
    EXPECT_EQ(calls, 1);
}

TEST_F(Actions, AnActionSharedWithAGroupOnAnotherNodeEndsCleanly) {
    // Misuse, but no undefined behaviour: the move runs on its own and inside the other
    // node's sequence, which turns it to that node.
    Node* other = Node::create();
    h.scene()->add_child(other);
    Action* move = act::move_by(0.1f, {10, 0});
    move->set_tag(4);
    node->run_action(move);
    other->run_action(act::sequence({act::delay(0.05f), move}));
    h.advance(1);
    // What is checked is that nothing is left running on either node; the positions the shared
    // move leads to are left open.
    EXPECT_EQ(node->action_by_tag(4), nullptr);
    EXPECT_EQ(node->running_action_count(), 0u);
    EXPECT_EQ(other->running_action_count(), 0u);
}

// A group run again from its own child's callback: the old run goes no further and the new
// one is first stepped in the next frame, like any action started during a step.
struct Rerun {
    // One row of the table: `make` builds a group in which `callback` comes before `tail`, and the
    // two lists hold the expected frames, counted from the start of the row.
    const char* name;
    std::function<Action*(std::function<void()> callback, std::function<void()> tail)> make;
    std::vector<std::uint64_t> callback_frames;
    std::vector<std::uint64_t> tail_frames;
};

TEST_F(Actions, GroupRunAgainFromItsOwnCallbackStartsInTheNextFrame) {
    const std::vector<Rerun> cases = {
        {"sequence",
         [](auto callback, auto tail) {
             // The callback first runs on step 6 and restarts the group, so the first tail is
             // lost. The second run is stepped from frame 7 and its 0.1 s ends on frame 12, where
             // both run.
             return act::sequence({act::delay(0.1f), act::call(callback), act::call(tail)});
         },
         {6, 12},
         {12}},
        {"spawn",
         [](auto callback, auto tail) {
             // Without a delay the callback runs in frame 1, the rest of that run is dropped, and
             // frame 2 runs both parts.
             return act::spawn({act::call(callback), act::call(tail)});
         },
         {1, 2},
         {2}},
        {"repeat",
         [](auto callback, auto tail) {
             // Frame 1 gets no further than the callback. The new run takes no time, so both of
             // its passes fall in frame 2, which is why 2 appears twice.
             return act::repeat(act::sequence({act::call(callback), act::call(tail)}), 2);
         },
         {1, 2, 2},
         {2, 2}},
    };
    for (const Rerun& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint64_t> callbacks, tails;
        // Holds the group for the whole row, so the callback can start the same object again after
        // its first run is cut short.
        plat::RefPtr<Action> group;
        const auto frame = [] { return plat::Stage::get().frame_number(); };
        group = c.make(
            [&] {
                callbacks.push_back(frame());
                // Just the first callback restarts the group; without this test every run would
                // start another.
                if (callbacks.size() == 1) node->run_action(group.get());
            },
            [&] { tails.push_back(frame()); });
        // Frame numbers run on from row to row, so they are made relative to this one before
        // comparing.
        const std::uint64_t start = frame();
        node->run_action(group.get());
        h.advance(1);
        for (auto* frames : {&callbacks, &tails})
            for (std::uint64_t& f : *frames)
                f -= start;
        EXPECT_EQ(callbacks, c.callback_frames);
        EXPECT_EQ(tails, c.tail_frames);
        // The rows share one node, so nothing may be left running for the next.
        node->stop_all_actions();
    }
}

} // namespace
