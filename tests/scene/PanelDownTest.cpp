/*
 * Checks the lower panel of a running level: the role figure and its charge bubble, the booster
 * buttons, the pause button and the video gift box. Most tests start level 5 and wait until the
 * board is unlocked, then change the profile, the board or the global game state and call the
 * panel's own handlers. What the panel asks of the layer is read from the layer's call record, and
 * what it shows is read from the nodes. Timed behaviour, such as the act window and the video
 * polling, is driven by the harness clock.
 */
#include "scene/PanelDown.h"
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "level/LevelModel.h"
#include "menus/DialogAwardShow.h"
#include "menus/DialogBuyMagic.h"
#include "platform/content/BitmapLabel.h"
#include "platform/content/Button.h"
#include "platform/content/SkeletonNode.h"
#include "platform/java/ScriptedJavaBridge.h"
#include "platform/testkit/Clicks.h"
#include "progress/PlayerProfile.h"
#include "scene/LayerGame.h"
#include "support/BoardViewTest.h"

#include <gtest/gtest.h>

namespace {

using testsupport::BoardViewTest;

class LowerPanelTest : public BoardViewTest {
protected:
    // Gives back the panel of a started level whose board takes input. It uses EXPECT because
    // gtest's ASSERT macros need a function that returns void, so a failed start is reported but
    // does not stop here.
    PanelDown& open_started() {
        EXPECT_TRUE(start_pack_level(5));
        open_layer();
        layer->of_start();
        harness.advance(2); // the first settle unlocks the board
        return *layer->panel_down;
    }
    // Returns the profile's own record, so writing count changes what the panel reads. The name
    // must exist, as the pointer is dereferenced unchecked.
    static BoosterItem& magic(const std::string& name) {
        return *g->player_profile->of_get_magic(name);
    }
    template <typename Dialog> bool has_child() const {
        for (const plat::Node* child : layer->children())
            if (dynamic_cast<const Dialog*>(child)) return true;
        return false;
    }
    // Null when the layout has no such node or when the node is not a widget.
    plat::Widget* video_box() const {
        return dynamic_cast<plat::Widget*>(layer->find("button_video_box_gaming"));
    }
};

TEST_F(LowerPanelTest, ChargeNeedAndState) {
    // Both sides of each step are listed: 35 charges up to level 100, 30 from 101 to 500, and 28
    // from 501.
    for (auto [level, need] : {std::pair{100, 35}, {101, 30}, {500, 30}, {501, 28}})
        EXPECT_EQ(PanelDown::of_charge_need(level), need) << level;
    // The expected states match the whole part of have * 6 / 35: 5 gives 30/35 and so 0, 6 gives
    // 36/35 and so 1, 34 gives 204/35 and so 5. A full charge is state 6, and 40 stays there.
    for (auto [have, state] : {std::pair{0, 0}, {5, 0}, {6, 1}, {34, 5}, {35, 6}, {40, 6}})
        EXPECT_EQ(PanelDown::of_charge_state(have, 35), state) << have;
}

TEST_F(LowerPanelTest, ASecondActWithinTwoSecondsIsDroppedAndKeepsTheWindow) {
    PanelDown& down = open_started();
    ASSERT_NE(down.role_spine, nullptr);
    layer->board->locked = true; // no idle hint: its thinking act would take the window
    // Longer than the two-second window, so an act played during the start cannot block the first
    // one here.
    harness.advance(3);
    down.role_spine->set_animation(0, "act_idle", true);
    down.of_play_role_happy();
    const double first = down.last_act_time;
    EXPECT_EQ(down.role_spine->current_animation(0), "act_happy");
    harness.advance(1.5);
    // Puts the idle act back by hand, so a dropped call can be told from one that plays: act_idle
    // remains if nothing happened.
    down.role_spine->set_animation(0, "act_idle", true);
    down.of_play_role_happy();
    EXPECT_EQ(down.last_act_time, first);
    EXPECT_EQ(down.role_spine->current_animation(0), "act_idle");
    harness.advance(0.6); // 2.1 s after the first act, not after the dropped one
    down.of_play_role_happy_then_idle();
    EXPECT_GT(down.last_act_time, first);
    EXPECT_EQ(down.role_spine->current_animation(0), "act_happy");
    // The happy act is playing and one more animation waits behind it, so the role does not stop
    // on its last frame.
    EXPECT_EQ(down.role_spine->queued_count(0), 1u);
}

TEST_F(LowerPanelTest, TheChargeLabelFollowsItsBoneEachFrame) {
    PanelDown& down = open_started();
    ASSERT_NE(down.charge_spine, nullptr);
    ASSERT_NE(down.charge_label, nullptr);
    EXPECT_EQ(down.charge_label->text(), "0/35");
    const auto bone = down.charge_spine->bone_position("bone_progress_number_pos");
    ASSERT_TRUE(bone);
    // Moves the label far away, so that one frame has to bring it back to the bone, 20 below it.
    down.charge_label->set_position(500, 500);
    harness.step();
    EXPECT_EQ(down.charge_label->position().x, bone->x);
    EXPECT_EQ(down.charge_label->position().y, bone->y - 20);
}

TEST_F(LowerPanelTest, TheChargeRefreshMovesTheBubbleToItsState) {
    PanelDown& down = open_started();
    ASSERT_NE(down.charge_spine, nullptr);
    // Six of 35 is the lowest count of state 1, so the bubble leaves state 0 through its
    // transition act.
    g->role_charges[0] = 6;
    down.of_refresh_charge();
    EXPECT_EQ(down.charge_label->text(), "6/35");
    EXPECT_EQ(down.charge_spine->current_animation(0), "act_0_to_1");
    EXPECT_EQ(down.shown_charges[0], 6);
    // The same count again redraws nothing.
    down.charge_spine->set_animation(0, "act_1_idle", true);
    down.of_refresh_charge();
    EXPECT_EQ(down.charge_spine->current_animation(0), "act_1_idle");
    // Falling from state 1 to 0 goes straight to the idle act, without a transition.
    g->role_charges[0] = 1;
    down.of_refresh_charge();
    EXPECT_EQ(down.charge_spine->current_animation(0), "act_0_idle");
}

TEST_F(LowerPanelTest, ThePauseButtonCallsThePauseEntryOnce) {
    open_started();
    // The record may already hold calls from the start, so the click is measured as exactly one
    // more.
    const std::size_t before = layer->calls.calls().size();
    ASSERT_TRUE(plat::testkit::click(harness, "button_gaming_set"));
    EXPECT_EQ(layer->calls.calls_of("do_pause").size(), 1u);
    EXPECT_EQ(layer->calls.calls().size(), before + 1);
}

TEST_F(LowerPanelTest, BoosterClicks) {
    PanelDown& down = open_started();
    for (const char* name : {"hammer", "bomb", "same"})
        magic(name).count = 2;

    // A locked board takes no click.
    layer->board->locked = 1;
    down.on_magic("hammer");
    EXPECT_FALSE(magic("hammer").selected);
    layer->board->locked = 0;

    // No pause allowed and no forced booster: nothing.
    layer->input_on = 0;
    down.on_magic("hammer");
    EXPECT_FALSE(magic("hammer").selected);
    layer->input_on = 1;

    // Selecting one of three clears the others.
    down.on_magic("bomb");
    // The bomb is selected first, so its cleared flag below proves that choosing the hammer took
    // it away.
    down.on_magic("hammer");
    EXPECT_TRUE(magic("hammer").selected);
    EXPECT_FALSE(magic("bomb").selected);
    EXPECT_FALSE(magic("same").selected);

    // Clicking the selected one deselects it and empties the board's selected cells.
    layer->board->selected = {{1, 1}, {2, 2}};
    down.on_magic("hammer");
    EXPECT_FALSE(magic("hammer").selected);
    EXPECT_TRUE(layer->board->selected.empty());

    // Under a forced booster, another one is refused, even with no pause allowed.
    g->level_model->helping_magic_gaming = "bomb";
    // With input off, a normal click was refused above; a forced booster is accepted in the same
    // state.
    layer->input_on = 0;
    down.on_magic("same");
    EXPECT_FALSE(magic("same").selected);
    down.on_magic("bomb");
    EXPECT_TRUE(magic("bomb").selected);
    // A forced one is not deselected by a second click.
    down.on_magic("bomb");
    EXPECT_TRUE(magic("bomb").selected);
    g->level_model->helping_magic_gaming.clear();
    layer->input_on = 1;

    // None left: the shop opens with input off.
    magic("same").count = 0;
    down.on_magic("same");
    ASSERT_EQ(layer->calls.calls_of("of_open_booster_shop").size(), 1u);
    EXPECT_EQ(layer->calls.calls_of("of_open_booster_shop")[0].args, "same");
    EXPECT_TRUE(has_child<DialogBuyMagic>());
    EXPECT_EQ(layer->input_on, 0);
}

TEST_F(LowerPanelTest, TheCountViewFollowsTheRecord) {
    PanelDown& down = open_started();
    magic("hammer").count = 0;
    down.of_refresh();
    // The add sign is looked up under the hammer's own node, so another booster's sign cannot
    // answer for it.
    EXPECT_TRUE(layer->find("node_magic_hammer")->find("sp_magic_add")->is_visible());
    magic("hammer").count = 3;
    down.of_refresh();
    EXPECT_FALSE(layer->find("node_magic_hammer")->find("sp_magic_add")->is_visible());
}

TEST_F(LowerPanelTest, GiftBoxBranches) {
    PanelDown& down = open_started();
    VideoState& state = g->player_profile->video_state;
    ASSERT_NE(video_box(), nullptr);
    EXPECT_FALSE(video_box()->is_enabled());

    // Other states: shown or hidden by the video query, and enabled.
    plat::ScriptedJavaBridge::get().answer_long("of_vedio_can_play", 1);
    // Waiting with a finished but unrewarded video resets the state to none and offers the box
    // again.
    state = VideoState::ended_without_reward;
    down.of_video_box_wait();
    EXPECT_TRUE(video_box()->is_visible());
    EXPECT_TRUE(video_box()->is_enabled());
    EXPECT_EQ(state, VideoState::none);
    // Without a playable video the box is hidden.
    plat::ScriptedJavaBridge::get().answer_long("of_vedio_can_play", 0);
    down.of_video_box_wait();
    EXPECT_FALSE(video_box()->is_visible());

    // Playing: polled again every 0.1 s, up to the cap.
    down.on_video_box();
    EXPECT_EQ(state, VideoState::playing);
    EXPECT_FALSE(video_box()->is_enabled());
    harness.advance(1.05);
    // One poll runs at once and ten more follow in 1.05 s at 0.1 s apart, which makes 11.
    EXPECT_EQ(down.video_polls, 11);
    state = VideoState::rewarded; // not passed: the gift drop
    harness.advance(0.1);
    // The flag on the board shows that the gift was taken for this turn; the box stays disabled
    // afterwards.
    EXPECT_EQ(layer->board->once_per_turn[GameBoard::once_gift], 1);
    EXPECT_EQ(state, VideoState::none);
    EXPECT_FALSE(video_box()->is_enabled());

    // A video that never ends counts as ended without reward after the cap.
    down.on_video_box();
    // At ten polls a second, 70 s has room for about 700, more than the cap allows; the count must
    // stop exactly at the cap.
    harness.advance(70);
    EXPECT_EQ(down.video_polls, PanelDown::kVideoPollCap);
    EXPECT_EQ(state, VideoState::none);
    EXPECT_TRUE(video_box()->is_enabled());

    // Passed: 100 coins saved and the award view.
    layer->board->passed = 1;
    const std::int64_t coins = g->player_profile->money1;
    state = VideoState::rewarded;
    down.of_video_box_wait();
    // The balance rises by exactly 100 although an award view opens too, so the view adds no coins
    // of its own.
    EXPECT_EQ(g->player_profile->money1, coins + 100);
    ASSERT_EQ(layer->calls.calls_of("of_open_award_show").size(), 1u);
    EXPECT_EQ(layer->calls.calls_of("of_open_award_show")[0].args, "ONLY_SHOW:coin_big,100");
    EXPECT_TRUE(has_child<DialogAwardShow>());
    EXPECT_FALSE(video_box()->is_visible());
}

TEST_F(LowerPanelTest, TheRoleStandsInTheUpperPanelsContainer) {
    PanelDown& down = open_started();
    ASSERT_NE(down.role_spine, nullptr);
    EXPECT_EQ(down.role_spine->parent(), layer->find("node_role_container"));
    EXPECT_EQ(down.role_spine->scale(), 0.22f);
}

TEST_F(LowerPanelTest, TheRoleSetUpStopsAtTheFirstMissingNode) {
    // Replaces the layout before the layer is opened, because the panel looks up its nodes while
    // it is being built.
    asset(LayerGame::kLayoutFile,
          R"({"root": {"type": "Layer", "name": "layer_game", "size": [1080, 1920], "children": [
               {"type": "Panel", "name": "panel_game", "position": [40, 420], "size": [1000, 1000]},
               {"type": "Node", "name": "node_ui_gaming", "children": [
                 {"type": "Panel", "name": "panel_up"},
                 {"type": "Node", "name": "node_role_container", "position": [5, 5]}]},
               {"type": "Panel", "name": "panel_down", "children": [
                 {"type": "Node", "name": "node_panel_down"}]},
               {"type": "Button", "name": "button_tap_continue"},
               {"type": "Button", "name": "button_test_win"}]}})");
    PanelDown& down = open_started();
    EXPECT_EQ(down.role_spine, nullptr);
    // The container keeps the position from the layout, so the set-up gave up before it moved
    // anything.
    EXPECT_EQ(layer->find("node_role_container")->position().x, 5);
    harness.advance(1);
    down.of_play_role_happy(); // no role: nothing to play, nothing breaks
}

} // namespace
