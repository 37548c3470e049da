#include "level/LevelModel.h"

#include "core/RandomSource.h"
#include "level/LevelTestText.h"
#include "support/SaveDirTest.h"

#include <gtest/gtest.h>

using namespace leveltext;

namespace {

// A 5x5 board, all in play but its top-right square (4,4), with the given extra sections.
class LevelLoaderShapeTest : public testsupport::SaveDirTest {
protected:
    void SetUp() override {
        SaveDirTest::SetUp();
        RandomSource::seed(5);
    }

    static LevelModel board(const std::string& sections) {
        const std::string map = grid({"11110", "11111", "11111", "11111", "11111"});
        return LevelModel(level(5, 5, 5, rec("map", map) + sections));
    }

    static std::string lines(const std::vector<std::string>& entries) {
        std::string value = "\r\n";
        for (const std::string& entry : entries)
            value += entry + "\r\n";
        return value;
    }
};

TEST_F(LevelLoaderShapeTest, SpawnerLinesOfTwoOrSevenPiecesAreRead) {
    LevelModel m = board(rec("new", lines({"3,4,1,7,2,5,true", "2,2,1,7,2", "1,1",
                                           "0,0,-3,9,1,4,false,extra", "9,9", "0,3,1,7,2,5,6"})));
    const BoardCell& full = *m.cells[3][4];
    EXPECT_TRUE(full.is_new);
    EXPECT_EQ(full.new_type_a, 1);
    EXPECT_EQ(full.new_type_b, 2);
    EXPECT_EQ(full.new_rate_a, 5);
    EXPECT_TRUE(full.new_sequence);
    EXPECT_EQ(full.new_rate_b, 1); // never set by the file; the normalisation makes it 1

    EXPECT_FALSE(m.cells[2][2]->is_new); // five pieces: ignored
    EXPECT_TRUE(m.cells[1][1]->is_new);
    EXPECT_EQ(m.cells[1][1]->new_type_a, 0);
    EXPECT_EQ(m.cells[1][1]->new_type_b, -1);

    const BoardCell& negative = *m.cells[0][0];
    EXPECT_TRUE(negative.is_new);
    EXPECT_EQ(negative.new_type_a, 0);
    EXPECT_EQ(negative.new_type_b, -1); // forced: type A is none
    EXPECT_FALSE(negative.new_sequence);

    EXPECT_TRUE(m.cells[0][3]->is_new);
    EXPECT_FALSE(m.cells[0][3]->new_sequence); // "6" is not "true"
    // Explicit lines replace the default: the top row is no spawner row now.
    EXPECT_FALSE(m.cells[4][0]->is_new);
}

TEST_F(LevelLoaderShapeTest, EmptyNewAndExitDefaultToTheTopAndBottomRows) {
    for (const std::string& sections :
         {std::string(), rec("new", "") + rec("exit", ""), rec("new", "\r\n12\r\n")}) {
        LevelModel m = board(sections);
        for (int col = 0; col < 5; ++col) {
            // The whole top row, in play or not (its last square is out of play).
            EXPECT_TRUE(m.cells[4][col]->is_new) << col;
            EXPECT_EQ(m.cells[4][col]->new_type_a, 0);
            EXPECT_EQ(m.cells[4][col]->new_rate_a, 1);
            EXPECT_TRUE(m.cells[0][col]->exit) << col;
            EXPECT_FALSE(m.cells[3][col]->is_new);
            EXPECT_FALSE(m.cells[1][col]->exit);
        }
    }
    LevelModel m = board(rec("exit", lines({"0,1", "3,3,7", "-1,2", "8,8", "2"})));
    EXPECT_TRUE(m.cells[0][1]->exit);
    EXPECT_TRUE(m.cells[3][3]->exit);
    EXPECT_FALSE(m.cells[0][0]->exit);
    EXPECT_FALSE(m.cells[0][2]->exit);
}

TEST_F(LevelLoaderShapeTest, PortalsNeedTwoDifferentPlayableSquares) {
    LevelModel m = board(rec("from", lines({"1,1:1,1", "4,3:4,4", "4,0:3,0", "4,0:2,2", "3,1,2,1",
                                            "9,0:3,0", "4,1:3"})));
    EXPECT_FALSE(m.cells[1][1]->has_from);
    EXPECT_FALSE(m.cells[4][3]->has_from); // target out of play
    const BoardCell& source = *m.cells[4][0];
    EXPECT_TRUE(source.has_from);
    ASSERT_EQ(source.from.size(), 2u);
    EXPECT_EQ(source.from[0], GridPos(3, 0));
    EXPECT_EQ(source.from[1], GridPos(2, 2));
    EXPECT_TRUE(m.cells[3][0]->has_to);
    ASSERT_EQ(m.cells[3][0]->to.size(), 1u);
    EXPECT_EQ(m.cells[3][0]->to[0], GridPos(4, 0));
    EXPECT_TRUE(m.cells[2][2]->has_to);
    // Commas work as well as the colon.
    EXPECT_TRUE(m.cells[3][1]->has_from);
    EXPECT_TRUE(m.cells[2][1]->has_to);
    EXPECT_FALSE(m.cells[4][1]->has_from);
}

TEST_F(LevelLoaderShapeTest, WallsGoBetweenPlayableNeighboursOnly) {
    LevelModel m = board(rec("bar", lines({"2,2,3,3", "2,2,3,2", "1,1,1,0", "0,0,0,2", "9,0,8,0",
                                           "4,3,4,4", "0,3,0,4"})));
    EXPECT_FALSE(m.cells[3][3]->bar_down); // diagonal
    EXPECT_TRUE(m.cells[2][2]->bar_up);
    EXPECT_TRUE(m.cells[3][2]->bar_down);
    EXPECT_FALSE(m.cells[2][2]->bar_right);
    EXPECT_TRUE(m.cells[1][1]->bar_left);
    EXPECT_TRUE(m.cells[1][0]->bar_right);
    EXPECT_FALSE(m.cells[0][0]->bar_right); // not neighbours
    EXPECT_FALSE(m.cells[4][3]->bar_right); // (4,4) is out of play
    EXPECT_TRUE(m.cells[0][3]->bar_right);
    EXPECT_TRUE(m.cells[0][4]->bar_left);
    EXPECT_FALSE(m.cells[0][4]->bar_up);
}

TEST_F(LevelLoaderShapeTest, RoadsKeepTheirValidPointsInOrder) {
    LevelModel m =
        board(rec("road", lines({"0,0,0,1,9,9", "0,0,9,9,8,8,7,7", "1,2,1,3,1,4,2", "2,0,2"})));
    ASSERT_EQ(m.roads.size(), 2u);
    EXPECT_EQ(m.roads[0], (std::vector<GridPos>{{0, 0}, {0, 1}}));
    EXPECT_EQ(m.roads[1], (std::vector<GridPos>{{1, 2}, {1, 3}, {1, 4}}));
    EXPECT_TRUE(m.cells[0][0]->road);
    EXPECT_TRUE(m.cells[1][4]->road);
    EXPECT_FALSE(m.cells[2][0]->road);
}

TEST_F(LevelLoaderShapeTest, RoadSquaresLoseTheirJelly) {
    LevelModel m = board(rec("jelly", uniform(5, "22222")) + rec("road", lines({"0,0,0,1"})));
    EXPECT_EQ(m.cells[0][0]->jelly, 0);
    EXPECT_EQ(m.cells[0][2]->jelly, 2);
    EXPECT_EQ(m.cells[4][4]->jelly, 0); // out of play
}

TEST_F(LevelLoaderShapeTest, TopHalfReadsTheBottomLine) {
    LevelModel m = board(rec("map_top_half", grid({"99999", "1021"})));
    EXPECT_EQ(m.top_half, (std::vector<std::int32_t>{1, 0, 2, 1, 0}));
}

TEST_F(LevelLoaderShapeTest, ShortGridLinesAndMissingRowsTakeTheFill) {
    // The map reaches rows 0 and 1 only, and row 1 only its first two columns.
    LevelModel shaped(level(5, 5, 4, rec("map", grid({"11", "11111"}))));
    EXPECT_EQ(shaped.cells[1][1]->map, 1);
    EXPECT_EQ(shaped.cells[1][2]->map, 0);
    EXPECT_EQ(shaped.cells[2][0]->map, 0);
    EXPECT_EQ(shaped.top_row, 2);

    // A whole-grid layer rewrites every square: cells it leaves out read its fill.
    LevelModel locked = board(rec("lock", grid({"3", "22222", "1111"})));
    EXPECT_EQ(locked.cells[2][0]->lock, 3);
    EXPECT_EQ(locked.cells[2][1]->lock, 0);
    EXPECT_EQ(locked.cells[1][4]->lock, 2);
    EXPECT_EQ(locked.cells[0][3]->lock, 1);
    EXPECT_EQ(locked.cells[0][4]->lock, 0);
    EXPECT_EQ(locked.cells[3][0]->lock, 0);
    // Shorter than ten characters: not applied at all.
    LevelModel short_lock = board(rec("lock", grid({"11111"})));
    EXPECT_EQ(short_lock.cells[0][0]->lock, 0);
}

} // namespace
