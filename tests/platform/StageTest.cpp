/*
 * Drives the stage through a Harness that steps the loop by hand and supplies the running scene.
 * Actions on nodes serve as probes whose callbacks count or trigger something once a delay ends.
 * The tests then look at the stage, the clock or the number of live objects, so the order of steps
 * and expectations matters.
 */
#include "platform/Stage.h"
#include "platform/Actions.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

namespace {

using plat::Node;
using plat::Scene;
using plat::Stage;
using plat::testkit::Harness;
namespace act = plat::act;

TEST(HarnessLifetime, TwoHarnessesInARowLeaveNothingAlive) {
    for (int round = 0; round < 2; ++round) {
        Harness h;
        Node* a = Node::create();
        Node* b = Node::create();
        h.scene()->add_child(a);
        a->add_child(b);
        b->run_action(act::repeat_forever(act::sequence({act::delay(0.1f), act::hide()})));
        Node* loose = Node::create();
        // This node has no parent, so its running action must not keep it alive past the harness
        // either.
        loose->run_action(act::move_by(1, {1, 1}));
        h.advance(0.5);
    }
    EXPECT_EQ(plat::live_count(), 0u);
}

TEST(SceneSwitch, ReplaceFromACallbackTakesEffectAtTheNextStep) {
    Harness h;
    Scene* first = h.scene();
    Node* node = Node::create();
    first->add_child(node);
    int old_calls = 0;
    Scene* second = nullptr;
    node->run_action(act::sequence({act::delay(0.1f), act::call([&] {
                                        second = Scene::create();
                                        Stage::get().replace_scene(second);
                                        EXPECT_EQ(Stage::get().running_scene(), first);
                                    })}));
    // Due at 0.2 s, after the switch requested at 0.1 s, so a call here would mean the old scene
    // still ran.
    node->run_action(act::sequence({act::delay(0.2f), act::call([&] { ++old_calls; })}));
    h.advance(0.1);
    EXPECT_EQ(Stage::get().running_scene(), first);
    h.step();
    EXPECT_EQ(Stage::get().running_scene(), second);
    EXPECT_FALSE(plat::is_live(first));
    h.advance(1);
    EXPECT_EQ(old_calls, 0);
}

TEST(Loop, StoppedLoopOnlyMovesTheClock) {
    Harness h;
    Node* node = Node::create();
    h.scene()->add_child(node);
    int calls = 0;
    node->run_action(act::sequence({act::delay(0.1f), act::call([&] { ++calls; })}));
    const double before = h.now();
    h.to_background();
    h.advance(100);
    EXPECT_NEAR(h.now() - before, 100, 1e-6);
    // The 0.1 s delay has not run down although the clock moved 100 s.
    EXPECT_EQ(calls, 0);
    h.to_foreground();
    h.advance(0.1);
    EXPECT_EQ(calls, 1);
}

} // namespace
