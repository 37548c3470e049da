/*
 * Checks how LevelModel turns level text into a board: header values and their limits, the grids
 * and their defaults, the map, the help records and the goods spawner flag, and also what the
 * model owns when it is deleted. Tests put the text together from named records, construct a model
 * from it and read its fields directly. Grid records are written top row first, so their last line
 * is row 0. Help also depends on a picture file, which the tests that need one create before
 * constructing the model.
 */
#include "level/LevelModel.h"

#include "board/rules/MatchRules.h"
#include "core/RandomSource.h"
#include "level/LevelTargets.h"
#include "level/LevelTestText.h"
#include "support/SaveDirTest.h"

#include <gtest/gtest.h>

using namespace leveltext;

namespace {

class LevelModelTest : public testsupport::SaveDirTest {
protected:
    // The base fixture is set up first. The fixed seed then makes whatever a constructor draws,
    // such as pieces for a map without symbols, the same on each run.
    void SetUp() override {
        SaveDirTest::SetUp();
        RandomSource::seed(11);
    }
};

TEST_F(LevelModelTest, HeaderBoundsAndDefaults) {
    struct Case {
        std::string rows, cols, colors, charge, bears;
        int want_rows, want_cols, want_colors, want_charge;
        std::string want_bears;
    };
    // Rows are held to 4 to 21, columns to 3 to 21 and colours to 3 to 6, with an empty value
    // ending at the lower limit. Numbers are read up to the first character that doesn't fit, so
    // "12abc" gives 12. A charge that is missing, zero or negative becomes 100. The bear name has
    // to match as a whole: "ear" and "apple," both fall back to "bear".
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
                           rec("color_count", c.colors) + rec("jelly_bear_png_type", c.bears);
        // An empty charge leaves the record out altogether, which tests a missing record rather
        // than an empty value.
        if (!c.charge.empty()) text += rec("charge_screen_tool_need", c.charge);
        LevelModel model(text);
        EXPECT_EQ(model.row_count, c.want_rows) << c.rows;
        EXPECT_EQ(model.column_count, c.want_cols) << c.cols;
        EXPECT_EQ(model.color_count, c.want_colors) << c.colors;
        EXPECT_EQ(model.charge_screen_tool_need, c.want_charge) << c.charge;
        EXPECT_EQ(model.jelly_bear_png_type, c.want_bears) << c.bears;
    }
}

TEST_F(LevelModelTest, TextWithOnlyASizeGivesAnEmptyBoardOfItsShape) {
    LevelModel model(rec("row_count", "6") + rec("column_count", "5"));
    // The sizes are asserted, not just expected, because the loops below index into these grids
    // and would read past the end of a shorter one.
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
            // Without a help record, the whole board counts as inside the help region.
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
    EXPECT_TRUE(model.pub_auto_match && model.pub_auto_clear);
    // Must stop the test on null, since the next line reads through the pointer.
    ASSERT_NE(model.same_same_action, nullptr);
    EXPECT_EQ(model.same_same_action->kind, TOOL_NONE);
}

TEST_F(LevelModelTest, MatchRulesAreMadeForTheBoard) {
    LevelModel model(level(7, 6, 4, ""));
    ASSERT_NE(model.match_rules, nullptr);
    EXPECT_EQ(model.match_rules->row_count, 7);
    EXPECT_EQ(model.match_rules->column_count, 6);
    // The rules point back at the model they were made for, so they are tied to that one object.
    EXPECT_EQ(model.match_rules->model, &model);
    EXPECT_TRUE(model.match_rules->swap_cells.empty());
}

TEST_F(LevelModelTest, MapSetsPlayableSquaresAndTheTopRow) {
    struct Case {
        std::vector<std::string> lines;
        int want_top;
    };
    // The expected top row is one above the highest playable row, but no higher than the board's
    // last row: row 2 gives 3, and row 3 also gives 3. A board with no playable square gives 0.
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
        // The last of the two lines is row 0 and the first is row 1. No symbol record is given, so
        // squares in play get a piece and the others stay at -1.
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
    // Held by a plain pointer so that the test itself decides when the model is destroyed. The
    // covering, the road and the queued tool give the destructor something to release.
    auto* model = new LevelModel(level(9, 9, 5, screen));
    EXPECT_EQ(model->cells[1][1]->covered, 1);
    model->tool_actions.emplace_back(TOOL_FISH);
    // The goals belong to the game manager: a model that freed them would free this one.
    LevelTargets goals("");
    model->targets = &goals;
    delete model;
}

// Builds a help record whose region is (1, 1) and (1, 2). Both point lists contain entries that
// must be dropped: "9,9" and "-1,0" lie off the board, while "1" and "2" lack a column. What
// remains is two swap points and one booster point.
std::string help_text(const std::string& picture, const std::string& booster) {
    return rec("help", "\r\n" + rec("help_png_begin", picture) +
                           rec("help_screen", grid({"0000", "0000", "0110", "0000"})) +
                           rec("help_points", "\r\n1,1\r\n1,2\r\n9,9\r\n1\r\n") +
                           rec("helping_magic_gaming", booster) +
                           rec("helping_magic_gaming_points", "\r\n2,2\r\n2\r\n-1,0\r\n"));
}

