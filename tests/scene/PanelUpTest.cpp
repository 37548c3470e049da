/*
 * Checks PanelUp on an open game layer by reading back label texts, node visibility and counters.
 * A typical test writes its goals, opens the layer, then refreshes the panel or launches pictures
 * and runs the clock with harness.advance. Goals and progress live in the shared level targets, so
 * a test changes progress there first and the panel takes it up at its next refresh.
 */
#include "scene/PanelUp.h"
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "core/RandomSource.h"
#include "level/LevelTargets.h"
#include "platform/content/Audio.h"
#include "platform/content/BitmapText.h"
#include "platform/content/SkeletonNode.h"
#include "platform/content/Sprite.h"
#include "platform/runtime/Ref.h"
#include "scene/LayerGame.h"
#include "support/BoardViewTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

using testsupport::BoardViewTest;
using Goals = std::vector<std::pair<TargetSlot, std::int64_t>>;

class PanelUpTest : public BoardViewTest {
protected:
    // Level 1 of the package with only these goals, and its layer.
    PanelUp& open_with(const Goals& goals) {
        // EXPECT rather than ASSERT, because a failing ASSERT returns without a value, which a
        // function returning a reference cannot do.
        EXPECT_TRUE(start_pack_level(1));
        LevelTargets& targets = *g->level_targets;
        // The level brings its own goals. Without zeroing each goal and its progress first, they
        // would join the list built below and change the number of slots.
        for (int i = 1; i <= static_cast<int>(TargetSlot::target_bigstone_type8); ++i) {
            const auto goal = static_cast<TargetSlot>(i);
            targets.of_set(goal, 0);
            targets.of_set(LevelTargets::of_progress_slot(goal), 0);
        }
        for (const auto& [goal, count] : goals)
            targets.of_set(goal, count);
        targets.of_build_target_list();
        open_layer();
        return *layer->panel_up;
    }
    static void set_progress(TargetSlot goal, std::int64_t value) {
        g->level_targets->of_set(LevelTargets::of_progress_slot(goal), value);
    }
    static std::string text(const plat::Node* node) {
        const auto* label = dynamic_cast<const plat::BitmapText*>(node);
        return label ? label->text() : "<none>";
    }
    static std::size_t plays(const std::string& sound) {
        const std::vector<std::string> played = plat::Audio::get().effects_played();
        return static_cast<std::size_t>(std::count(played.begin(), played.end(), sound));
    }
    static constexpr TargetSlot red = TargetSlot::target_s0;
    static constexpr TargetSlot blue = static_cast<TargetSlot>(4);
    static constexpr TargetSlot green = static_cast<TargetSlot>(5);
};

TEST_F(PanelUpTest, TheContainerFollowsTheGoalCount) {
    struct Case {
        Goals goals;
        const char* container;
        std::size_t slots;
        const char* first_label; // the layout's "0" where the slots are never refreshed
    };
    const Case cases[] = {
        {{{red, 5}}, "node_one_targets", 1, "5"},
        {{{red, 5}, {blue, 4}, {green, 3}}, "node_three_targets", 3, "5"},
        // Six goals use the one-goal container, which has a slot node for the first only.
        {{{red, 5},
          {blue, 4},
          {green, 3},
          {static_cast<TargetSlot>(6), 2},
          {static_cast<TargetSlot>(7), 2},
          {static_cast<TargetSlot>(8), 2}},
         "node_one_targets",
         1,
         "0"},
    };
    for (const Case& c : cases) {
        PanelUp& up = open_with(c.goals);
        EXPECT_EQ(up.target_container, layer->find(c.container)) << c.container;
        EXPECT_TRUE(harness.shown(c.container));
        EXPECT_EQ(up.slots.size(), c.slots) << c.container;
        EXPECT_EQ(text(up.slots[0].label), c.first_label);
        layer->of_teardown();
    }
}

