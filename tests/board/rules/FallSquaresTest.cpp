/*
 * Checks which squares let a piece fall further: small boards are drawn as text, turned into a
 * model, read by FallSquares::fill and then queried. FallSquares keeps what it has read, so a
 * change to the model must either come before fill or be followed by refresh for that square. The
 * first test is a table of boards with a setup step for spawners and portals; the second follows
 * one board through several changes.
 */
#include "board/rules/FallSquares.h"
#include "support/BoardFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::BoardTest;
using testsupport::cell_at;
using testsupport::make_board;

class FallSquaresTest : public BoardTest {};

// The piece at (1, col) of a 4 x 3 board; the lines give rows 3 to 0 (K: a stone, no way in;
// the top row's squares are spawners).
TEST_F(FallSquaresTest, WayDownThroughTheSquaresBelowAndThePortalExits) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int col;
        std::function<void(LevelModel&)> setup;
        bool expected;
    };
    const auto no_setup = [](LevelModel&) {};
    const std::vector<Case> cases = {
        {"square below", {"K K K", "K K K", "1 K K", ". K K"}, 0, no_setup, true},
        {"square below right", {"K K K", "K K K", "1 K K", "K . K"}, 0, no_setup, true},
        {"two columns away", {"K K K", "K K K", "1 K K", "K K ."}, 0, no_setup, false},
        {"square below left at the right edge",
         {"K K K", "K K K", "K K 1", "K . K"},
         2,
         no_setup,
         true},
        {"nothing open at the right edge",
         {"K K K", "K K K", "K K 1", ". K K"},
         2,
         no_setup,
         false},
        {"out of play below", {"K K K", "K K K", "K 1 K", "K # K"}, 1, no_setup, false},
        {"a spawner below takes no piece",
         {"K K K", "K K K", "K 1 K", "K . K"},
         1,
         [](LevelModel& m) { cell_at(m, 0, 1).is_new = 1; },
         false},
        {"an open portal exit",
         {"K K K", ". K K", "K 1 K", "K K K"},
         1,
         [](LevelModel& m) { cell_at(m, 1, 1).from = {GridPos(2, 0)}; },
         true},
        {"portal exits filled or off the board",
         {"K K K", "K K K", "K 1 K", "K K K"},
         1,
         [](LevelModel& m) {
             // (3, 0) holds a stone and (9, 9) is outside the 4 x 3 board, so neither exit offers
             // a way.
             cell_at(m, 1, 1).from = {GridPos(3, 0), GridPos(9, 9)};
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = make_board(c.rows);
        // Setup has to come before fill, since a later change to a square is not seen without
        // refresh.
        c.setup(*model);
        FallSquares squares;
        squares.fill(*model);
        // Asserted for each row, so a false result below means a blocked way and not a piece that
        // cannot move.
        EXPECT_TRUE(squares.can_move(1, c.col));
        EXPECT_EQ(squares.is_any_way_down(*model, 1, c.col), c.expected);
    }
}

TEST_F(FallSquaresTest, RefreshReadsAChangedSquareAgain) {
    const auto model = make_board({"K K K", "K . K", "K 1 K", "K 2 K"});
    cell_at(*model, 2, 1).is_new = 1;
    FallSquares squares;
    squares.fill(*model);
    EXPECT_TRUE(squares.is_refill(2, 1));
    EXPECT_FALSE(squares.can_move(0, 0)); // a stone stays
    EXPECT_FALSE(squares.is_any_way_down(*model, 1, 1));

    cell_at(*model, 0, 1).of_clear_content();
    EXPECT_FALSE(squares.is_any_way_down(*model, 1, 1)); // not read again yet
    squares.refresh(*model, GridPos(0, 1));
    EXPECT_TRUE(squares.is_any_way_down(*model, 1, 1));

    // The square keeps its is_new flag, but with a piece in it it no longer counts as a refill
    // square.
    cell_at(*model, 2, 1).kind = 3;
    squares.refresh(*model, GridPos(2, 1));
    EXPECT_FALSE(squares.is_refill(2, 1));
    EXPECT_TRUE(squares.can_move(2, 1));
    squares.refresh(*model, GridPos(7, 7)); // off the board: nothing read
}

} // namespace
