/*
 * Runs the engine loop frame by frame and checks what a step does and in which order, when a scene
 * switch or a posted call takes effect, and what a stopped loop leaves alone. Stage::get() is one
 * object for the whole process, so the tests rely on a new Harness to reset it before they change
 * it. Nodes, actions and callbacks serve as probes that count or log, and the test reads their
 * traces after h.step() or h.advance().
 */
#include "platform/runtime/Stage.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/View.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

using plat::Node;
using plat::Scene;
using plat::Stage;
using plat::testkit::Harness;
namespace act = plat::act;

TEST(HarnessLifetime, TwoHarnessesInARowLeaveNothingAlive) {
    // The second round starts on whatever the first left behind, so a reset that works only once
    // would show up here.
    for (int round = 0; round < 2; ++round) {
        Harness h;
        Node* a = Node::create();
        Node* b = Node::create();
        h.scene()->add_child(a);
        a->add_child(b);
        // This action never ends by itself and is still running when the harness goes away.
        b->run_action(act::repeat_forever(act::sequence({act::delay(0.1f), act::hide()})));
        // Never added to a scene, so no parent frees it; the end of the harness has to.
        Node* loose = Node::create();
        loose->run_action(act::move_by(1, {1, 1}));
        h.advance(0.5);
    }
    // Read outside the loop body, after the harness has been destroyed.
    EXPECT_EQ(plat::live_count(), 0u);
}

TEST(SceneSwitch, ReplaceFromACallbackTakesEffectAtTheNextStep) {
    Harness h;
    Scene* first = h.scene();
    Node* node = Node::create();
    first->add_child(node);
    int old_calls = 0;
    Scene* second = nullptr;
    // The switch is only noted here: the old scene is still running inside the callback and up to
    // the end of this frame, so the node that asked for it is not destroyed under its own action.
    node->run_action(act::sequence({act::delay(0.1f), act::call([&] {
                                        second = Scene::create();
                                        Stage::get().replace_scene(second);
                                        EXPECT_EQ(Stage::get().running_scene(), first);
                                    })}));
    // Due at 0.2 s, after the switch at the step that follows 0.1 s; it must die with the old
    // scene and never count.
    node->run_action(act::sequence({act::delay(0.2f), act::call([&] { ++old_calls; })}));
    h.advance(0.1);
    EXPECT_EQ(Stage::get().running_scene(), first);
    h.step();
    EXPECT_EQ(Stage::get().running_scene(), second);
    // The old scene is gone by now, so first may be compared or passed to is_live() but not
    // dereferenced.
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
    // The clock moves the full 100 s, but the 0.1 s delay makes no progress; it completes only
    // after the loop is started again and a further 0.1 s has passed.
    h.advance(100);
    EXPECT_NEAR(h.now() - before, 100, 1e-6);
    EXPECT_EQ(calls, 0);
    h.to_foreground();
    h.advance(0.1);
    EXPECT_EQ(calls, 1);
}

TEST(Loop, EndRequestStopsTheLoopUntilTheNextHarness) {
    {
        Harness h;
        int calls = 0;
        h.scene()->run_action(act::sequence({act::delay(0.1f), act::call([&] { ++calls; })}));
        // The request stops the loop at once, so the action due at 0.1 s does not run in the whole
        // second that follows.
        Stage::get().request_end();
        EXPECT_TRUE(Stage::get().is_end_requested());
        h.advance(1);
        EXPECT_EQ(calls, 0);
    }
    Harness next;
    EXPECT_FALSE(Stage::get().is_end_requested());
    EXPECT_TRUE(Stage::get().is_loop_running());
}

using plat::Vec2;

TEST(Loop, FramePhasesRunInTheirOrder) {
    Harness h;
    std::vector<std::string> log;
    struct Probe : Node {
        std::vector<std::string>* log = nullptr;
        void on_enter() override { log->push_back("scene switch"); }
        void update(float) override { log->push_back("update"); }
    };
    Probe* probe = plat::create<Probe>();
    probe->log = &log;
    Scene* scene = Scene::create();
    scene->add_child(probe);
    // The work is registered in another order than it runs in, so the log shows the phases of the
    // step and not the order of asking. The posted call comes ahead of the scene switch, and the
    // new scene's action and update already run in that same step.
    probe->schedule_update();
    probe->run_action(act::call([&] { log.push_back("action"); }));
    Stage::get().set_content_time_phase("probe", [&](float) { log.push_back("content"); });
    plat::post_to_engine_thread([&] { log.push_back("posted"); });
    Stage::get().replace_scene(scene);
    EXPECT_TRUE(log.empty());
    h.step();
    // The phase captures this test's log by reference while the Stage lives on, so it is taken out
    // before the log goes away.
    Stage::get().set_content_time_phase("probe", nullptr);
    EXPECT_EQ(log,
              (std::vector<std::string>{"posted", "scene switch", "action", "content", "update"}));
}

