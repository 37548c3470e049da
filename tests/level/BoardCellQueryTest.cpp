/*
 * Pins the answers of the BoardCell queries and the effect of its small state changes, on cells
 * built by hand with no scripted draws. Table setups run through square or walled, which return a
 * finished cell by value to compare with the expected answers. TruthTable calls its queries
 * through member pointers, so kQueries, kQueryNames and the answer strings share one order and
 * have to change together. The later tests cover swapping, colour and tool reading, clearing, and
 * making a special.
 */
#include "level/BoardCell.h"
#include "support/Squares.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using CellSetup = std::function<void(BoardCell&)>;

BoardCell square(const CellSetup& setup) {
    BoardCell c;
    setup(c);
    return c;
}

void walls(BoardCell& c) {
    c.bar_up = c.bar_left = c.bar_right = c.bar_down = 1;
}

// Expected answers, one character per query in the order of kQueries ('1' true, '0' false).
struct QueryRow {
    const char* name;
    CellSetup setup;
    std::string answers;
};

using Query = bool (BoardCell::*)() const;
// Entry q is called on the cell and compared with character q of the row, so a new query needs an
// entry here, a name at the same place in kQueryNames, and a new character in each row's answers.
const Query kQueries[] = {
    &BoardCell::can_move, &BoardCell::can_touch,       &BoardCell::is_tap_tool,
    &BoardCell::can_fall, &BoardCell::is_fixed,        &BoardCell::can_be_hit,
    &BoardCell::is_space, &BoardCell::is_plain_symbol, &BoardCell::is_plain_symbol_or_space,
    &BoardCell::is_goods, &BoardCell::is_line_tool,
};
const char* const kQueryNames[] = {
    "can_move", "can_touch",       "is_tap_tool",
    "can_fall", "is_fixed",        "can_be_hit",
    "is_space", "is_plain_symbol", "is_plain_symbol_or_space",
    "is_goods", "is_line_tool",
};

// Answer columns: move, touch, tap tool, fall, fixed, can be hit, space, plain,
// plain or space, goods, line tool.
const QueryRow kRows[] = {
    {"plain piece", [](BoardCell& c) { c.kind = 2; }, "11010101100"},
    {"empty square", [](BoardCell&) {}, "00000010100"},
    {"out of play piece",
     [](BoardCell& c) {
         c.map = 0;
         c.kind = 2;
     },
     "00001000000"},
    {"out of play row special",
     [](BoardCell& c) {
         // is_tap_tool still answers true here although is_line_tool doesn't: the first goes by
         // the content, the second also needs a square in play.
         c.map = 3;
         c.kind = 2;
         c.tool = 1;
     },
     "00101000000"},
    {"row special",
     [](BoardCell& c) {
         c.kind = 1;
         c.tool = 1;
     },
     "11110100001"},
    {"column special on kind 8",
     [](BoardCell& c) {
         c.kind = 8;
         c.tool = 2;
     },
     "11010100001"},
    {"colour bomb",
     [](BoardCell& c) {
         c.kind = 8;
         c.tool = 5;
     },
     "11010100000"},
    {"time piece is plain",
     [](BoardCell& c) {
         c.kind = 3;
         c.tool = 8;
     },
     "11010101100"},
    {"locked piece",
     [](BoardCell& c) {
         c.kind = 2;
         c.lock = 1;
     },
     "00001100000"},
    {"oiled piece",
     [](BoardCell& c) {
         c.kind = 2;
         c.oil = 1;
     },
     "00001100000"},
    {"piece under moving oil",
     [](BoardCell& c) {
         // Moving oil takes away can_touch alone; the oil in the row before also stops moving and
         // falling and makes the piece fixed.
         c.kind = 2;
         c.moveoil = 1;
     },
     "10010101100"},
    {"walled plain piece",
     [](BoardCell& c) {
         c.kind = 2;
         walls(c);
     },
     "00011101100"},
    {"walled bomb special",
     [](BoardCell& c) {
         // Walls on all sides stop can_move but leave can_touch true for this tap tool; the walled
         // plain piece and the walled colour bomb lose both.
         c.kind = 2;
         c.tool = 4;
         walls(c);
     },
     "01111100000"},
    {"walled colour bomb",
     [](BoardCell& c) {
         c.kind = 8;
         c.tool = 5;
         walls(c);
     },
     "00011100000"},
    {"lower wall only",
     [](BoardCell& c) {
         // One wall is enough for is_fixed, while can_move, can_touch and can_fall stay true, so
         // fixed must not be read as the opposite of movable.
         c.kind = 2;
         c.bar_down = 1;
     },
     "11011101100"},
    {"intact wind", [](BoardCell& c) { c.wind = 2; }, "00001000000"},
    {"loosened wind over content",
     [](BoardCell& c) {
         c.kind = 12;
         c.wind = 1;
     },
     "00001000010"},
    {"stone blocker",
     [](BoardCell& c) {
         c.kind = 9;
         c.hp = 2;
     },
     "00001100000"},
    {"chocolate",
     [](BoardCell& c) {
         c.kind = 10;
         c.chocolate_layers = 1;
     },
     "00001100000"},
    {"move stone",
     [](BoardCell& c) {
         c.kind = 11;
         c.stone_layers = 1;
     },
     "11010100000"},
    {"move static stone",
     [](BoardCell& c) {
         c.kind = 11;
         c.stone_type = 2;
         c.stone_layers = 1;
     },
     "10010100000"},
    {"goods", [](BoardCell& c) { c.kind = 13; }, "11010000010"},
    {"inactive bomb",
     [](BoardCell& c) {
         // active 0 takes away can_be_hit; the bomb can still move, be touched, be tapped and
         // fall.
         c.kind = 4;
         c.tool = 4;
         c.active = 0;
     },
     "11110000000"},
};

