#include "level/LevelModel.h"

#include "board/rules/MatchRules.h"
#include "core/RandomSource.h"
#include "level/LevelTestText.h"
#include "support/SaveDirTest.h"

#include <gtest/gtest.h>

using namespace leveltext;

namespace {

class LevelModelTest : public testsupport::SaveDirTest {
protected:
    void SetUp() override {
        SaveDirTest::SetUp();
        RandomSource::seed(11);
    }
};

TEST_F(LevelModelTest, HeaderBoundsAndDefaults) {
    struct Case {
        std::string rows, cols, colours, charge, bears;
        int want_rows, want_cols, want_colours, want_charge;
        std::string want_bears;
    };
    const Case cases[] = {
        {"2", "2", "9", "", "", 4, 3, 6, 100, "bear"},
        {"", "", "", "-5", "apple", 4, 3, 3, 100, "apple"},
        {"9", "8", "5", "30", "bear", 9, 8, 5, 30, "bear"},
        {"12abc", " 7", "4", "0", "ear", 12, 7, 4, 100, "bear"},
        // Sizes beyond what a square's covering and big-stone fields hold are clamped.
        {"500", "99999999999", "6", "1", "apple,", 21, 21, 6, 1, "bear"},
    };
    for (const Case& c : cases) {
        std::string text = rec("row_count", c.rows) + rec("column_count", c.cols) +
                           rec("color_count", c.colours) + rec("jelly_bear_png_type", c.bears);
        if (!c.charge.empty()) text += rec("charge_screen_tool_need", c.charge);
        LevelModel model(text);
        EXPECT_EQ(model.row_count, c.want_rows) << c.rows;
        EXPECT_EQ(model.column_count, c.want_cols) << c.cols;
        EXPECT_EQ(model.color_count, c.want_colours) << c.colours;
        EXPECT_EQ(model.charge_screen_tool_need, c.want_charge) << c.charge;
        EXPECT_EQ(model.jelly_bear_png_type, c.want_bears) << c.bears;
    }
}

TEST_F(LevelModelTest, TextWithOnlyASizeGivesAnEmptyBoardOfItsShape) {
    LevelModel model(rec("row_count", "6") + rec("column_count", "5"));
    ASSERT_EQ(model.cells.size(), 6u);
    ASSERT_EQ(model.shadow_cells.size(), 6u);
    ASSERT_EQ(model.clear_records.size(), 6u);
    for (int row = 0; row < 6; ++row) {
        ASSERT_EQ(model.cells[row].size(), 5u);
        ASSERT_EQ(model.shadow_cells[row].size(), 5u);
        ASSERT_EQ(model.clear_records[row].size(), 5u);
        for (int col = 0; col < 5; ++col) {
            const BoardCell& square = *model.cells[row][col];
            EXPECT_EQ(square.map, 0);
            EXPECT_EQ(square.kind, -1);
            EXPECT_EQ(model.help_screen[row][col], 1);
            EXPECT_EQ(model.fly_to[row][col], GridPos(-1, -1));
            EXPECT_EQ(model.created_specials[row][col], 0);
            EXPECT_EQ(model.group_sizes[row][col], 0);
        }
    }
    EXPECT_EQ(model.top_row, 0);
    EXPECT_EQ(model.color_count, 3);
    EXPECT_EQ(model.charge_screen_tool_need, 100);
    EXPECT_EQ(model.jelly_bear_png_type, "bear");
    EXPECT_EQ(model.top_half, std::vector<std::int32_t>(5, 0));
    for (const auto& script : model.new_cell_data) {
        ASSERT_EQ(script.size(), 6u);
        for (const auto& line : script)
            for (const auto& values : line)
                EXPECT_TRUE(values.empty());
    }
    EXPECT_FALSE(model.help_active);
    EXPECT_TRUE(model.help_points.empty());
    EXPECT_TRUE(model.roads.empty());
    EXPECT_EQ(model.targets, nullptr);
    EXPECT_EQ(model.same_bomb_type, 0);
    ASSERT_NE(model.same_same_action, nullptr);
    EXPECT_EQ(model.same_same_action->kind, TOOL_NONE);
}

TEST_F(LevelModelTest, MatchRulesAreMadeForTheBoard) {
    LevelModel model(level(7, 6, 4, ""));
    ASSERT_NE(model.match_rules, nullptr);
    EXPECT_EQ(model.match_rules->row_count, 7);
    EXPECT_EQ(model.match_rules->column_count, 6);
    EXPECT_EQ(model.match_rules->model, &model);
    EXPECT_TRUE(model.match_rules->swap_cells.empty());
}

TEST_F(LevelModelTest, MapSetsPlayableSquaresAndTheTopRow) {
    struct Case {
        std::vector<std::string> lines;
        int want_top;
    };
    const Case cases[] = {
        {{"0000", "1111"}, 1},                 // 4 rows: rows 2 and 3 read the fill
        {{"1111", "0000", "0000", "1111"}, 3}, // top row playable
        {{"0000", "0100", "0000", "0000"}, 3}, // one above the highest playable row (row 2)
        {{"0000", "0000", "0000", "0000"}, 0},
    };
    for (const Case& c : cases) {
        LevelModel model(level(4, 4, 4, rec("map", grid(c.lines))));
        EXPECT_EQ(model.top_row, c.want_top) << c.lines[0];
    }
    LevelModel model(level(4, 4, 4, rec("map", grid({"0000", "1111"}))));
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(model.cells[0][col]->map, 1);
        EXPECT_EQ(model.cells[1][col]->map, 0);
        EXPECT_EQ(model.cells[2][col]->map, 0);
        EXPECT_GE(model.cells[0][col]->kind, 0);
        EXPECT_EQ(model.cells[1][col]->kind, -1);
    }
}

TEST_F(LevelModelTest, DeletingAModelFreesBothGridsAndItsRecords) {
    // The sanitizer build's leak check fails this test if anything the model owns survives it.
    const std::string screen = rec("map", uniform(9, "111111111")) +
                               rec("covering", "\r\n1,1,3,3,0,0\r\n") +
                               rec("from", "\r\n5,5:4,5\r\n");
    auto* model = new LevelModel(level(9, 9, 5, screen));
    EXPECT_EQ(model->cells[1][1]->covered, 1);
    model->tool_actions.emplace_back(TOOL_FISH);
    delete model;
}

} // namespace