TEST(Loop, ClockAdvancesBeforeActionsAndFromTheChosenEpoch) {
    Harness h;
    h.set_epoch(1000.5);
    plat::Clock& clock = Stage::get().clock();
    // The fraction is cut off, not rounded: 1000.5 gives 1000.
    EXPECT_EQ(clock.whole_seconds(), 1000);
    double seen = 0;
    h.scene()->run_action(act::call([&] { seen = clock.wall_seconds(); }));
    h.step();
    // The action already sees the time of the new frame, one frame past the epoch.
    EXPECT_DOUBLE_EQ(seen, 1000.5 + 1.0 / 60);
    h.advance(1);
    EXPECT_EQ(clock.whole_seconds(), 1001);
    // One step plus 60 frames make 61/60 s, which puts the wall clock at about 1001.52.
    EXPECT_NEAR(clock.elapsed(), 61.0 / 60, 1e-9);
}

TEST(Loop, NonFiniteRatesAreRefused) {
    Harness h;
    const double inf = std::numeric_limits<double>::infinity();
    for (double bad : {inf, -1.0, 0.0, std::nan("")}) {
        // A refused frame interval still reads 1/60 afterwards, whereas a refused time scale below
        // becomes 0.
        Stage::get().set_frame_interval(bad);
        EXPECT_DOUBLE_EQ(Stage::get().frame_interval(), 1.0 / 60) << bad;
    }
    plat::Scheduler& scheduler = Stage::get().scheduler();
    for (float bad : {float(inf), -1.0f, std::nanf("")}) {
        // Setting 2 first makes sure that the 0 comes from the bad value and is not left from the
        // round before.
        scheduler.set_time_scale(2);
        scheduler.set_time_scale(bad);
        EXPECT_EQ(scheduler.time_scale(), 0) << bad; // stands still
    }
    scheduler.set_time_scale(0.5f);
    EXPECT_EQ(scheduler.time_scale(), 0.5f);
}

TEST(Loop, StepIsNotReentrant) {
    Harness h;
    std::uint64_t inner_frame = 0;
    h.scene()->run_action(act::call([&] {
        // The nested call returns without starting a frame; otherwise the frame number would be 2
        // here.
        Stage::get().step();
        inner_frame = Stage::get().frame_number();
    }));
    h.step();
    EXPECT_EQ(inner_frame, 1u);
    EXPECT_EQ(Stage::get().frame_number(), 1u);
}

TEST(PostQueue, CallsFromOtherThreadsRunInTheNextStepOnly) {
    Harness h;
    std::atomic<int> ran{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&ran] {
            for (int j = 0; j < 50; ++j)
                plat::post_to_engine_thread([&ran] { ++ran; });
        });
    // After the joins all 4 * 50 = 200 calls are in the queue, so the 0 below shows that nothing
    // runs before a step, and the 200 that a single step runs them all.
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(ran, 0);
    h.step();
    EXPECT_EQ(ran, 200);
}

TEST(PostQueue, CallPostedWhileDrainingWaitsForTheNextStep) {
    Harness h;
    int second = 0;
    // Were the inner call run in the same drain, a call that keeps posting itself would hold the
    // step forever.
    plat::post_to_engine_thread([&] { plat::post_to_engine_thread([&] { ++second; }); });
    h.step();
    EXPECT_EQ(second, 0);
    h.step();
    EXPECT_EQ(second, 1);
}

TEST(PostQueue, StoppedLoopKeepsPostedCallsForLater) {
    Harness h;
    int ran = 0;
    h.to_background();
    plat::post_to_engine_thread([&] { ++ran; });
    // Ten steps with the loop stopped neither run the call nor lose it.
    h.step(10);
    EXPECT_EQ(ran, 0);
    h.to_foreground();
    h.step();
    EXPECT_EQ(ran, 1);
}

