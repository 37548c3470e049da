/*
 * Starts levels through of_start, of_retry and of_next on the shared game object g and checks the
 * state they leave in the models, goals, generators, counters, tracker and saved files. A test
 * lays down level texts with use_levels, plants values in g, makes the call and reads the fields
 * back. What one start leaves behind is input to the next, so the order of statements inside a
 * test matters. The index given to of_start counts from 0, while current_level, last_started_level
 * and the saved level number count from 1. A start answers 1 on success and -1 on failure.
 */
#include "core/BrimoManager.h"

#include "core/EventTracker.h"
#include "core/LevelSetTest.h"
#include "level/CellGenerator.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "level/StageLevelList.h"
#include "progress/CompetitionState.h"
#include "progress/PlayerProfile.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace leveltext;

namespace {

// The tests read these two files back as decimal text: the first holds the number of the last
// started level, the second its fails.
const std::string kLastStartedFile = "_qqq_vvv_kkk_ccc_ddd_0677";
const std::string kFailsFile = "_qqq_vvv_kkk_ccc_ddd_0678";

class LevelStartTest : public testsupport::LevelSetTest {
protected:
    // Thirteen plain levels, for the assist rows of level 12.
    void use_thirteen_levels() const { use_levels(std::vector<std::string>(13, board_level())); }

    // A tutorial that forces the hammer, with its help picture in the package.
    std::string hammer_tutorial() const {
        asset("pic/help/help_0012.png", "picture");
        return rec("help", rec("help_png_begin", "help_0012.png") +
                               rec("helping_magic_gaming", "hammer") +
                               rec("helping_magic_gaming_points", "0,0"));
    }