TEST_F(LevelModelTest, HelpIsActiveWithAPictureOfThePackage) {
    asset("pic/help/tip_01.png", "picture");
    LevelModel m(level(4, 4, 4, rec("map", uniform(4, "1111")), help_text("tip_01.png", "hammer")));
    EXPECT_TRUE(m.help_active);
    EXPECT_EQ(m.help_png_begin, "tip_01.png");
    EXPECT_EQ(m.helping_magic_gaming, "hammer");
    EXPECT_EQ(m.help_points, (std::vector<GridPos>{{1, 1}, {1, 2}}));
    EXPECT_EQ(m.helping_magic_gaming_points, (std::vector<GridPos>{{2, 2}}));
    EXPECT_EQ(m.help_screen[1][1], 1);
    EXPECT_EQ(m.help_screen[1][0], 0);
    EXPECT_EQ(m.help_screen[3][3], 0);
}

// Same text as above but with no picture file created. The picture and booster names are cleared,
// while the region and both point lists are still read.
TEST_F(LevelModelTest, MissingPictureTurnsHelpOffButKeepsItsPoints) {
    LevelModel m(level(4, 4, 4, rec("map", uniform(4, "1111")), help_text("tip_01.png", "bomb")));
    EXPECT_FALSE(m.help_active);
    EXPECT_EQ(m.help_png_begin, "");
    EXPECT_EQ(m.helping_magic_gaming, "");
    EXPECT_EQ(m.help_points.size(), 2u);
    EXPECT_EQ(m.helping_magic_gaming_points.size(), 1u);
    EXPECT_EQ(m.help_screen[1][2], 1);
}

TEST_F(LevelModelTest, UnknownBoosterEmptiesTheHelpAndItsBoosterPoints) {
    asset("pic/help/tip_01.png", "picture");
    // The booster name must match as a whole, so neither the start of a known name nor two names
    // joined by a comma is accepted. Unlike a missing picture, a bad name also discards the
    // booster points.
    for (const std::string booster : {"rocket", "ham", "hammer,bomb"}) {
        LevelModel m(level(4, 4, 4, "", help_text("tip_01.png", booster)));
        EXPECT_FALSE(m.help_active) << booster;
        EXPECT_EQ(m.helping_magic_gaming, "") << booster;
        EXPECT_EQ(m.help_png_begin, "") << booster;
        EXPECT_TRUE(m.helping_magic_gaming_points.empty()) << booster;
        EXPECT_EQ(m.help_points.size(), 2u) << booster;
    }
    // An empty booster name is valid: help stays on and the booster points are kept.
    LevelModel no_booster(level(4, 4, 4, "", help_text("tip_01.png", "")));
    EXPECT_TRUE(no_booster.help_active);
    EXPECT_EQ(no_booster.helping_magic_gaming_points.size(), 1u);
}

TEST_F(LevelModelTest, ShortPictureNamesAndShortRegionsLeaveTheDefaults) {
    asset("pic/help/a.pn", "picture");
    // A region of one line for a board of four rows is not used in part; all squares keep the
    // default 1.
    const std::string help =
        rec("help", rec("help_png_begin", "a.pn") + rec("help_screen", "\r\n0000\r\n"));
    LevelModel m(level(4, 4, 4, "", help));
    EXPECT_FALSE(m.help_active); // found, but shorter than five characters
    EXPECT_EQ(m.help_png_begin, "a.pn");
    for (const auto& line : m.help_screen)
        for (int v : line)
            EXPECT_EQ(v, 1);
}

TEST_F(LevelModelTest, GoodsSpawnerFlag) {
    struct Case {
        std::string line;
        std::string map;
        bool want;
    };
    // Fields are row, column, type A, an unused-here value, type B, another number and the
    // sequence flag. Row 3 is the first map line, so "0111" takes the spawner's own square at (3,
    // 0) out of play. A line with just a position creates no spawner.
    const Case cases[] = {
        {"3,0,1,0,-1,5,false", "1111", true}, // type A goods
        {"3,0,0,0,1,5,false", "1111", false}, // type A none: type B is dropped
        {"3,0,2,0,1,5,false", "1111", true},  // random mode, type B goods
        {"3,0,2,0,1,5,true", "1111", false},  // sequence mode never draws type B
        {"3,0,1,0,-1,5,true", "0111", false}, // the spawner is out of play
        {"3,0", "1111", false},
    };
    for (const Case& c : cases) {
        const std::string map = grid({c.map, "1111", "1111", "1111"});
        LevelModel m(level(4, 4, 4, rec("map", map) + rec("new", "\r\n" + c.line + "\r\n")));
        EXPECT_EQ(m.has_goods_spawner != 0, c.want) << c.line << " " << c.map;
    }
}

} // namespace