TEST(SceneSwitch, SecondReplaceInTheSameFrameWins) {
    Harness h;
    Scene* first = h.scene();
    Scene* loser = Scene::create();
    Scene* winner = Scene::create();
    // This scene is replaced before it ever enters, and it still has to be freed.
    Stage::get().replace_scene(loser);
    Stage::get().replace_scene(winner);
    h.step();
    EXPECT_EQ(Stage::get().running_scene(), winner);
    EXPECT_FALSE(plat::is_live(first));
    EXPECT_FALSE(plat::is_live(loser));
}

TEST(SceneSwitch, OldSceneExitsAndIsCleanedUpBeforeTheNewOneEnters) {
    std::vector<std::string> log; // outlives the harness, whose end exits the running scene
    Harness h;
    struct Probe : Scene {
        std::vector<std::string>* log = nullptr;
        void on_enter() override { log->push_back("enter " + name()); }
        void on_exit() override {
            // " busy" marks a scene whose actions are still running when it exits.
            log->push_back("exit " + name() + (running_action_count() ? " busy" : ""));
        }
    };
    auto make = [&log](const std::string& name) {
        Probe* p = plat::create<Probe>();
        p->log = &log;
        p->set_name(name);
        return p;
    };
    Probe* old_scene = make("old");
    h.run_scene(old_scene);
    // Five seconds is far longer than the one step below, so the action is alive at the switch.
    // "exit old busy" then shows that on_exit() comes before the scene's actions are cleared.
    old_scene->run_action(act::delay(5));
    Stage::get().replace_scene(make("new"));
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"enter old", "exit old busy", "enter new"}));
}

TEST(SceneSwitch, ResetDropsASwitchAskedForByTheExitingScene) {
    Harness h;
    struct Leaver : Scene {
        // Runs while reset() takes the running scene down. If this request outlived the reset, the
        // next step would start the new scene and running_scene() would not be null.
        void on_exit() override { Stage::get().replace_scene(Scene::create()); }
    };
    h.run_scene(plat::create<Leaver>());
    Stage::get().reset();
    h.step();
    EXPECT_EQ(Stage::get().running_scene(), nullptr);
}

TEST(Application, LaunchAsksForAttributesThenFinishesAndHearsBackgroundAndForeground) {
    struct App : plat::Application {
        std::vector<std::string> log;
        void init_context_attributes() override {
            log.push_back("attributes");
            plat::View::set_context_attributes({8, 8, 8, 8, 24, 8});
        }
        bool on_launch_finished() override {
            log.push_back("launched");
            Stage::get().set_view(plat::View::create("title"));
            return true;
        }
        void on_enter_background() override {
            log.push_back("background");
            Stage::get().stop_loop();
        }
        void on_enter_foreground() override {
            log.push_back("foreground");
            Stage::get().start_loop();
        }
    };
    Harness h(Harness::kTallPhone);
    App app;
    EXPECT_EQ(plat::Application::instance(), &app);
    EXPECT_TRUE(app.launch());
    EXPECT_EQ(plat::View::context_attributes(), (plat::ContextAttributes{8, 8, 8, 8, 24, 8}));
    ASSERT_NE(Stage::get().view(), nullptr);
    // The view takes its frame size from the device the harness was made with, here kTallPhone.
    EXPECT_EQ(Stage::get().view()->frame_size(), (plat::Size{1080, 2340}));
    h.to_background();
    EXPECT_FALSE(Stage::get().is_loop_running());
    h.to_foreground();
    EXPECT_TRUE(Stage::get().is_loop_running());
    EXPECT_EQ(app.log,
              (std::vector<std::string>{"attributes", "launched", "background", "foreground"}));
}

TEST(Randomness, ThePlatformNeverDrawsFromTheCLibrarySequence) {
    std::srand(12345);
    const int first = std::rand();
    const int second = std::rand();
    // Reseeding and drawing first again leaves the C sequence just before second. One rand() call
    // inside the harness block would make the last draw a later number.
    std::srand(12345);
    EXPECT_EQ(std::rand(), first);
    {
        Harness h;
        Node* node = Node::create();
        h.scene()->add_child(node);
        // One round lasts 0.2 s and five take 1 s, so the 2 s below run the jumps and turns to
        // their end.
        node->run_action(act::repeat(
            act::sequence({act::jump_by(0.1f, {1, 1}, 5, 2), act::rotate_to(0.1f, 270)}), 5));
        h.advance(2);
        h.tap(Vec2{1, 1});
    }
    EXPECT_EQ(std::rand(), second);
}

} // namespace
