/*
 * Lays out a small board with open_turn, edits cells by hand, then either calls one board step
 * directly, such as the wind, road or bug move, or calls do_down_end to start the settle steps. In
 * bottom_rows the last string is row 0, and the optional second argument fills the rows above the
 * listed ones. The model changes at once while sprites slide, so sprite positions are read again
 * after the harness has advanced. Changes to cells come after open_turn, which lays out the board.
 */
#include "board/rules/HitKind.h"
#include "board/view/BoardEffects.h"
#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "support/TurnCycleTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::bottom_rows;
using testsupport::TurnCycleTest;

// Holds no match as it stands, but swapping columns 2 and 3 lines up three 1s, so the row still
// offers a move.
const std::vector<std::string> kOneMove = bottom_rows({"1 1 2 1 3 2 3"});

class TurnStepsTest : public TurnCycleTest {};

// Both winds drop from 2 to 1 although only (0, 2) can receive one. The shared target ends at 2,
// the strength of a single new wind, not the sum of two.
TEST_F(TurnStepsTest, TwoIntactWindsWithOneFreeTarget) {
    open_turn(bottom_rows({"1 2 3 # # # #"}, "# # # # # # #"));
    cell(0, 0).wind = 2;
    cell(0, 1).wind = 2;
    EXPECT_TRUE(board().do_wind_move());
    EXPECT_EQ(cell(0, 0).wind, 1);
    EXPECT_EQ(cell(0, 1).wind, 1);
    EXPECT_EQ(cell(0, 2).wind, 2);
    EXPECT_TRUE(record(0, 2).of_has_hit(HIT_INSTANT));
}

