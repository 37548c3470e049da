/*
 * Loads the levels of the pack one by one into a LevelModel and checks the size, the colour count
 * and one feature of each. The expectations sit in a table whose rows carry a small function that
 * looks at chosen squares of the loaded model. The fixture makes the package assets readable and
 * seeds the random source before a level is loaded. The test first matches the number of rows to
 * the number of levels, so a level added to the pack fails here until it has a row.
 */
#include "level/LevelModel.h"

#include "core/RandomSource.h"
#include "level/LevelTestText.h"
#include "support/SaveDirTest.h"

#include <gtest/gtest.h>

#include <functional>

using namespace leveltext;

namespace {

class LevelPackTest : public testsupport::SaveDirTest {
protected:
    void SetUp() override {
        SaveDirTest::SetUp();
        use_package_assets();
        // A fixed seed makes random choices during loading repeat from run to run.
        RandomSource::seed(3);
    }

    // Visits the squares of all lines and counts those that pass the test. Each entry is
    // dereferenced, so the grid must hold a cell at every position, also where the board has a
    // gap.
    static int count_squares(const LevelModel& model,
                             const std::function<bool(const BoardCell&)>& test) {
        int n = 0;
        for (const auto& line : model.cells)
            for (const auto& square : line)
                n += test(*square) ? 1 : 0;
        return n;
    }
};

// The pack's levels by number: shape, colours, and the feature each one is there to show.
struct PackLevel {
    // Picks the file through pack_file, so it must match the level's number in the pack and not
    // just the row's place here.
    int number;
    int rows, cols, colors;
    const char* feature;
    // Gets the loaded model only. It returns one result for several conditions joined together, so
    // a failure names the feature but not the square.
    std::function<bool(const LevelModel&)> shows;
};

const PackLevel kPack[] = {
    {1, 9, 9, 4, "plain colours",
     [](const LevelModel& m) { return m.cells[8][0]->is_new && m.cells[0][8]->exit; }},
    {2, 9, 9, 5, "shaped board with jelly",
     [](const LevelModel& m) {
         // The corner [8][0] is cut off, so here the flag for new pieces is looked for further in,
         // at [6][0]. In level 1 it is at [8][0].
         return m.cells[8][0]->map == 0 && m.cells[4][4]->jelly == 2 && m.cells[6][0]->is_new;
     }},
    {3, 9, 9, 6, "spawners and drop scripts",
     [](const LevelModel& m) {
         const BoardCell& timer_spawner = *m.cells[8][4];
         // The first script is held to exactly 7 entries, while the other two only have to contain
         // something.
         return timer_spawner.new_type_a == 2 && timer_spawner.new_sequence &&
                m.new_cell_data[0][8][0].size() == 7 && !m.new_cell_data[2][8][3].empty() &&
                !m.new_cell_data[4][8][1].empty();
     }},
    {4, 9, 9, 5, "portals and walls",
     [](const LevelModel& m) {
         // The two ends of a portal are flags on separate squares, [5][2] and [3][2]. One square
         // can carry two walls, as [6][3] does.
         return m.cells[5][2]->has_from && m.cells[3][2]->has_to && m.cells[6][3]->bar_up &&
                m.cells[6][3]->bar_right && m.cells[1][1]->bar_right && m.cells[4][0]->map == 0;
     }},
    {5, 9, 9, 5, "jelly bears",
     [](const LevelModel& m) {
         // A square under a bear keeps the position of the bear's origin: [3][0] points to (2, 0),
         // not to itself.
         return m.jelly_bear_png_type == "apple" && m.cells[0][1]->bear_anchor &&
                m.cells[4][4]->bear_width == 4 && m.cells[3][0]->bear_origin == GridPos(2, 0);
     }},
    {6, 9, 9, 5, "locks, stones and oil",
     [](const LevelModel& m) {
         return m.cells[0][1]->sub_kind == 0 && m.cells[0][1]->obstacle_color == 1 &&
                m.cells[3][0]->sub_kind == 1 && m.cells[3][3]->hp == 3 && m.cells[6][3]->lock &&
                m.cells[1][0]->oil;
     }},
    {7, 9, 9, 4, "chocolate and move stones",
     [](const LevelModel& m) {
         // Chocolate is kind 10 and a move stone is kind 11, and each counts its layers in a field
         // of its own.
         return m.cells[4][2]->kind == 10 && m.cells[4][2]->chocolate_layers == 2 &&
                m.cells[2][3]->kind == 11 && m.cells[2][3]->stone_layers == 2;
     }},
    {8, 9, 9, 5, "coverings",
     [](const LevelModel& m) {
         return m.cells[1][1]->covering_anchor && m.cells[2][3]->covered &&
                m.cells[4][5]->covering_b == 40 && m.shadow_cells[5][5]->kind == 9;
     }},
    {9, 9, 9, 5, "2x2 stones and big stones",
     [](const LevelModel& m) {
         return m.cells[6][1]->sub_kind == 10 && m.cells[7][7]->sub_kind == 22 &&
                m.cells[1][1]->bigstone_anchor && m.cells[3][7]->bigstone_type == 5;
     }},
    {10, 9, 9, 4, "goods with exits",
     [](const LevelModel& m) {
         // Exits are set square by square: [0][4] is one and its neighbour [0][3] is not, so
         // marking the whole line would fail.
         return m.has_goods_spawner && m.cells[7][2]->kind == 12 && m.cells[0][4]->exit &&
                !m.cells[0][3]->exit;
     }},
    {11, 9, 9, 5, "time level with specials",
     [](const LevelModel& m) {
         // The time limit is read from the level file and not from the model. The number 11 is
         // therefore repeated here and must change together with the row's number.
         return PF::to_int(PF::key(PF::read_asset_string(pack_file(11)), "time_total")) == 90 &&
                m.cells[4][1]->tool == 1 && m.cells[2][4]->tool == 4 && m.cells[1][2]->tool == 10 &&
                m.cells[3][2]->color2 >= 0;
     }},
    {12, 9, 9, 4, "swap tutorial",
     [](const LevelModel& m) {
         return m.help_active && m.help_points.size() == 2 && m.help_screen[1][3] == 1 &&
                m.help_screen[0][3] == 0;
     }},
    {13, 9, 9, 5, "roads and a booster tutorial",
     [](const LevelModel& m) {
         // The square [3][4] is part of a road and must not have jelly as well.
         return m.roads.size() == 2 && m.roads[0].size() == 9 && m.cells[3][4]->road &&
                m.cells[3][4]->jelly == 0 && m.help_active && m.helping_magic_gaming == "hammer";
     }},
    {14, 10, 10, 6, "factories, charge blocks and layered obstacles",
     [](const LevelModel& m) {
         // This board is 10 by 10, so index 9 in [5][9] is its last column. The other levels have
         // no such column.
         return m.cells[5][0]->sub_kind == 30 && m.cells[5][9]->sub_kind == 40 &&
                m.cells[5][9]->hp == 31 && m.cells[2][4]->sub_kind == 50 &&
                m.cells[7][3]->sub_kind == 70 && m.cells[8][4]->sub_kind == 90 &&
                m.cells[3][1]->stone_type == 2 && m.cells[1][3]->havetool == 4 &&
                m.cells[1][6]->haveobstacle == "A" && m.cells[6][4]->wind == 2;
     }},
    {15, 8, 8, 5, "footcloth on a board that can be emptied",
     [](const LevelModel& m) {
         // The smallest board of the table, 8 by 8, which shows that the loader does not take 9
         // for granted.
         return m.cells[0][3]->footcloth && m.cells[0][0]->map == 0 && m.cells[5][2]->lock &&
                m.cells[4][2]->sub_kind == 0 && m.cells[4][2]->hp == 1;
     }},
    {16, 9, 9, 5, "drop scripts of every item, a random goods spawner",
     [](const LevelModel& m) {
         // Unlike the spawner of level 3, this one has type 1 and no sequence, so it does not
         // follow a script. The scripts belong to other entries of the same level.
         return m.cells[8][4]->new_type_a == 1 && !m.cells[8][4]->new_sequence &&
                m.has_goods_spawner && m.new_cell_data[1][8][1].front() == 1131 &&
                m.new_cell_data[6][8][4].size() == 6;
     }},
    {17, 9, 9, 5, "move stone and chocolate spawners, bears that move",
     [](const LevelModel& m) {
         // The three bears are also the bear goal that LevelPackGoalsTest expects for level 17.
         return m.cells[8][2]->new_type_a == 3 && m.cells[8][6]->new_type_a == 4 &&
                m.of_count_jelly_bear() == 3 && m.cells[6][0]->kind == 10 &&
                m.cells[5][2]->kind == 11;
     }},
    {18, 9, 9, 5, "a main level over a hidden one, a top-half map, a score goal",
     [](const LevelModel& m) {
         // Indexes 2 and 3 are the two sides of the border between the halves, so a border moved
         // by one line fails.
         return m.top_half[3] == 1 && m.top_half[2] == 0 && m.cells[5][1]->kind == 9 &&
                m.cells[5][1]->hp == 2 && m.cells[6][1]->lock;
     }},
    {19, 9, 9, 5, "specials on the board for the combination goals",
     [](const LevelModel& m) {
         // The tool numbers are those used in LevelTargetsProgressTest: 1 is a row special, 2 a
         // column special, 4 a bomb and 5 a same-colour bomb, which has kind 8.
         return m.cells[4][2]->tool == 5 && m.cells[4][6]->kind == 8 && m.cells[2][1]->tool == 1 &&
                m.cells[2][7]->tool == 2 && m.cells[6][3]->tool == 4 && m.cells[6][3]->bomb_state;
     }},
};

TEST_F(LevelPackTest, EveryLevelLoadsWithItsShapeAndFeature) {
    ASSERT_EQ(pack_texts().size(), std::size(kPack)) << "each level of the pack needs a row here";
    for (const PackLevel& level : kPack) {
        const std::string text = played_text(PF::read_asset_string(pack_file(level.number)));
        // Stops at a missing or almost empty file, before a model is built from it.
        ASSERT_GT(text.size(), 20u) << pack_file(level.number);
        LevelModel model(text);
        EXPECT_EQ(model.row_count, level.rows) << level.number;
        EXPECT_EQ(model.column_count, level.cols) << level.number;
        EXPECT_EQ(model.color_count, level.colors) << level.number;
        // Whatever its shape, a level needs at least one square in play and, below, one where new
        // pieces come in.
        EXPECT_GT(count_squares(model, [](const BoardCell& s) { return s.map == 1; }), 0);
        EXPECT_GT(count_squares(model, [](const BoardCell& s) { return s.is_new; }), 0);
        EXPECT_TRUE(level.shows(model)) << level.number << ": " << level.feature;
    }
}

} // namespace