TEST(BoardCellQuery, TruthTable) {
    for (const QueryRow& row : kRows) {
        const BoardCell c = square(row.setup);
        // The hard stop keeps a short string from being indexed past its end, and a long one from
        // leaving answers unchecked.
        ASSERT_EQ(row.answers.size(), std::size(kQueries)) << row.name;
        for (std::size_t q = 0; q < std::size(kQueries); ++q)
            EXPECT_EQ((c.*kQueries[q])(), row.answers[q] == '1')
                << row.name << ": " << kQueryNames[q];
    }
}

TEST(BoardCellQuery, PartsAndStones) {
    struct Case {
        const char* name;
        CellSetup setup;
        bool ghost, bottle, stone_part, big_part, factory_2, firefly, mushroom, lotus, bigstone;
    };
    using testsupport::becomes;
    using testsupport::blocker;
    using testsupport::stone;
    const Case cases[] = {
        {"ghost", becomes(stone(1, 1)), 1, 0, 0, 0, 0, 0, 0, 0, 0},
        {"ghost without layers", becomes(stone(1, 0)), 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"bottle", becomes(stone(4, 2)), 0, 1, 0, 0, 0, 0, 0, 0, 0},
        {"2x2 stone part", becomes(blocker(13, 1)), 0, 0, 1, 0, 0, 0, 0, 0, 0},
        {"2x2 stone part without hp", becomes(blocker(10, 0)), 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"2x2 big stone part", becomes(blocker(20, 5)), 0, 0, 0, 1, 0, 0, 0, 0, 0},
        {"factory of colour 2",
         [](BoardCell& c) {
             // The query below asks for colour 2. The next row differs in obstacle_color alone and
             // must answer false, so the match is on colour as well as on sub_kind.
             c.kind = 9;
             c.sub_kind = 30;
             c.hp = 1;
             c.obstacle_color = 2;
         },
         0, 0, 0, 0, 1, 0, 0, 0, 0},
        {"factory of colour 3",
         [](BoardCell& c) {
             c.kind = 9;
             c.sub_kind = 30;
             c.hp = 1;
             c.obstacle_color = 3;
         },
         0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"firefly", becomes(blocker(50, 100)), 0, 0, 0, 0, 0, 1, 0, 0, 0},
        {"mushroom", becomes(blocker(70, 2)), 0, 0, 0, 0, 0, 0, 1, 0, 0},
        {"lotus", becomes(blocker(90, 1)), 0, 0, 0, 0, 0, 0, 0, 1, 0},
        {"bigstone", becomes(blocker(100, 3)), 0, 0, 0, 0, 0, 0, 0, 0, 1},
        {"bigstone out of play",
         [](BoardCell& c) {
             c.kind = 9;
             c.sub_kind = 100;
             c.hp = 3;
             c.map = 0;
         },
         0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        const BoardCell c = square(k.setup);
        EXPECT_EQ(c.is_ghost(), k.ghost) << k.name;
        EXPECT_EQ(c.is_bottle(), k.bottle) << k.name;
        EXPECT_EQ(c.is_stone_part(), k.stone_part) << k.name;
        EXPECT_EQ(c.is_big_stone_part(), k.big_part) << k.name;
        EXPECT_EQ(c.is_factory_color(2), k.factory_2) << k.name;
        EXPECT_EQ(c.is_firefly(), k.firefly) << k.name;
        EXPECT_EQ(c.is_mushroom(), k.mushroom) << k.name;
        EXPECT_EQ(c.is_lotus(), k.lotus) << k.name;
        EXPECT_EQ(c.is_bigstone(), k.bigstone) << k.name;
    }
}

// Walls of the moving piece and of the receiving square: up, left, right, down.
struct Walls {
    int up, left, right, down;
};

BoardCell walled(int kind, Walls w) {
    BoardCell c;
    c.kind = kind;
    c.bar_up = w.up;
    c.bar_left = w.left;
    c.bar_right = w.right;
    c.bar_down = w.down;
    return c;
}

TEST(BoardCellQuery, SwapWithAHigherNeighbourAndItsWalls) {
    struct Case {
        int code;
        Walls piece, here;
        bool allowed;
    };
    // A diagonal step has two routes and is refused only when both are blocked. For code 2, down
    // then right fails on the piece's lower or this square's left wall, right then down on the
    // piece's right or this square's upper wall. So {0, 0, 0, 1} with {0, 1, 0, 0} closes the
    // first route twice and passes, while {0, 0, 0, 1} with {1, 0, 0, 0} closes both routes and
    // fails. The last row, code 7, would pass if it were taken as above-left.
    const Case cases[] = {
        // Directly above: the piece's lower wall and this square's upper wall block.
        {1, {}, {}, true},
        {1, {0, 0, 0, 1}, {}, false},
        {1, {}, {1, 0, 0, 0}, false},
        {1, {1, 1, 1, 0}, {0, 1, 1, 1}, true},
        // Above-left: down then right, or right then down.
        {2, {}, {}, true},
        {2, {0, 0, 0, 1}, {}, true},
        {2, {}, {0, 1, 0, 0}, true},
        {2, {0, 0, 0, 1}, {0, 1, 0, 0}, true},
        {2, {0, 0, 0, 1}, {1, 0, 0, 0}, false},
        {2, {}, {1, 1, 0, 0}, false},
        {2, {0, 0, 1, 1}, {}, false},
        {2, {0, 0, 1, 0}, {0, 1, 0, 0}, false},
        // Above-right (any other code): down then left, or left then down.
        {3, {}, {}, true},
        {3, {0, 0, 0, 1}, {0, 0, 1, 0}, true},
        {3, {0, 0, 0, 1}, {1, 0, 0, 0}, false},
        {3, {}, {1, 0, 1, 0}, false},
        {3, {0, 1, 0, 1}, {}, false},
        {3, {0, 1, 0, 0}, {0, 0, 1, 0}, false},
        {7, {0, 1, 0, 0}, {0, 1, 0, 0}, true},
        {7, {0, 1, 0, 1}, {0, 1, 0, 0}, false},
    };
    for (const Case& c : cases) {
        // No case closes all four walls of the piece, since a plain piece walled in like that
        // can't move at all and the routes wouldn't matter.
        const BoardCell piece = walled(2, c.piece);
        const BoardCell here = walled(-1, c.here);
        EXPECT_EQ(here.can_swap_with(&piece, c.code), c.allowed)
            << "code " << c.code << " piece walls " << c.piece.up << c.piece.left << c.piece.right
            << c.piece.down << " here " << c.here.up << c.here.left << c.here.right << c.here.down;
    }
}

// The receiver's own map doesn't decide: with map 0 the swap is still allowed. What counts is the
// piece, which a lock or a null pointer rules out.
TEST(BoardCellQuery, SwapNeedsAMovablePieceButNotAPlayableTarget) {
    BoardCell here;
    here.map = 0;
    BoardCell piece;
    piece.kind = 1;
    EXPECT_TRUE(here.can_swap_with(&piece, 1));
    piece.lock = 1;
    EXPECT_FALSE(here.can_swap_with(&piece, 1));
    EXPECT_FALSE(here.can_swap_with(nullptr, 1));
}

TEST(BoardCellQuery, ColorAndTool) {
    BoardCell c;
    c.kind = 5;
    c.tool = 4;
    EXPECT_EQ(c.of_get_color(), 5);
    EXPECT_EQ(c.of_get_tool(), 4);
    c.kind = 8;
    c.tool = 5;
    EXPECT_EQ(c.of_get_color(), -1);
    EXPECT_EQ(c.of_get_tool(), 5);
    c.kind = 9;
    // The stored tool is still 5, but for kind 9 of_get_tool reports 0 rather than the field.
    EXPECT_EQ(c.of_get_tool(), 0);
    c.of_clear_content();
    EXPECT_EQ(c.of_get_tool(), -1) << "a cleared square keeps tool -1";
    c.kind = 3;
    c.tool = 1;
    // Out of play, the colour reads -1 and the tool 0, though the cell still holds kind 3 and tool
    // 1.
    c.map = 0;
    EXPECT_EQ(c.of_get_color(), -1);
    EXPECT_EQ(c.of_get_tool(), 0);
}

TEST(BoardCellQuery, SecondColorSwap) {
    BoardCell c;
    c.kind = 2;
    c.color2 = 5;
    EXPECT_TRUE(c.do_color2());
    EXPECT_EQ(c.kind, 5);
    EXPECT_EQ(c.color2, 2);
    // With -1 there is no second colour to trade, and the call reports false.
    c.color2 = -1;
    EXPECT_FALSE(c.do_color2());
    c.color2 = 1;
    c.map = 0;
    EXPECT_FALSE(c.do_color2());
    EXPECT_EQ(c.kind, 5);
}

TEST(BoardCellQuery, ClearContentKeepsColorLayersAndSquare) {
    BoardCell c;
    c.kind = 9;
    c.sub_kind = 30;
    c.hp = 3;
    c.obstacle_color = 2;
    c.color2 = 4;
    c.coin = 1;
    c.wheel_mode = 2;
    c.bottle_color = 3;
    c.jelly = 2;
    c.lock = 1;
    c.wind = 2;
    c.timer_skip = 1;
    c.haveobstacle = "B";
    EXPECT_TRUE(c.of_clear_content());

    // want starts as a fresh cell, so whatever isn't assigned below, such as sub_kind, hp, lock,
    // wind and haveobstacle, is expected back at its default. The layers and colours that survive
    // are given the values set above.
    BoardCell want;
    want.kind = -1;
    want.tool = -1;
    want.timer_skip = 0;
    want.obstacle_color = 2;
    want.color2 = 4;
    want.coin = 1;
    want.wheel_mode = 2;
    want.bottle_color = 3;
    want.jelly = 2;
    EXPECT_TRUE(c == want);
}

TEST(BoardCellQuery, SetTool) {
    struct Case {
        int color, tool, map;
        bool made;
        int kind, bomb_state;
    };
    // Tools 5 and 7 turn colours 2 and 0 into kind 8, while tool 4 keeps the colour and raises
    // bomb_state to 1. The refused rows cover colour 9, colour -1, tool 0 and map 0.
    const Case cases[] = {
        {3, 1, 1, true, 3, 0},    {3, 4, 1, true, 3, 1},   {2, 5, 1, true, 8, 0},
        {0, 7, 1, true, 8, 0},    {8, 6, 1, true, 8, 0},   {9, 1, 1, false, -1, 0},
        {-1, 1, 1, false, -1, 0}, {3, 0, 1, false, -1, 0}, {3, 1, 0, false, -1, 0},
    };
    for (const Case& c : cases) {
        BoardCell cell;
        cell.map = c.map;
        EXPECT_EQ(cell.of_set_tool(c.color, c.tool), c.made) << c.color << "/" << c.tool;
        EXPECT_EQ(cell.kind, c.kind) << c.color << "/" << c.tool;
        // On refusal the cell keeps the kind -1 and tool 0 of a fresh one, so a failed call leaves
        // no half-made special.
        EXPECT_EQ(cell.tool, c.made ? c.tool : 0);
        EXPECT_EQ(cell.bomb_state, c.bomb_state);
    }
}

} // namespace