// Six goals against one slot is a mismatch: even a matching name leaves the slot at its initial
// -1, and the scale query answers 0 instead of a target's scale.
TEST_F(PanelUpTest, SlotsThatDoNotMatchTheGoalsNeverChange) {
    PanelUp& up = open_with({{red, 5},
                             {blue, 4},
                             {green, 3},
                             {static_cast<TargetSlot>(6), 2},
                             {static_cast<TargetSlot>(7), 2},
                             {static_cast<TargetSlot>(8), 2}});
    ASSERT_EQ(up.slots.size(), 1u);
    // The slots were never refreshed, not even at the build.
    EXPECT_EQ(up.slots[0].shown, -1);
    up.of_refresh_target(true, "f0.png");
    EXPECT_EQ(up.slots[0].shown, -1);
    EXPECT_EQ(up.of_get_first_open_target_scale(), 0);
}

TEST_F(PanelUpTest, RefreshesCountDownByNameAndRecountTheFootcloth) {
    PanelUp& up =
        open_with({{TargetSlot::target_score, 100}, {red, 2}, {TargetSlot::target_footcloth, 4}});
    ASSERT_EQ(up.slots.size(), 3u);
    const PanelUp::Slot& score = up.slots[0];
    const PanelUp::Slot& piece = up.slots[1];
    const PanelUp::Slot& cloth = up.slots[2];
    EXPECT_EQ(text(score.label), "100");
    EXPECT_FALSE(score.check->is_visible());
    EXPECT_EQ(text(piece.label), "2");
    EXPECT_EQ(text(cloth.label), "4");

    struct Step {
        bool count_down;
        const char* name;
        std::int64_t score_progress, cloth_progress;
        const char* piece_text;
        const char* cloth_text;
        bool score_checked;
    };
    // The rows run in order on one panel, so the piece label carries over: 2 drops to 1 in the
    // third row and stays there. Both footcloth rows give 4 - 3 = 1, where counting down would
    // have reached 0 on the second.
    const Step steps[] = {
        {true, "nothing.png", 0, 0, "2", "4", false},   // a name that matches no slot
        {false, "f0.png", 0, 0, "2", "4", false},       // no count-down
        {true, "f0.png", 0, 0, "1", "4", false},        // one down
        {true, "footcloth.png", 0, 3, "1", "1", false}, // recounted from goal - progress
        {true, "footcloth.png", 0, 3, "1", "1", false}, // never counted down
        {false, "", 100, 3, "1", "1", true},            // the score goal reached
    };
    for (const Step& s : steps) {
        g->level_targets->of_set(TargetSlot::score, s.score_progress);
        set_progress(TargetSlot::target_score, s.score_progress);
        set_progress(TargetSlot::target_footcloth, s.cloth_progress);
        up.of_refresh_target(s.count_down, s.name);
        EXPECT_EQ(text(piece.label), s.piece_text) << s.name;
        EXPECT_EQ(text(cloth.label), s.cloth_text) << s.name;
        EXPECT_EQ(score.check->is_visible(), s.score_checked) << s.name;
    }
}

// A goal of 1 is complete after one count-down, and the check replaces the label. A second
// count-down must neither undo that nor add another play to the sound record.
TEST_F(PanelUpTest, ACompleteSlotShowsItsCheckAndPlaysTheFullSoundOnce) {
    PanelUp& up = open_with({{red, 1}, {blue, 3}});
    const PanelUp::Slot& slot = up.slots[0];
    up.of_refresh_target(true, "f0.png");
    EXPECT_TRUE(slot.check->is_visible());
    EXPECT_FALSE(slot.label->is_visible());
    harness.advance(1);
    up.of_refresh_target(true, "f0.png");
    EXPECT_EQ(plays("qvk_sound/sound_target_full.mp3"), 1u);
    EXPECT_TRUE(slot.check->is_visible());
}