    // Compares addresses, not values: a shown item points at its counter inside level_targets, so
    // two goals with equal counts are still told apart. It needs a started level, as level_targets
    // is dereferenced.
    bool shows_goal(TargetSlot goal) const {
        const std::int64_t* slot = &g->level_targets->of_slot(goal);
        const auto& shown = g->level_targets->of_shown_target_list();
        return std::any_of(shown.begin(), shown.end(),
                           [slot](const TargetItem& item) { return item.goal == slot; });
    }
};

TEST_F(LevelStartTest, MovesWinOverTimeAndALevelWithoutMovesRunsOnTheClock) {
    use_levels({board_level(moves(25) + rec("time_total", "60") + rec("need_passed_count", "7")),
                board_level(rec("time_total", "60"))});
    ASSERT_EQ(g->of_start(0), 1);
    EXPECT_EQ(g->moves_total, 25);
    EXPECT_EQ(g->moves_left, 25);
    EXPECT_EQ(g->time_total, 0);
    EXPECT_EQ(g->time_left, 0);
    EXPECT_EQ(g->need_passed_count, 7);

    // Leftovers of a half-played level 1 (2 left + 23 used = 25), so the zeros below must come
    // from the second start and not from untouched fields.
    g->moves_left = 2;
    g->moves_used = 23;
    ASSERT_EQ(g->of_start(1), 1);
    EXPECT_EQ(g->moves_total, 0);
    EXPECT_EQ(g->moves_left, 0);
    EXPECT_EQ(g->moves_used, 0);
    EXPECT_EQ(g->time_total, 60);
    EXPECT_EQ(g->time_left, 60);
    EXPECT_EQ(g->time_used, 0);
    EXPECT_EQ(g->need_passed_count, 0) << "a missing key reads 0";
}

TEST_F(LevelStartTest, AHiddenUnderLayerPlaysTheMainTextAndBuildsBothModels) {
    // The two boards differ in rows, columns and colors (7, 5, 5 against 4, 8, 3), so a mix-up of
    // the texts shows in the checks.
    const std::string played = level(7, 5, 5, rec("map", uniform(7, "11111")), moves(30));
    const std::string under = level(4, 8, 3, rec("map", uniform(4, "11111111")));
    use_levels({rec("main_level_data", played) + rec("hide_level_data", under),
                board_level() + rec("hide_level_data", "0123456789")});

    ASSERT_EQ(g->of_start(0), 1);
    EXPECT_EQ(g->level_model->row_count, 7);
    EXPECT_EQ(g->level_model->color_count, 5);
    EXPECT_EQ(g->moves_total, 30);
    ASSERT_NE(g->hidden_model, nullptr);
    EXPECT_EQ(g->hidden_model->row_count, 4);
    EXPECT_EQ(g->hidden_model->column_count, 8);
    // Column 7 exists in the eight-column under-layer but not in the five-column played board.
    EXPECT_EQ(g->hidden_model->cells[0][7]->map, 1);

    // Ten characters are no under-layer: the whole text is the level.
    ASSERT_EQ(g->of_start(1), 1);
    EXPECT_EQ(g->level_model->row_count, 6);
    EXPECT_EQ(g->hidden_model->row_count, LevelModel::kMinRows);
    EXPECT_EQ(g->hidden_model->cells[0][0]->map, 0) << "an empty under-layer";
}

TEST_F(LevelStartTest, AForcedBoosterThePlayerOwnsNoneOfIsDropped) {
    use_levels({board_level(moves(20) + hammer_tutorial())});
    // The count is set before the start because the start itself decides whether the forced
    // booster stays.
    g->player_profile->of_get_magic("hammer")->count = 0;
    ASSERT_EQ(g->of_start(0), 1);
    EXPECT_EQ(g->level_model->helping_magic_gaming, "");
    EXPECT_EQ(g->level_model->help_active, 0);

    // The retry brings the booster back, so the earlier drop touched the loaded model and not the
    // level text.
    g->player_profile->of_get_magic("hammer")->count = 2;
    ASSERT_EQ(g->of_retry(), 1);
    EXPECT_EQ(g->level_model->helping_magic_gaming, "hammer");
    EXPECT_EQ(g->level_model->help_active, 1);
}

TEST_F(LevelStartTest, OnATinyScreenTheLevelsHelpIsNeverShown) {
    use_levels({board_level(moves(20) + hammer_tutorial())});
    g->of_set_screen_metrics(240, 320);
    ASSERT_EQ(g->of_start(0), 1);
    EXPECT_EQ(g->level_model->help_active, 0);
    EXPECT_EQ(g->level_model->help_png_begin, "");
    EXPECT_EQ(g->level_model->helping_magic_gaming, "");
    EXPECT_TRUE(g->level_model->helping_magic_gaming_points.empty());

    g->of_set_screen_metrics(240, 321); // one pixel higher is no tiny screen
    ASSERT_EQ(g->of_retry(), 1);
    EXPECT_EQ(g->level_model->help_active, 1);
}

// Two big stones, one of them under a covering, and one 2x2 stone; the big-stone goal becomes
// a goal of three 2x2 stones.
TEST_F(LevelStartTest, BigStonesBecomeStonesAndTheirGoalFollows) {
    // Text rows run from top to bottom while model row 0 is the bottom one: the last line puts the
    // two m stones at (0,0) and (0,3), and the third line puts g at (3,0).
    const std::string symbol =
        rec("symbol",
            grid({"*,*,*,*,*", "*,*,*,*,*", "g,*,*,*,*", "*,*,*,*,*", "*,*,*,*,*", "m,*,*,m,*"}));
    const std::string covering = rec("covering", "\r\n0,3,2,2,1,1\r\n");
    // The written 5 is not carried over: the new goal is 3, matching the two changed m stones plus
    // the g stone on the board.
    use_levels({board_level(moves(20) + rec("target_stone_20", "5"), symbol + covering),
                board_level(moves(20) + rec("target_stone_10", "4"), symbol)});
    ASSERT_EQ(g->of_start(0), 1);
    LevelModel& model = *g->level_model;
    // The order carries meaning: part k has sub_kind 10 + k, so (0,0) is 10, (1,0) is 11, (1,1) is
    // 12 and (0,1) is 13.
    const GridPos parts[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) {
        const BoardCell& open = *model.cells[parts[k].row][parts[k].col];
        // Under a covering the visible cell holds the covering and the stone lies in shadow_cells,
        // here three columns to the right of the open stone.
        const BoardCell& covered = *model.shadow_cells[parts[k].row][parts[k].col + 3];
        EXPECT_EQ(open.sub_kind, 10 + k);
        EXPECT_EQ(open.hp, 3);
        EXPECT_EQ(covered.sub_kind, 10 + k) << "the shadow square is the one fixed";
        EXPECT_EQ(covered.hp, 3);
        EXPECT_EQ(model.cells[parts[k].row][parts[k].col + 3]->sub_kind,
                  BoardCell::BLOCKER_COVERING);
    }
    EXPECT_EQ(g->level_targets->of_get(TargetSlot::target_stone_10), 3);
    EXPECT_EQ(g->level_targets->of_get(TargetSlot::target_stone_20), 0);
    EXPECT_TRUE(shows_goal(TargetSlot::target_stone_10));
    EXPECT_FALSE(shows_goal(TargetSlot::target_stone_20));

    // Without a big-stone goal the stones still change, and the stone goal stays as written.
    ASSERT_EQ(g->of_start(1), 1);
    EXPECT_EQ(g->level_model->cells[0][0]->sub_kind, 10);
    EXPECT_EQ(g->level_targets->of_get(TargetSlot::target_stone_10), 4);
}

TEST_F(LevelStartTest, EveryStartWritesTheLevelAndItsFailsWhichANewLevelResets) {
    use_levels({board_level(), board_level(), board_level()});
    // Index 1 is level 2, the same as last_started_level, so the 5 fails survive this start;
    // of_next then moves to level 3 and clears them.
    g->last_started_level = 2;
    g->last_level_fails = 5;
    ASSERT_EQ(g->of_start(1), 1);
    EXPECT_EQ(g->current_level, 2);
    EXPECT_EQ(saved(kLastStartedFile), "2");
    EXPECT_EQ(saved(kFailsFile), "5") << "the same level keeps its fails";

    ASSERT_EQ(g->of_next(), 1);
    EXPECT_EQ(g->current_level, 3);
    EXPECT_EQ(g->last_started_level, 3);
    EXPECT_EQ(g->last_level_fails, 0);
    EXPECT_EQ(saved(kLastStartedFile), "3");
    EXPECT_EQ(saved(kFailsFile), "0");
}

TEST_F(LevelStartTest, AFailedStartKeepsThePreviousLevel) {
    const std::string played = board_level();
    use_levels(
        {played, "short level", rec("main_level_data", "tiny") + rec("hide_level_data", played)});
    ASSERT_EQ(g->of_start(0), 1);
    // Planted after the good start, which would set moves_left to 20; 9 therefore shows that a
    // failed start leaves the counters alone.
    g->last_level_fails = 2;
    g->moves_left = 9;
    // Raw pointers are kept to compare identity: a failed start must leave the very same objects
    // in place, not equal rebuilt ones.
    const LevelModel* model = g->level_model;
    const LevelModel* hidden = g->hidden_model;
    const LevelTargets* targets = g->level_targets;
    const CellGenerator* refill = g->refill_generator;

    // -1 and 3 lie outside the three-level list, while 1 and 2 exist but hold texts too short to
    // be a level.
    for (int index : {-1, 3, 1, 2}) {
        EXPECT_EQ(g->of_start(index), -1) << index;
        EXPECT_EQ(g->level_model, model) << index;
        EXPECT_EQ(g->hidden_model, hidden) << index;
        EXPECT_EQ(g->level_targets, targets) << index;
        EXPECT_EQ(g->refill_generator, refill) << index;
        EXPECT_EQ(g->level_model->targets, targets) << index;
        EXPECT_EQ(g->current_level, 1) << index;
        EXPECT_EQ(g->last_level_fails, 2) << index;
        EXPECT_EQ(g->moves_left, 9) << index;
        EXPECT_EQ(saved(kLastStartedFile), "1") << index;
    }
}

// SetUp loads no level set and use_levels is not called here, so even index 0 has nothing to
// start.
TEST_F(LevelStartTest, NoLevelSetNoStart) {
    EXPECT_EQ(g->of_start(0), -1);
    EXPECT_EQ(g->level_model, nullptr);
    EXPECT_FALSE(has_saved(kLastStartedFile));
}

TEST_F(LevelStartTest, TheStartResetsTheRunningLevelsState) {
    // The goal is written as 0 and the jelly rows mark two squares each, so the start fills in 6 x
    // 2 = 12.
    use_levels({board_level(moves(20) + rec("magic_gaming", "same") + rec("target_jelly", "0") +
                                rec("radio", rec("bomb_timer_base_number", "17")) +
                                rec("radio_egg", rec("bomb_timer_base_number", "9")),
                            rec("jelly", uniform(6, "11000")))});
    g->stage_list->entries[0].best_score = 1500;
    // Unlike the values planted further down, these three settings are not reset: the start hands
    // them to the new level model.
    g->same_bomb_type = 3;
    g->pub_auto_match = false;
    g->pub_auto_clear = false;
    g->level_passed = true;
    g->role_charge = 4;
    g->tool_round_charge = 2.5;
    g->competition->level_points = 80;
    g->continues_this_level = 2;
    g->start_gift = "start_gift_one";
    g->pause_snapshot = 7;
    // The fraction is cut off, not rounded: 1700000123.75 is stored as "1700000123".
    harness.set_epoch(1700000123.75);

    ASSERT_EQ(g->of_start(0), 1);
    EXPECT_FALSE(g->level_passed);
    EXPECT_EQ(g->role_charge, 0);
    EXPECT_EQ(g->tool_round_charge, 0);
    EXPECT_EQ(g->competition->level_points, 0);
    EXPECT_EQ(g->continues_this_level, 0);
    EXPECT_EQ(g->start_gift, "");
    EXPECT_EQ(g->pause_snapshot, 0);
    EXPECT_EQ(g->level_start_time, "1700000123");
    EXPECT_FALSE(g->first_time_level);
    EXPECT_EQ(g->level_model->same_bomb_type, 3);
    EXPECT_FALSE(g->level_model->pub_auto_match || g->level_model->pub_auto_clear);
    EXPECT_EQ(g->level_model->targets, g->level_targets);
    EXPECT_EQ(g->level_targets->of_get(TargetSlot::best_score), 1500);
    EXPECT_EQ(g->level_targets->of_get(TargetSlot::target_jelly), 12) << "goals filled";
    EXPECT_EQ(g->refill_generator->bomb_timer_base_number, 17);
    EXPECT_EQ(g->egg_generator->bomb_timer_base_number, 9);
    EXPECT_EQ(g->good_egg_generator->bomb_timer_base_number, 20) << "no section: defaults";
    // The booster named by magic_gaming becomes usable; one the level does not name stays
    // unusable.
    EXPECT_TRUE(g->player_profile->of_get_magic("same")->usable);
    EXPECT_FALSE(g->player_profile->of_get_magic("hammer")->usable);
    EXPECT_EQ(g->tracker->last_level, 1);
    EXPECT_EQ(g->tracker->max_level, 1);
    EXPECT_EQ(g->tracker->mode, "001");

    // first_time_level is worked out anew at each start: a best score of 1500 gave false, 0 gives
    // true.
    g->stage_list->entries[0].best_score = 0;
    ASSERT_EQ(g->of_retry(), 1);
    EXPECT_TRUE(g->first_time_level);
}

TEST_F(LevelStartTest, TheNextLevelOpensAfterAWinButNotAfterTheLast) {
    use_levels({board_level(), board_level(), board_level()});
    ASSERT_EQ(g->of_start(0), 1);
    ASSERT_FALSE(g->stage_list->entries[1].opened);
    EXPECT_EQ(g->of_open_next_level(), 1);
    EXPECT_TRUE(g->stage_list->entries[1].opened);
    EXPECT_TRUE(g->stage_list->new_level_opened);

    // Cleared by hand to show that a call on an already open level still answers 1 but raises no
    // new notice.
    g->stage_list->new_level_opened = false;
    EXPECT_EQ(g->of_open_next_level(), 1) << "already open";
    EXPECT_FALSE(g->stage_list->new_level_opened);

    ASSERT_EQ(g->of_next(), 1);
    g->of_set_screen_metrics(240, 320);
    EXPECT_EQ(g->of_open_next_level(), 1);
    EXPECT_TRUE(g->stage_list->entries[2].opened);
    EXPECT_FALSE(g->stage_list->new_level_opened) << "no notice on a tiny screen";

    // Now on level 3 of 3, so there is no entry left to open; a current_level of -1 gets the same
    // answer.
    ASSERT_EQ(g->of_next(), 1);
    EXPECT_EQ(g->of_open_next_level(), -1);
    g->current_level = -1;
    EXPECT_EQ(g->of_open_next_level(), -1);
}

// The assist row (12, 2): fails of level 12 when it is retried, and the assist level it gets.
struct AssistCase {
    int fails;
    std::int64_t assist;
};

TEST_F(LevelStartTest, RetryingALevelAfterFailsGivesItsAssistLevel) {
    use_thirteen_levels();
    // The first row for level 12 decides: below 2 fails there is no assist, 2 fails give 5, 3 give
    // 4, and from 4 on it stays at 3, as 9 fails show. The later (12, 0) row has no effect.
    g->assist_table = {{11, 1}, {12, 2}, {12, 0}};
    // The first element spells out its type because a list of bare braces gives the compiler
    // nothing to deduce.
    for (const AssistCase& c : {AssistCase{4, 3}, {3, 4}, {2, 5}, {1, 0}, {0, 0}, {9, 3}}) {
        g->current_level = 12;
        // Equal to current_level, so the retry counts as the same level and keeps the planted
        // fails.
        g->last_started_level = 12;
        g->last_level_fails = c.fails;
        ASSERT_EQ(g->of_retry(), 1);
        EXPECT_EQ(g->assist_level, c.assist) << c.fails << " fails";
        EXPECT_EQ(g->last_level_fails, c.fails);
    }
}

TEST_F(LevelStartTest, TheNextLevelTakesTheAssistOfTheLevelPlayedBeforeIt) {
    use_thirteen_levels();
    g->assist_table = {{12, 2}};
    g->current_level = 12;
    g->last_started_level = 12;
    g->last_level_fails = 3;
    // The assist has to be taken from level 12 and its 3 fails before the start of level 13 sets
    // the fails to 0.
    ASSERT_EQ(g->of_next(), 1);
    EXPECT_EQ(g->current_level, 13);
    EXPECT_EQ(g->assist_level, 4);
    EXPECT_EQ(g->last_level_fails, 0);

    ASSERT_EQ(g->of_retry(), 1);
    EXPECT_EQ(g->assist_level, 0) << "no row for level 13";
}

TEST_F(LevelStartTest, OnlyTheMainLevelsHaveAssist) {
    use_thirteen_levels();
    g->assist_table = {{12, 2}};
    // Set after use_levels, which loads set "001". With the main mode, 4 fails on this row would
    // give assist 3.
    g->mode = "002";
    g->current_level = 12;
    g->last_started_level = 12;
    g->last_level_fails = 4;
    ASSERT_EQ(g->of_retry(), 1);
    EXPECT_EQ(g->assist_level, 0);
    EXPECT_EQ(g->tracker->max_level, 0) << "only main levels count as reached";
    EXPECT_EQ(g->tracker->last_level, 12);
}

} // namespace
