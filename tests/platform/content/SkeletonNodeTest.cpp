/*
 * Runs SkeletonNode inside a test scene, stepping the harness frame by frame, and checks which
 * animation a track plays and when. Setting an animation replaces what its track plays and has
 * queued; adding one puts it behind, and the complete listener hears of each finished pass. Time
 * reaches a node only while it is in the running scene, so the fixture adds it there before
 * stepping. Other tests cover bones, skins, attachments and mixes, and a listener that changes or
 * removes its own node.
 */
#include "platform/content/SkeletonNode.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/FileUtils.h"
#include "platform/runtime/Scene.h"
#include "platform/testkit/Harness.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace plat;

// Animations of 10, 20 and 30 frames at 1/60 s.
const char* kRole = R"({
  "bones": [{"name": "root"}, {"name": "bone_progress_number_pos", "parent": "root", "x": 5, "y": 50}],
  "slots": [{"name": "hat", "bone": "root", "attachment": "hat_a"}],
  "skins": {"default": {"hat": ["hat_a", "hat_b"]}, "blue": {"hat": ["hat_blue"]}},
  "animations": {"act_enter": {"duration": 0.1666667}, "act_happy": {"duration": 0.3333333},
                 "act_idle": {"duration": 0.5}}
})";

class SkeletonNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::get().set_overlay("spine/role.skel", kRole);
        node = SkeletonNode::create("spine/role.skel", "spine/role.atlas", 2);
        ASSERT_TRUE(node);
        // A finished pass is logged as track:name#pass, so the second pass of act_idle on track 0
        // reads 0:act_idle#2.
        node->set_complete_listener([this](int track, const std::string& name, int passes) {
            done.push_back(std::to_string(track) + ":" + name + "#" + std::to_string(passes));
        });
        h.scene()->add_child(node);
    }
    testkit::Harness h;
    SkeletonNode* node = nullptr;
    std::vector<std::string> done;
};

TEST_F(SkeletonNodeTest, ListOfOnceOnceAndLoopedPlaysInOrder) {
    ASSERT_TRUE(node->set_animation(0, "act_enter", false));
    ASSERT_TRUE(node->add_animation(0, "act_happy", false));
    ASSERT_TRUE(node->add_animation(0, "act_idle", true));
    // One frame short of the 10 in act_enter: it still plays and nothing has completed.
    h.step(9);
    EXPECT_EQ(node->current_animation(), "act_enter");
    EXPECT_TRUE(done.empty());
    h.step();
    EXPECT_EQ(node->current_animation(), "act_happy");
    h.step(20);
    EXPECT_EQ(node->current_animation(), "act_idle");
    EXPECT_TRUE(node->is_looping());
    // 60 frames are two passes of the 30-frame loop, hence the two act_idle entries.
    h.step(60);
    EXPECT_EQ(done, (std::vector<std::string>{"0:act_enter#1", "0:act_happy#1", "0:act_idle#1",
                                              "0:act_idle#2"}));
    EXPECT_EQ(node->started_animations(),
              (std::vector<std::string>{"act_enter", "act_happy", "act_idle"}));
    EXPECT_EQ(node->queued_count(), 0u);
}

TEST_F(SkeletonNodeTest, OnceAnimationHoldsAndADelayedQueueStartsOnTime) {
    node->set_animation(1, "act_idle", false);
    // Twice the animation's 30 frames: it completes once and then stays current, neither repeating
    // nor emptying the track.
    h.step(60);
    EXPECT_EQ(done, (std::vector<std::string>{"1:act_idle#1"}));
    EXPECT_EQ(node->current_animation(1), "act_idle");
    node->set_animation(0, "act_idle", true);
    // The delay of 0.25 s is 15 frames, so the loop is cut halfway through its first pass.
    node->add_animation(0, "act_enter", false, 0.25f);
    h.step(14);
    EXPECT_EQ(node->current_animation(0), "act_idle");
    h.step();
    EXPECT_EQ(node->current_animation(0), "act_enter");
    // On an empty track a delayed animation waits for its delay.
    node->add_animation(2, "act_happy", true, 0.5f);
    h.step(29);
    EXPECT_EQ(node->current_animation(2), "");
    h.step();
    EXPECT_EQ(node->current_animation(2), "act_happy");
}

TEST_F(SkeletonNodeTest, UnknownAnimationKeepsTheCurrentOne) {
    node->set_animation(0, "act_idle", true);
    // A refused name must leave both the playing animation and the queue as they were.
    EXPECT_FALSE(node->set_animation(0, "act_none", false));
    EXPECT_FALSE(node->add_animation(0, "act_none", false));
    EXPECT_EQ(node->current_animation(), "act_idle");
    EXPECT_TRUE(node->is_looping());
    EXPECT_EQ(node->queued_count(), 0u);
    EXPECT_TRUE(node->has_animation("act_happy"));
    EXPECT_FALSE(node->has_animation("act_none"));
}

