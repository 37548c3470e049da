/*
 * Reads the level list of one pack from the game's assets, then loads its levels and compares them
 * with a table of goals written by hand. The fixture points file lookup at the asset folder, seeds
 * the random source and fills the list that the tests share as their way to the level files. Goals
 * take two steps: LevelTargets is built from a level's text, then the LevelModel built from the
 * same text fills it in, and only after that are the shown targets read. A last test runs each
 * level's piece generators many times and checks the cells they make.
 */
#include "core/PF.h"
#include "core/RandomSource.h"
#include "level/BoardCell.h"
#include "level/CellGenerator.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "level/LevelTestText.h"
#include "level/StageLevelList.h"
#include "platform/runtime/FileUtils.h"
#include "support/SaveDirTest.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Goals = std::vector<std::pair<std::string, std::int64_t>>;

class LevelPackGoalsTest : public testsupport::SaveDirTest {
protected:
    void SetUp() override {
        SaveDirTest::SetUp();
        // This must come before the list is read below, because the list is looked up under this
        // folder.
        plat::FileUtils::get().add_search_path(std::string(M3_SOURCE_DIR) + "/assets");
        RandomSource::seed(3);
        list.of_init(PF::read_asset_string("qvk_guan_qia/pei_zhi/model_001"));
    }

    StageLevelList list{"001"};
};

TEST_F(LevelPackGoalsTest, StageModelListsThePackAndItsBossLevels) {
    ASSERT_EQ(list.of_count(), 19);
    for (const StageLevelEntry& entry : list.entries)
        EXPECT_TRUE(plat::FileUtils::get().exists(entry.level_file)) << entry.level_file;
    // The pack ends at 19, so a file numbered 20 would mean it grew without the list.
    EXPECT_FALSE(plat::FileUtils::get().exists("qvk_guan_qia/ab_0020.cd"));
    // The text has a comma at both ends, so a search for ",1," cannot match 10 or 14.
    EXPECT_EQ(list.boss_list, ",5,10,14,");
}

// What each level asks of the player once its goals are filled from the board.
struct PackGoals {
    // Counts from 1, while list.entries counts from 0.
    int number;
    // Compared as a vector, so the order in which goals are shown matters as well as their
    // amounts.
    Goals shown;
};

const PackGoals kPackGoals[] = {
    {1, {{"f0.png", 12}, {"f2.png", 12}}},
    {2, {{"jelly1.png", 25}}},
    {3, {{"f3.png", 18}, {"f5.png", 18}}},
    {4, {{"f1.png", 16}, {"f4.png", 16}}},
    {5, {{"target_bear.png", 5}}},
    {6, {{"target_stone1.png", 15}, {"stone_oil.png", 2}, {"lock1.png", 8}, {"oil1.png", 4}}},
    {7, {{"move_stone1.png", 4}, {"chocolate1.png", 8}}},
    {8, {{"f0.png", 15}, {"f3.png", 15}}},
    {9,
     {{"target_stone_10.png", 1},
      {"target_stone_20.png", 1},
      {"target_bigstone_type1.png", 9},
      {"target_bigstone_type5.png", 16}}},
    {10, {{"f12.png", 3}, {"f13.png", 2}}},
    {11, {{"f0.png", 20}, {"f2.png", 20}}},
    {12, {{"f1.png", 10}}},
    {13, {{"jelly1.png", 27}}},
    {14,
     {{"target_firefly.png", 3},
      {"hardstone1.png", 2},
      {"target_collect1.png", 1},
      {"target_collect2.png", 1}}},
    {15, {{"footcloth.png", 60}}},
    {16,
     {{"f12.png", 2},
      {"f13.png", 2},
      {"move_stone1.png", 5},
      {"target_hard_move_stone.png", 4},
      {"target_bottle.png", 2}}},
    {17,
     {{"target_same_bomb.png", 1},
      {"move_stone1.png", 2},
      {"chocolate1.png", 2},
      {"target_bear.png", 3}}},
    {18, {{"target_score.png", 4000}}},
    {19,
     {{"target_line_line.png", 1},
      {"target_bomb_bomb.png", 1},
      {"target_bomb_line.png", 1},
      {"target_same_same.png", 1},
      {"target_same_line.png", 1}}},
};

TEST_F(LevelPackGoalsTest, EveryLevelHasGoalsStarsAndNothingDoneAtTheStart) {
    ASSERT_EQ(std::size(kPackGoals), list.entries.size());
    for (const PackGoals& level : kPackGoals) {
        // Level 19 reads entries[18]. The model and the targets must both get this same text.
        const std::string text = leveltext::played_text(
            PF::read_asset_string(list.entries[level.number - 1].level_file));
        LevelModel model(text);
        LevelTargets targets(text);
        // Without this step the targets would lack the amounts that come from the board.
        model.of_fill_level_targets(text, targets);
        Goals shown;
        for (const TargetItem& item : targets.of_shown_target_list()) {
            shown.emplace_back(item.picture, *item.goal);
            EXPECT_GT(item.of_get_left(), 0) << level.number << " " << item.picture;
        }
        EXPECT_EQ(shown, level.shown) << level.number;
        EXPECT_FALSE(targets.is_passed()) << level.number;
        EXPECT_GT(targets.of_get(TargetSlot::score_star3), 0) << level.number;
        // Levels 16 and 19 reach this limit of five goals.
        EXPECT_LE(shown.size(), 5u) << level.number;
    }
}

TEST_F(LevelPackGoalsTest, EveryLevelsGeneratorsMakeValidCells) {
    for (const StageLevelEntry& entry : list.entries) {
        const std::string text = leveltext::played_text(PF::read_asset_string(entry.level_file));
        LevelModel model(text);
        const int colors = model.color_count;
        std::string refill_text = PF::key(text, "radio");
        ASSERT_FALSE(refill_text.empty()) << entry.level_file;
        CellGenerator refill(refill_text, colors);
        CellGenerator egg(PF::key(text, "radio_egg"), colors);
        CellGenerator luck_egg(PF::key(text, "radio_egg_good"), colors);
        // Only a level that writes weights is checked: text under the key must end up as parsed
        // weights.
        if (!PF::key(refill_text, "color_weight").empty()) {
            EXPECT_FALSE(refill.color_weight.empty()) << entry.level_file << ": weights unread";
        }
        // The second argument of the first generator runs from 30 down to 1, ten times over: i =
        // 29 gives 1 and i = 30 gives 30 again.
        for (int i = 0; i < 300; ++i) {
            for (const auto& cell : {refill.of_create_cell_by_new(colors, 30 - i % 30, true, true),
                                     egg.of_create_cell_by_tool_11(colors),
                                     luck_egg.of_create_cell_by_tool_12(colors)}) {
                ASSERT_GE(cell->kind, 0) << entry.level_file;
                // Kinds above KIND_COLOR_LAST are not limited by the level's colour count. With 4
                // colours, a colour kind must be 0 to 3.
                if (cell->kind <= BoardCell::KIND_COLOR_LAST) {
                    ASSERT_LT(cell->kind, colors) << entry.level_file;
                    // A cell with a second colour must not repeat its own.
                    ASSERT_NE(cell->color2, cell->kind) << entry.level_file;
                }
            }
        }
    }
}

} // namespace
