/*
 * Calls PUI's static helpers on a parent node inside the harness scene and inspects the nodes they
 * return or change. SetUp registers a small movie layout as an asset, so no real layout file is
 * involved, and the harness moves playback on by explicit amounts of time. Failure cases are part
 * of the contract: a bad argument gives null and leaves the parent without children.
 */
#include "core/PUI.h"
#include "platform/content/LayoutLoader.h"
#include "platform/content/Sprite.h"
#include "platform/content/Timeline.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Scene.h"
#include "platform/testkit/Png.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace {

using testsupport::GameTest;

constexpr const char* kMovie = "csb_tandrel/movie.csb";

class PUITest : public GameTest {
protected:
    void SetUp() override {
        // 30 frames at 60 fps make one pass last 0.5 seconds, which the advance calls in the first
        // test depend on.
        asset(kMovie, R"({"root": {"type": "Node", "name": "movie_root", "children": [
                             {"type": "Node", "name": "child_a"}, {"type": "Node", "name": "child_b"}]},
                         "timeline": {"fps": 60, "frames": 30}})");
        parent = plat::Node::create();
        harness.scene()->add_child(parent);
    }
    // Gives null when the node runs no action or when the action found is not a Timeline, so use
    // the result directly only on nodes that keep their timeline.
    plat::Timeline* timeline_of(plat::Node* node) const {
        return dynamic_cast<plat::Timeline*>(node->running_action_count() ? node->action_by_tag(-1)
                                                                          : nullptr);
    }
    plat::Node* parent = nullptr;
};

TEST_F(PUITest, MoviesPlayOnceRetainedOrLooped) {
    plat::Node* once = PUI::of_create_movie_by_csb_once(parent, kMovie, 9, 10, 20, 0.5f);
    plat::Node* kept = PUI::of_create_movie_by_csb_retain(parent, kMovie, 3, 0, 0, 1);
    plat::Node* looped = PUI::of_create_movie_by_csb_repeatforever(parent, kMovie, 2, 0, 0, 1);
    ASSERT_TRUE(once && kept && looped);
    EXPECT_EQ(once->position(), plat::Vec2(10, 20));
    EXPECT_FLOAT_EQ(once->scale(), 0.5f);
    EXPECT_EQ(once->z_order(), 9);
    // 0.4 s lies inside the 0.5 s movie and the total of 0.6 s lies past it, so the one-shot node
    // must go between the two checks.
    harness.advance(0.4);
    EXPECT_TRUE(plat::is_live(once));
    harness.advance(0.2);
    // From here on the pointer may only be asked for liveness, not dereferenced.
    EXPECT_FALSE(plat::is_live(once));
    EXPECT_EQ(kept->parent(), parent);
    EXPECT_FALSE(timeline_of(kept)->is_playing());
    EXPECT_TRUE(timeline_of(looped)->is_playing());
    EXPECT_TRUE(timeline_of(looped)->is_looping());
}

TEST_F(PUITest, MissingLayoutOrFrameAddsNothing) {
    EXPECT_EQ(PUI::of_create_movie_by_csb_once(parent, "csb_tandrel/none.csb", 1, 0, 0, 1),
              nullptr);
    EXPECT_EQ(PUI::of_create_movie_by_csb_once(nullptr, kMovie, 1, 0, 0, 1), nullptr);
    EXPECT_EQ(PUI::of_create_sprite_by_position_frame(parent, "no_frame.png", 0, 0, 1), nullptr);
    EXPECT_EQ(PUI::of_create_sprite_by_rect(parent, "pic/none.png", {0, 0, 10, 10}, 1), nullptr);
    EXPECT_EQ(parent->child_count(), 0u);
}

TEST_F(PUITest, SpriteFitsItsRectangleAndKeepsAZeroSide) {
    asset("pic/square.png", plat::testkit::png_bytes(40, 20));
    plat::Sprite* fitted =
        PUI::of_create_sprite_by_rect(parent, "pic/square.png", {10, 10, 80, 0}, 4);
    ASSERT_NE(fitted, nullptr);
    // x is the middle of the rectangle, 10 + 80 / 2 = 50, and y is 10 + 0 / 2 = 10. The width
    // scale is 80 / 40 = 2, while a zero height leaves that scale at 1 instead of squashing the
    // sprite to nothing.
    EXPECT_EQ(fitted->position(), plat::Vec2(50, 10));
    EXPECT_FLOAT_EQ(fitted->scale_x(), 2);
    EXPECT_FLOAT_EQ(fitted->scale_y(), 1);
}

TEST_F(PUITest, FindByNameSetters) {
    plat::Node* movie = PUI::of_create_movie_by_csb_retain(parent, kMovie, 1, 0, 0, 1);
    // child_a hangs below the movie, not directly below parent, so the search has to descend.
    EXPECT_EQ(PUI::of_find_by_name_set_visible(parent, "child_a", false), movie->find("child_a"));
    EXPECT_FALSE(movie->find("child_a")->is_visible());
    EXPECT_EQ(PUI::of_find_by_name_set_visible(parent, "missing", false), nullptr);
    EXPECT_EQ(PUI::of_find_by_name_set_visible(nullptr, "child_a", false), nullptr);
    // There is nothing to compare here: the call passes by returning.
    PUI::of_node_set_visible(nullptr, true);
    PUI::of_hide_allchildren(parent, "movie_root");
    EXPECT_FALSE(movie->find("child_b")->is_visible());
    PUI::of_hide_allchildren(parent, "missing");
}

} // namespace