TEST_F(PanelUpTest, MoodFollowsTheGoalsAndOnlyRises) {
    struct Case {
        std::vector<std::int64_t> goals, progress;
        int mood;
    };
    // An empty goal list counts as complete and gives 3. With one of two goals done, the summed
    // share decides: 10 + 2 of 20 is more than half and gives 2, while 10 + 0 of 20 gives 1.
    const Case cases[] = {
        {{}, {}, 3},
        {{10, 10}, {10, 10}, 3},
        {{10, 10}, {2, 3}, 1},
        {{10, 10}, {10, 0}, 1}, // one done, half not passed
        {{10, 10}, {10, 2}, 2}, // one done, more than half
        {{10, 10, 10}, {10, 10, 0}, 2},
        {{10}, {5}, 1}, // exactly half is not more than half
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelUp::of_mood_of(c.goals, c.progress), c.mood) << c.goals.size();

    PanelUp& up = open_with({{red, 10}, {blue, 10}});
    EXPECT_EQ(up.mood_stage, 1);
    set_progress(red, 10);
    set_progress(blue, 2);
    up.of_refresh_target(false, "");
    EXPECT_EQ(up.mood_stage, 2);
    // With progress back at 0 of 20 the rule alone would give 1 again, yet the stage must keep the
    // 2 it reached.
    set_progress(red, 0);
    set_progress(blue, 0);
    up.of_refresh_target(false, "");
    EXPECT_EQ(up.mood_stage, 2);
}

// 3599 is 59 * 60 + 59, the last value without an hour part. The leading part is not padded and
// the later ones take two digits, so 65 seconds read 1:05.
TEST_F(PanelUpTest, TimeTextSwitchesToHoursAbove3599Seconds) {
    EXPECT_EQ(PanelUp::of_time_text(3599), "59:59");
    EXPECT_EQ(PanelUp::of_time_text(3600), "1:00:00");
    EXPECT_EQ(PanelUp::of_time_text(65), "1:05");
    EXPECT_EQ(PanelUp::of_time_text(0), "0:00");
}

