/*
 * Plays timelines on nodes and counts harness steps of 1/60 s to check that frames, speeds and
 * last-frame callbacks fall where expected. The fixture builds a node and its timeline from one
 * layout; the timeline moves only once the node runs it as an action and is itself in the running
 * scene. A callback stays set when another range is played, so it can chain ranges, and it may
 * also replace itself or remove its node.
 */
#include "platform/content/Timeline.h"
#include "platform/content/LayoutLoader.h"
#include "platform/runtime/FileUtils.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace plat;

// A movie layout of 150 frames at 60 fps, run on a node in the scene.
class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // At 60 fps and normal speed one harness step is one frame, so step counts below read as
        // frame counts.
        FileUtils::get().set_overlay("csb/movie.csb", R"({"root": {"name": "movie"},
            "timeline": {"fps": 60, "frames": 150, "ranges": {"enter": [0, 30]}}})");
        node = LayoutLoader::create_node("csb/movie.csb");
        ASSERT_TRUE(node);
        h.scene()->add_child(node);
        timeline = LayoutLoader::create_timeline("csb/movie.csb");
        ASSERT_TRUE(timeline);
        node->run_action(timeline);
    }
    // Steps until the callback has fired or the limit is reached; returns the steps taken.
    int steps_until_called(int limit) {
        int steps = 0;
        // The limit ends the wait when the callback does not come; the count returned then equals
        // the limit.
        while (calls == 0 && steps < limit) {
            h.step();
            ++steps;
        }
        return steps;
    }

    testkit::Harness h;
    Node* node = nullptr;
    Timeline* timeline = nullptr;
    int calls = 0;
};

TEST_F(TimelineTest, OnceRangeCallsBackAtItsLastFrameAndStaysPaused) {
    timeline->play(0, 10, false);
    timeline->set_last_frame_callback([this] { ++calls; });
    h.step(9);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(timeline->current_frame(), 9);
    h.step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(timeline->current_frame(), 10);
    EXPECT_FALSE(timeline->is_playing());
    // Well past the end, the callback has not fired again and the frame is still 10.
    h.step(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(timeline->current_frame(), 10);
}

TEST_F(TimelineTest, DoubleSpeedRangeEndsAtOnePointTwoFiveSeconds) {
    // At speed 2 a step covers two frames, so 150 frames take 75 steps.
    timeline->set_speed(2);
    timeline->play(0, 150, false);
    timeline->set_last_frame_callback([this] { ++calls; });
    EXPECT_EQ(steps_until_called(200), 75); // 1.25 s at 1/60 s
}

TEST_F(TimelineTest, PausedAtSixtyThenPlayedToNinetyTakesHalfASecond) {
    timeline->goto_frame_and_pause(60);
    h.step(20);
    EXPECT_EQ(timeline->current_frame(), 60);
    timeline->play_from_current(90, false);
    timeline->set_last_frame_callback([this] { ++calls; });
    // From 60 to 90 is 30 frames, so 30 steps; the 20 steps spent paused do not count.
    EXPECT_EQ(steps_until_called(100), 30);
}

TEST_F(TimelineTest, CallbackChainsIntoALoopOnTheSameTimeline) {
    int loops = 0;
    timeline->play(0, 30, false);
    timeline->set_last_frame_callback([this, &loops] {
        // The first call ends the opening range and starts the loop; later calls find calls above
        // 0 and count passes of the loop.
        if (calls++ > 0) {
            ++loops;
            return;
        }
        timeline->play(30, 60, true);
    });
    h.step(30);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(timeline->is_playing());
    EXPECT_TRUE(timeline->is_looping());
    h.step(30);
    EXPECT_EQ(loops, 1);
    h.step(15);
    EXPECT_EQ(timeline->current_frame(), 45);
    h.step(15);
    EXPECT_EQ(loops, 2);
    // The end of a looped pass shows as the start of the next: frame 30, not 60.
    EXPECT_EQ(timeline->current_frame(), 30);
    EXPECT_TRUE(timeline->is_playing());
}

TEST_F(TimelineTest, CallbackMayReplaceItselfWhileItRuns) {
    const std::string tag(64, 'x'); // a capture big enough to live on the heap
    std::vector<std::string> log;
    timeline->play(0, 10, false);
    timeline->set_last_frame_callback([this, &log, tag] {
        // The running callback is replaced from within, so its captures have to stay alive until
        // it returns; tag is read last to check that.
        timeline->set_last_frame_callback([&log] { log.push_back("second"); });
        timeline->play(10, 20, false);
        log.push_back("first " + std::to_string(tag.size())); // reads its own capture after
    });
    h.step(20);
    EXPECT_EQ(log, (std::vector<std::string>{"first 64", "second"}));
}

TEST_F(TimelineTest, PlayOnceMovieIsGoneFromItsParentAfterItsLastFrame) {
    Scene* scene = h.scene();
    timeline->play(false);
    // The callback removes the very node that runs this timeline, while the timeline is still
    // being stepped.
    timeline->set_last_frame_callback([this] { node->remove_from_parent(); });
    h.step(149);
    EXPECT_EQ(scene->child_by_name("movie"), node);
    h.step();
    EXPECT_EQ(scene->child_by_name("movie"), nullptr);
    h.step(5);
}

TEST_F(TimelineTest, NamedRangesAndLoopsOfWholeTimeline) {
    EXPECT_FALSE(timeline->play("none", false));
    EXPECT_TRUE(timeline->play("enter", false));
    timeline->set_last_frame_callback([this] { ++calls; });
    h.step(30);
    EXPECT_EQ(calls, 1);
    timeline->play(true);
    // 300 frames are two passes of 150, which add two calls to the one made by the enter range.
    h.step(300);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(timeline->is_playing());
}

TEST_F(TimelineTest, RunsOnANamedDescendant) {
    FileUtils::get().set_overlay("csb/holder.csb", R"({"root": {"name": "holder", "children": [
        {"name": "a", "children": [{"name": "csb"}]}]}})");
    Node* holder = LayoutLoader::create_node("csb/holder.csb");
    h.scene()->add_child(holder);
    Timeline* t = LayoutLoader::play_on_descendant(holder, "csb", "csb/movie.csb", false);
    ASSERT_TRUE(t);
    // The timeline runs on the nested csb node, not on the holder passed in.
    EXPECT_EQ(t->target(), holder->find("csb"));
    EXPECT_FALSE(LayoutLoader::play_on_descendant(holder, "none", "csb/movie.csb", false));
    EXPECT_FALSE(LayoutLoader::play_on_descendant(holder, "csb", "csb/missing.csb", false));
    h.step(150);
    EXPECT_FALSE(t->is_playing());
}

