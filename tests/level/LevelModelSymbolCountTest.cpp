/*
 * Checks on a 4 x 4 level, parsed from text and then edited, that of_count_symbol counts squares
 * in play and reads the shadow grid where a square is covered.
 */
#include "level/LevelModel.h"

#include "core/RandomSource.h"
#include "level/LevelTestText.h"

#include <gtest/gtest.h>

using namespace leveltext;

namespace {

TEST(LevelModelSymbolCountTest, CountsPlayableSquaresOfAKindAndLooksUnderCoverings) {
    RandomSource::seed(5);
    LevelModel model(
        level(4, 4, 4, rec("map", uniform(4, "1111")) + rec("symbol", uniform(4, "0,0,0,0"))));
    model.cells[0][0]->kind = BoardCell::KIND_GOODS_12;
    model.cells[0][1]->kind = BoardCell::KIND_GOODS_12;
    model.cells[0][2]->kind = BoardCell::KIND_GOODS_12;
    model.cells[0][2]->map = 0; // out of play
    model.cells[1][0]->kind = BoardCell::KIND_GOODS_13;
    model.cells[2][2]->covered = 1; // covered: its goods lie in the shadow grid
    model.cells[2][2]->kind = BoardCell::KIND_BLOCKER;
    model.shadow_cells[2][2]->kind = BoardCell::KIND_GOODS_12;
    model.shadow_cells[3][3]->kind = BoardCell::KIND_GOODS_12; // not covered: not read

    EXPECT_EQ(model.of_count_symbol(BoardCell::KIND_GOODS_12), 3);
    EXPECT_EQ(model.of_count_symbol(BoardCell::KIND_GOODS_13), 1);
    // Five squares no longer show 0: (0, 0), (0, 1), (0, 2), (1, 0) and the covered (2, 2). The
    // uncovered (3, 3) still counts, whatever its shadow holds.
    EXPECT_EQ(model.of_count_symbol(0), 16 - 5);
}

} // namespace