TEST_F(PanelUpTest, FirstOpenTargetScale) {
    struct Case {
        Goals goals;
        float scale;
    };
    const Case cases[] = {
        {{{TargetSlot::target_s12, 3}}, 1.2f},
        {{{TargetSlot::target_s13, 3}}, 1.2f},
        {{{TargetSlot::target_firefly, 3}}, 2.0f},
        {{{red, 3}}, 0.8f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(open_with(c.goals).of_get_first_open_target_scale(), c.scale);
        layer->of_teardown();
    }
    // Red alone would give 0.8, so the 1.2 below shows that a finished slot is skipped.
    PanelUp& up = open_with({{red, 1}, {TargetSlot::target_s12, 2}});
    up.of_refresh_target(true, "f0.png"); // the first slot is done: the second is open
    EXPECT_EQ(up.of_get_first_open_target_scale(), 1.2f);
}

TEST_F(PanelUpTest, GoalPicturesCountTheirSlotDownWhenTheyArrive) {
    PanelUp& up = open_with({{red, 5}, {blue, 5}});
    const std::size_t flying_before = layer->board->effect_layer->child_count();
    // Three names but two flights: "f0.png;2" still belongs to the f0.png slot, while "f9.png"
    // matches neither goal and launches nothing.
    up.of_play_target_add({"f0.png", "f0.png;2", "f9.png"}, 2, 3);
    EXPECT_EQ(layer->board->effect_layer->child_count(), flying_before + 2);
    EXPECT_EQ(text(up.slots[0].label), "5");
    // At 0.3 seconds the pictures are still on their way and the label holds 5. By 0.7 both have
    // landed, giving 5 - 2 = 3.
    harness.advance(0.3);
    EXPECT_EQ(text(up.slots[0].label), "5");
    harness.advance(0.4);
    EXPECT_EQ(text(up.slots[0].label), "3");
    EXPECT_EQ(text(up.slots[1].label), "5");
    EXPECT_EQ(layer->board->effect_layer->child_count(), flying_before);
    EXPECT_EQ(layer->board->busy, 0);
    harness.advance(1);
    EXPECT_EQ(text(up.slots[0].label), "3");
}

TEST_F(PanelUpTest, ATeardownInMidFlightIsClean) {
    ASSERT_TRUE(start_pack_level(1));
    open_layer();
    // One layer is opened and removed before the baseline is taken, so whatever outlives a first
    // opening is in both counts and does not look like a leak from the flights.
    layer->remove_from_parent();
    harness.step();
    const std::size_t baseline = plat::live_count();
    PanelUp& up = open_with({{red, 5}});
    up.of_play_target_add({"f0.png", "f0.png"}, 0, 0);
    // After 0.2 seconds the pictures are still in the air. The full second after the teardown
    // gives a surviving callback time to run past its landing.
    harness.advance(0.2);
    layer->of_teardown();
    harness.advance(1);
    layer->remove_from_parent();
    harness.step();
    EXPECT_EQ(plat::live_count(), baseline);
}

TEST_F(PanelUpTest, CoinsCountIntoTheAwardWhenLaunched) {
    PanelUp& up = open_with({{red, 5}});
    EXPECT_EQ(up.coin_award, 0);
    // The award grows at launch, 4 + 3 = 7, while the shown count waits for the arrivals. Code
    // that needs the amount granted must read coin_award, not coins_shown.
    up.of_play_coin_add(1, 1, 4);
    up.of_play_coin_add(2, 2, 3);
    EXPECT_EQ(up.coin_award, 7);
    EXPECT_EQ(up.coins_shown, 0);
    harness.advance(5);
    EXPECT_EQ(up.coins_shown, 7);
    EXPECT_EQ(text(up.label_coin_award), "X7");
    up.of_show_coin_award();
    EXPECT_TRUE(harness.shown("node_coin"));
    EXPECT_FALSE(harness.shown("node_target"));
}

TEST_F(PanelUpTest, TapToContinueOnAFirstWinShowsTheCoinsItGrants) {
    PanelUp& up = open_with({{red, 5}});
    g->first_time_level = true;
    g->moves_left = 5;
    up.of_play_coin_add(1, 1, 2);
    harness.advance(5);
    ASSERT_EQ(up.coins_shown, 2);
    layer->on_tap_continue(); // the moves left and the squares' coins join the award at once
    // 2 coins already earned plus 5 for the moves left is a lower bound, since the squares add
    // their own. No time passes after the tap, so the shown count must jump straight to the award.
    EXPECT_GE(up.coin_award, 2 + 5);
    EXPECT_EQ(up.coins_shown, up.coin_award);
    EXPECT_EQ(text(up.label_coin_award), "X" + std::to_string(up.coin_award));
}

TEST_F(PanelUpTest, TheBearMascotActsFromTheEffectsStreamEveryFiveSeconds) {
    ASSERT_TRUE(start_pack_level(5)); // an odd level with a bear goal
    // Scripted after the level start, which therefore cannot use the numbers up, and before the
    // layer opens. 2, 0 and 1 select act_jump, act_happy and act_lovely; the 77 waits in the other
    // stream and must not affect the choice.
    RandomSource::script_effects({2, 0, 1});
    RandomSource::script({77});
    open_layer();
    const auto* bear =
        dynamic_cast<const plat::SkeletonNode*>(layer->find("up_spine_panda_target_name"));
    ASSERT_NE(bear, nullptr);
    const auto acts = [&] {
        std::vector<std::string> started;
        for (const std::string& name : bear->started_animations())
            if (name != "act_idle") started.push_back(name);
        return started;
    };
    // Three acts five seconds apart fit into 10.5 seconds only if the first comes within the first
    // half second.
    harness.advance(10.5);
    EXPECT_EQ(acts(), (std::vector<std::string>{"act_jump", "act_happy", "act_lovely"}));
    // The scripts are static state, so values left in them would reach the next test.
    RandomSource::clear_script();
    RandomSource::clear_effects_script();
}

TEST_F(PanelUpTest, TheAwardStartsAtZeroAfterALevelWithLuckEggCoins) {
    ASSERT_TRUE(start_pack_level(1));
    // Written between the two starts, the 12 is a leftover of the first level that the second
    // start must drop.
    g->coin_award_start = 12;
    ASSERT_TRUE(start_pack_level(2));
    open_layer();
    EXPECT_EQ(layer->panel_up->coin_award, 0);
}

TEST_F(PanelUpTest, LabelsShowTheLevelAndTheMovesOrTime) {
    PanelUp& up = open_with({{red, 5}});
    EXPECT_EQ(text(up.label_level), "1");
    EXPECT_EQ(text(up.label_moves), std::to_string(g->moves_left));
    EXPECT_TRUE(up.label_moves->is_visible());
    EXPECT_FALSE(up.label_time->is_visible());
    // 3600 is the smallest value shown with an hour part.
    g->time_left = 3600;
    up.of_refresh_moves_and_time();
    EXPECT_EQ(text(up.label_time), "1:00:00");
}

} // namespace