TEST_F(TimelineTest, AbsurdRatesAndSpeedsStayWithinTheRange) {
    FileUtils::get().set_overlay("csb/fast.csb",
                                 R"({"root": {}, "timeline": {"fps": 1e30, "frames": 10}})");
    Timeline* fast = LayoutLoader::create_timeline("csb/fast.csb");
    ASSERT_TRUE(fast);
    node->run_action(fast);
    fast->play(false);
    fast->set_last_frame_callback([this] { ++calls; });
    // At such a rate one step goes far beyond the range; the timeline must stop at frame 10 and
    // call back once.
    h.step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(fast->current_frame(), 10);
    fast->play(0, 10, true);
    // In a loop the overshoot has to land inside the range; which frame it lands on is left open.
    h.step(3);
    EXPECT_GE(fast->current_frame(), 0);
    EXPECT_LE(fast->current_frame(), 10);
    // An endless speed is no speed: the timeline stands.
    timeline->play(0, 100, true);
    timeline->set_speed(std::numeric_limits<float>::infinity());
    h.step(3);
    EXPECT_EQ(timeline->current_frame(), 0);
}

TEST_F(TimelineTest, NodeOutsideTheRunningSceneWaits) {
    Node* off = Node::create();
    Timeline* t = LayoutLoader::create_timeline("csb/movie.csb");
    // This node has no parent yet, so its action waits: 20 steps leave it at frame 0, and 10 more
    // inside the scene bring it to frame 10.
    off->run_action(t);
    t->play(0, 10, false);
    h.step(20);
    EXPECT_EQ(t->current_frame(), 0);
    h.scene()->add_child(off);
    h.step(10);
    EXPECT_EQ(t->current_frame(), 10);
}

} // namespace