TEST_F(SkeletonNodeTest, BonesSkinsAttachmentsAndMixes) {
    auto bone = node->bone_position("bone_progress_number_pos");
    ASSERT_TRUE(bone);
    EXPECT_EQ(*bone, (Vec2{10, 100})); // scale 2
    EXPECT_FALSE(node->bone_position("bone_none"));
    // By number: the same position as by name; an unknown bone has number -1, and numbers out
    // of range have no position.
    const int number = node->find_bone("bone_progress_number_pos");
    // Numbers follow the order of the bones list: root is 0, so this bone is 1.
    EXPECT_EQ(number, 1);
    EXPECT_EQ(node->bone_position(number), bone);
    EXPECT_EQ(node->find_bone("bone_none"), -1);
    // Two bones make 0 and 1 the valid numbers; these two lie just outside.
    for (int out : {-1, 2})
        EXPECT_FALSE(node->bone_position(out));
    EXPECT_FALSE(node->set_skin("red"));
    EXPECT_TRUE(node->set_skin("blue"));
    EXPECT_EQ(node->skin(), "blue");
    // Changing the skin does not change what the slot holds: hat_a stays until set_attachment
    // replaces it.
    EXPECT_EQ(node->attachment("hat"), "hat_a");
    EXPECT_TRUE(node->set_attachment("hat", "hat_blue"));
    EXPECT_FALSE(node->set_attachment("hat", "hat_red"));
    EXPECT_FALSE(node->set_attachment("shoe", ""));
    EXPECT_EQ(node->attachment("hat"), "hat_blue");
    node->set_mix("act_enter", "act_idle", 0.4f);
    EXPECT_FLOAT_EQ(node->mix("act_enter", "act_idle"), 0.4f);
    // A mix holds for one direction only; the reverse pair stays at 0.
    EXPECT_FLOAT_EQ(node->mix("act_idle", "act_enter"), 0.f);
}

TEST_F(SkeletonNodeTest, TimeScaleSlowsTheTrackAndANonFiniteOneStopsIt) {
    node->set_animation(0, "act_idle", true);
    node->set_time_scale(0.5f);
    h.step(2);
    // Two steps at half speed advance the track by the time of one frame.
    EXPECT_NEAR(node->track_time(), 1.0 / 60, 1e-6);
    node->set_time_scale(std::numeric_limits<float>::infinity());
    h.step(2);
    // The time already reached is kept: an infinite scale neither advances nor resets it.
    EXPECT_NEAR(node->track_time(), 1.0 / 60, 1e-6);
    EXPECT_TRUE(done.empty());
}

TEST_F(SkeletonNodeTest, TimeRunsOnlyInTheRunningScene) {
    node->set_animation(0, "act_enter", false);
    // Removal ends the parent's hold on the node, so this extra one keeps it alive until the scene
    // has taken it back; release must come after add_child.
    node->retain();
    node->remove_from_parent(false);
    h.step(30);
    EXPECT_TRUE(done.empty());
    h.scene()->add_child(node);
    node->release();
    // act_enter lasts 10 frames, and the 30 steps outside the scene did not finish it.
    h.step(10);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(SkeletonNodeTest, ListenerMayReplaceTheAnimationOrRemoveTheNode) {
    node->set_animation(0, "act_enter", false);
    node->add_animation(0, "act_idle", true);
    node->set_complete_listener([this](int, const std::string& name, int) {
        done.push_back(name);
        // Setting an animation also empties the queue: act_idle, waiting behind act_enter, is
        // dropped and never completes.
        if (name == "act_enter")
            node->set_animation(0, "act_happy", false);
        else
            node->remove_from_parent();
    });
    h.step(10);
    EXPECT_EQ(node->current_animation(), "act_happy");
    EXPECT_EQ(node->queued_count(), 0u);
    // act_happy lasts 20 frames; its completion takes the else branch, which removes the node from
    // inside its own listener.
    h.step(20);
    EXPECT_EQ(done, (std::vector<std::string>{"act_enter", "act_happy"}));
    EXPECT_EQ(h.scene()->child_count(), 0u);
    // Further frames must run without trouble now that the node has gone.
    h.step(5);
}

TEST_F(SkeletonNodeTest, NodeMadeDuringAFrameIsFirstAdvancedInTheNext) {
    // Like an action started from a callback: its time starts with the next frame.
    SkeletonNode* late = nullptr;
    // The call runs while a frame is under way, so the node joins the scene in the middle of it.
    h.scene()->run_action(act::call([&] {
        late = SkeletonNode::create("spine/role.skel", "spine/role.atlas");
        late->set_animation(0, "act_idle", false);
        h.scene()->add_child(late);
    }));
    h.step();
    ASSERT_TRUE(late);
    EXPECT_FLOAT_EQ(late->track_time(), 0);
    h.step();
    EXPECT_NEAR(late->track_time(), 1.0 / 60, 1e-6);
}

TEST_F(SkeletonNodeTest, AnimationSetByTheListenerStartsFromZeroHoweverTheTrackWasCleared) {
    // act_short ends 0.16 s in, during the tenth step: what the listener starts there begins at
    // the next frame, whether the listener first cleared the track or not.
    FileUtils::get().set_overlay("spine/short.skel", R"({"animations": {
        "act_short": {"duration": 0.16}, "act_next": {"duration": 1}}})");
    for (bool clear_first : {false, true}) {
        SCOPED_TRACE(clear_first);
        SkeletonNode* s = SkeletonNode::create("spine/short.skel", "");
        ASSERT_TRUE(s);
        h.scene()->add_child(s);
        s->set_animation(0, "act_short", false);
        s->set_complete_listener([s, clear_first](int, const std::string& name, int) {
            if (name != "act_short") return;
            if (clear_first) s->clear_track(0);
            s->set_animation(0, "act_next", false);
        });
        // Ten steps make about 0.1667 s, which leaves some 0.0067 s after act_short ends; that
        // rest must not be credited to act_next.
        h.step(10);
        EXPECT_EQ(s->current_animation(), "act_next");
        EXPECT_FLOAT_EQ(s->track_time(), 0);
        s->remove_from_parent();
    }
}

TEST_F(SkeletonNodeTest, MissingDataGivesNoNode) {
    EXPECT_FALSE(SkeletonNode::create("spine/none.skel", "spine/none.atlas"));
    EXPECT_FALSE(SkeletonNode::create(nullptr));
}

} // namespace