// The first piece wraps to the last path entry and the others move one entry back. On the open
// path 1 2 3 4 becomes 2 3 4 1; on the loop, read in path order, 1 2 4 3 becomes 2 4 3 1.
TEST_F(TurnStepsTest, RoadLoopsShiftTheirPiecesTowardTheStart) {
    struct Case {
        const char* name;
        std::vector<GridPos> path;
        GridPos wrapped_from; // where the first piece's sprite stands before it slides
    };
    const std::vector<Case> cases = {
        {"closed loop slides straight in", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {0, 0}},
        {"open path enters from beyond its end", {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_turn(bottom_rows({"3 4 . . . . .", "1 2 3 4 . . ."}));
        model().roads = {c.path};
        std::vector<int> kinds;
        std::vector<PieceSprite*> sprites;
        for (const GridPos& p : c.path) {
            kinds.push_back(cell(p.row, p.col).kind);
            sprites.push_back(piece_at(p.row, p.col));
        }
        EXPECT_TRUE(board().do_road_move());
        const std::size_t n = c.path.size();
        for (std::size_t j = 0; j < n; ++j) {
            const GridPos p = c.path[j];
            EXPECT_EQ(cell(p.row, p.col).kind, kinds[(j + 1) % n]) << j;
            EXPECT_EQ(piece_at(p.row, p.col), sprites[(j + 1) % n]) << j;
        }
        // Read before a frame runs: the wrapped sprite already belongs to the last square but
        // still stands at its starting point. On the loop that is its old square (0, 0), a
        // neighbour of the end (1, 0). On the open path it is (0, 4), so it does not slide back
        // across the whole road.
        EXPECT_EQ(sprites[0]->position(),
                  board().of_cell_center(c.wrapped_from.row, c.wrapped_from.col));
        harness.advance(0.5);
        const GridPos last = c.path.back();
        EXPECT_EQ(sprites[0]->position(), board().of_cell_center(last.row, last.col));
    }
}

// A road moves as a whole or not at all: the lock sits on the third square, yet both ends keep
// their pieces.
TEST_F(TurnStepsTest, OneFrozenSquareFreezesItsRoad) {
    open_turn(bottom_rows({"1 2 3 4 . . ."}));
    cell(0, 2).lock = 1;
    model().roads = {{{0, 0}, {0, 1}, {0, 2}, {0, 3}}};
    EXPECT_FALSE(board().do_road_move());
    EXPECT_EQ(cell(0, 0).kind, 1);
    EXPECT_EQ(cell(0, 3).kind, 4);
}

// The bug at (8, 3) is in the top row. It also holds back the one at (1, 5), which would otherwise
// have the 4 above it to trade places with.
TEST_F(TurnStepsTest, NoBugMovesWhileOneStandsAtTheExit) {
    open_turn(bottom_rows({". . . . . 4 .", ". . . . . . .", "1 1 2 1 3 2 3"}));
    make_bug(1, 5);
    make_bug(8, 3);
    EXPECT_FALSE(board().do_bug_move());
    EXPECT_TRUE(cell(1, 5).is_ghost());
    EXPECT_EQ(cell(2, 5).kind, 4);
}

// (0, 1) is the one square beside the chocolate that is not #, so the growth has a single place to
// go. Bomb, second colour and coin must go with the piece, or they would live on under the
// chocolate.
TEST_F(TurnStepsTest, ChocolateGrowthClearsWhatItSwallows) {
    open_turn(bottom_rows({"# # # # # # #", "C 2 # # # # #"}, "# # # # # # #"));
    BoardCell& swallowed = cell(0, 1);
    swallowed.tool = BoardCell::SPECIAL_BOMB;
    swallowed.color2 = 3;
    swallowed.coin = 1;
    board().once_per_turn[GameBoard::once_recolor] = 1;
    board().chocolate_counters = {1, 1};
    board().do_down_end();
    EXPECT_EQ(swallowed.kind, BoardCell::KIND_CHOCOLATE);
    EXPECT_EQ(swallowed.chocolate_layers, 1);
    EXPECT_LE(swallowed.tool, 0);
    EXPECT_EQ(swallowed.color2, -1);
    EXPECT_EQ(swallowed.coin, 0);
    EXPECT_EQ(board().chocolate_counters[1], 0);
}

// The squares are two columns apart and one is empty, so the exchange needs neither neighbours nor
// two sprites.
TEST_F(TurnStepsTest, ExchangeMovesTheModelAlwaysAndTheSpritesThatExist) {
    open_turn(bottom_rows({"1 2 . # # # #"}));
    PieceSprite* one = piece_at(0, 0);
    board().do_exchange({0, 0}, {0, 2});
    EXPECT_TRUE(cell(0, 0).is_space());
    EXPECT_EQ(cell(0, 2).kind, 1);
    EXPECT_EQ(piece_at(0, 0), nullptr);
    EXPECT_EQ(piece_at(0, 2), one);
    harness.advance(0.3);
    EXPECT_EQ(one->position(), board().of_cell_center(0, 2));
    board().do_exchange({0, 2}, {-1, 0});
    EXPECT_EQ(cell(0, 2).kind, 1) << "a square off the board exchanges nothing";
}

TEST_F(TurnStepsTest, KillBugEmptiesTheSquare) {
    open_turn(kOneMove);
    make_bug(2, 2);
    cell(2, 2).color2 = 1;
    cell(2, 2).coin = 1;
    board().do_kill_bug(2, 2);
    EXPECT_EQ(cell(2, 2).kind, BoardCell::KIND_NONE);
    EXPECT_EQ(cell(2, 2).color2, -1);
    EXPECT_EQ(cell(2, 2).coin, 0);
    EXPECT_EQ(piece_at(2, 2), nullptr);
    board().do_kill_bug(0, 0);
    EXPECT_EQ(cell(0, 0).kind, 1) << "only a bug is removed";
}

// Steps tried on every settle step give up for the turn once their clear changes nothing.
TEST_F(TurnStepsTest, StepsWithoutProgressStillEndTheTurn) {
    struct Case {
        const char* name;
        std::function<void()> setup;
    };
    const std::vector<Case> cases = {
        {"a mushroom on a loosened wind",
         [this] {
             make_blocker(2, 3, BoardCell::BLOCKER_MUSHROOM, 1);
             cell(2, 3).wind = 1;
         }},
        {"a cascade on squares that refuse their hits",
         [this] {
             // Three equal pieces side by side make a match, and the wind on each of them keeps
             // the clear from changing anything.
             for (int col = 4; col < 7; ++col) {
                 cell(2, col).kind = 2;
                 cell(2, col).wind = 1;
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_turn(kOneMove);
        board().once_per_turn = {1, 1, 1, 1, 1, 0};
        c.setup();
        board().do_down_end();
        // A step that retried forever would run into the limit of 30 here and return false.
        EXPECT_TRUE(run_until_idle(30));
        EXPECT_EQ(board().turn, 1);
    }
}

TEST_F(TurnStepsTest, CakeBlastAlwaysRemovesItsGroup) {
    open_turn(kOneMove);
    // The order matters: the index is added to BLOCKER_STONE4_FIRST, so the parts go round the 2 x
    // 2 block from (2, 2) to (2, 3).
    const GridPos parts[] = {{2, 2}, {3, 2}, {3, 3}, {2, 3}};
    for (int i = 0; i < 4; ++i)
        make_blocker(parts[i].row, parts[i].col, BoardCell::BLOCKER_STONE4_FIRST + i, 1);
    cell(3, 3).wind = 1; // the group hit cannot reach this part
    board().once_per_turn = {1, 1, 1, 1, 1, 0};
    board().do_down_end();
    EXPECT_TRUE(run_until_idle(30));
    for (const GridPos& p : parts)
        EXPECT_FALSE(cell(p.row, p.col).is_stone_part()) << p.row << "," << p.col;
    // One blast for the whole group, not one for each of its four parts.
    EXPECT_EQ(board().effects->calls.calls_of("of_play_movie_bomb_big").size(), 1u);
}

class GiftDropTest : public TurnCycleTest {
protected:
    int specials_of(int tool) const {
        int n = 0;
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 7; ++col)
                n += cell(row, col).tool == tool;
        return n;
    }
};

// A pending gift drops a bomb, a row line and a column line; with nowhere to put them the
// gift stays pending for a later settle step.
TEST_F(GiftDropTest, GiftDropsThreeSpecialsOrStaysPending) {
    open_turn(bottom_rows({"1 2 3 1 2 3 1", "2 3 1 2 3 1 2"}, "# # # # # # #"));
    board().once_per_turn = {1, 1, 1, 1, 1, 1};
    board().do_down_end();
    EXPECT_EQ(board().once_per_turn[GameBoard::once_gift], 0);
    for (const int tool : {BoardCell::SPECIAL_BOMB, BoardCell::SPECIAL_ROW, BoardCell::SPECIAL_COL})
        EXPECT_EQ(specials_of(tool), 1) << tool;

    // Neither K nor # squares can take a special, so the gift must not be used up.
    open_turn(bottom_rows({"K K K # # # #"}, "# # # # # # #"));
    board().once_per_turn = {1, 1, 1, 1, 1, 1};
    board().do_down_end();
    EXPECT_EQ(board().once_per_turn[GameBoard::once_gift], 1);
}

} // namespace
