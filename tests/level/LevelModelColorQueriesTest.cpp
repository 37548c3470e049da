/*
 * Checks three queries on boards drawn as text: the colour matrix, the number of squares with a
 * hit, and the squares of one colour that can be aimed at. make_board() takes the top row first,
 * so the last string is row 0.
 */
#include "board/rules/HitKind.h"
#include "support/BoardFixture.h"

namespace {

using testsupport::cell_at;
using testsupport::grid_text;
using testsupport::make_board;
using testsupport::record_at;

using Lines = std::vector<std::string>;

using BoardQueries = testsupport::BoardTest;

TEST_F(BoardQueries, ColorMatrixHoldsPieceColorsOnly) {
    auto model = make_board({"S W #", "1r 2b G", "K C .", "3 4 5"});
    cell_at(*model, 0, 2).map = 0; // a piece off the play area has no colour
    // Row 0 comes first in the matrix: 3, 4, then -1 for the square taken out of play. 1r and 2b
    // still give their colours 1 and 2.
    const Matrix<int> colors = model->of_get_color_matrix();
    ASSERT_EQ(colors.size(), 4u);
    const Matrix<int> expected = {{3, 4, -1}, {-1, -1, -1}, {1, 2, -1}, {-1, -1, -1}};
    EXPECT_EQ(colors, expected);
}

TEST_F(BoardQueries, CountsSquaresWithAHit) {
    auto model = make_board({"1 1 1", "1 1 1", "1 1 1", "1 1 1"});
    EXPECT_EQ(model->of_count_cells_to_clear(), 0);
    record_at(*model, 0, 0).of_add_hit(HIT_MATCH);
    record_at(*model, 0, 0).of_add_hit(HIT_LINE);
    record_at(*model, 3, 2).of_add_hit(HIT_BOMB);
    EXPECT_EQ(model->of_count_cells_to_clear(), 2);
}

struct AimCase {
    const char* name;
    int lock;
    int oil;
    int moveoil;
    int hits;
    bool aimed;
};

TEST_F(BoardQueries, SameAimsSkipSquaresAlreadyClearedBeyondTheirLayers) {
    const AimCase cases[] = {
        {"Untouched", 0, 0, 0, 0, true},         {"AlreadyHit", 0, 0, 0, 1, false},
        {"OneLockOneHit", 1, 0, 0, 1, true},     {"OneLockTwoHits", 1, 0, 0, 2, false},
        {"LockAndOilTwoHits", 1, 1, 0, 2, true}, {"MovingOilOneHit", 0, 0, 1, 1, true},
        {"MovingOilTwoHits", 0, 0, 1, 2, false},
    };
    // The cases fit one rule: the square is aimed at while its hits do not exceed lock + oil +
    // moveoil. A lock and an oil allow 2 hits, a lock alone only 1.
    for (const AimCase& c : cases) {
        auto model = make_board({". . .", ". . .", ". . .", "2 . ."});
        BoardCell& cell = cell_at(*model, 0, 0);
        cell.lock = c.lock;
        cell.oil = c.oil;
        cell.moveoil = c.moveoil;
        for (int i = 0; i < c.hits; ++i)
            record_at(*model, 0, 0).of_add_hit(HIT_MATCH);
        EXPECT_EQ(model->of_get_same_aims(2, {-1, -1}, {-1, -1}).size(), c.aimed ? 1u : 0u)
            << c.name;
    }
}

TEST_F(BoardQueries, SameAimsRunRowMajorAndLeaveOutTheTwoSquares) {
    auto model = make_board({"2 . 2", "3 2 .", "2 2 1", "2 2 2"});
    cell_at(*model, 3, 2).map = 0;
    const std::vector<GridPos> aims = model->of_get_same_aims(2, {0, 1}, {1, 1});
    EXPECT_EQ(aims, (std::vector<GridPos>{{0, 0}, {0, 2}, {1, 0}, {2, 1}, {3, 0}}));
    // -1 is what the matrix holds for squares without a colour, and asking for it must not return
    // them.
    EXPECT_TRUE(model->of_get_same_aims(-1, {0, 1}, {1, 1}).empty());
    EXPECT_TRUE(model->of_get_same_aims(5, {0, 1}, {1, 1}).empty());
}

} // namespace
