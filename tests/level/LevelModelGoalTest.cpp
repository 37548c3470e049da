/*
 * Checks which squares of_is_target_area counts towards the goals that are still open. Each row of
 * kGoalCases pairs a setup function with the expected answer; GoalTest builds a new board and new
 * targets for the row, lets the setup shape both, then asks once about square (1, 1). Many rows
 * set up two conditions at once, so that the answer shows which rule is decided first. Two plain
 * tests at the end cover positions off the board and a model with no targets attached.
 */
#include "level/LevelModel.h"

#include "support/BoardFixture.h"
#include "support/Squares.h"

#include "level/LevelTargets.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Cell = BoardCell;
using Slot = TargetSlot;

// The square under test is (1, 1) of a 5 x 4 board of empty squares; a case opens goals and
// shapes the board around it.
struct GoalCase {
    // Also becomes the test's name through case_name, so two rows must differ in more than
    // punctuation.
    const char* name;
    // Runs once the targets are attached to the model. The Cell is the board's own square (1, 1),
    // so writing to it changes the board.
    std::function<void(LevelModel&, Cell&, LevelTargets&)> setup;
    bool expected;
    int kind = 0;
    bool with_footcloth = false;
};

// Sets a goal of 3 and leaves the progress slot alone, so the goal still wants pieces.
void open(LevelTargets& targets, Slot goal) {
    targets.of_set(goal, 3);
}

// Progress lives in a slot of its own, found through of_progress_slot. Writing 3 there against a
// goal of 3 leaves nothing to collect, so rules for this goal stop accepting squares.
void reach(LevelTargets& targets, Slot goal) {
    targets.of_set(goal, 3);
    targets.of_set(LevelTargets::of_progress_slot(goal), 3);
}

using testsupport::cell_at;
using testsupport::set_blocker;
using testsupport::set_stone;

const GoalCase kGoalCases[] = {
    // Squares that never count, checked before any goal.
    {"goods without moving oil",
     [](LevelModel& m, Cell& s, LevelTargets& t) {
         // The square holds goods of the open goal and more goods stand right above it, so two
         // later rules could accept it. The expected false shows that the exclusion is decided
         // before both. "goods under moving oil" is the counterpart that counts.
         open(t, Slot::target_s12);
         s.kind = Cell::KIND_GOODS_12;
         cell_at(m, 2, 1).kind = Cell::KIND_GOODS_12;
     },
     false},
    {"empty square with footcloth and no jelly",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         // The collect item matches an open goal, yet the square is refused: an empty square with
         // footcloth needs jelly to get past the exclusions, as the next row shows.
         open(t, Slot::target_collect1);
         s.footcloth = 1;
         s.collect_type = 1;
     },
     false},
    {"empty square with footcloth over jelly",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_jelly);
         s.footcloth = 1;
         s.jelly = 1;
     },
     true},
    {"ghost over jelly",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_jelly);
         set_stone(s, Cell::STONE_GHOST, 1);
         s.jelly = 1;
     },
     false},
    {"windy square over jelly",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_jelly);
         s.wind = 2;
         s.jelly = 1;
     },
     false},
    {"mushroom at one hit point over jelly",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         // One hit point against two is the whole difference between this row and the next: at 1
         // the mushroom shuts out the jelly beneath it, at 2 the jelly counts.
         open(t, Slot::target_jelly);
         set_blocker(s, Cell::BLOCKER_MUSHROOM, 1);
         s.jelly = 1;
     },
     false},
    {"mushroom at two hit points over jelly",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_jelly);
         set_blocker(s, Cell::BLOCKER_MUSHROOM, 2);
         s.jelly = 1;
     },
     true},
    {"unarmed lotus over jelly",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         // Both lotus rows use 2 hit points, so lotus_hit alone decides whether the jelly
         // underneath counts.
         open(t, Slot::target_jelly);
         set_blocker(s, Cell::BLOCKER_LOTUS, 2);
         s.jelly = 1;
     },
     false},
    {"armed lotus over jelly",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_jelly);
         set_blocker(s, Cell::BLOCKER_LOTUS, 2);
         s.lotus_hit = 1;
         s.jelly = 1;
     },
     true},
    {"covered piece of a goal colour",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_s0);
         s.kind = 0;
         s.covered = 1;
     },
     false},
    // 2x2 stones.
    {"2x2 stone part, its goal open",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         // A 2x2 stone takes four sub kinds in a row, 10 to 13 here and 20 to 23 for the big one.
         // Part 11 must lead to the goal slot named after 10, just as part 22 leads to the one
         // named after 20.
         open(t, Slot::target_stone_10);
         set_blocker(s, 11, 2);
     },
     true},
    {"2x2 big stone part, its goal open",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_stone_20);
         set_blocker(s, 22, 2);
     },
     true},
    {"2x2 stone part at one hit point over jelly",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         // Both goals are open, and still the last hit point refuses the square: the check on the
         // stone comes before the jelly rule and is not rescued by it.
         open(t, Slot::target_stone_10);
         open(t, Slot::target_jelly);
         set_blocker(s, 10, 1);
         s.jelly = 1;
     },
     false},
    {"2x2 stone part, its goal reached, over jelly",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         // With the stone's own goal reached, a part that has 2 hit points does not end the
         // decision; it falls through to the jelly rule, which accepts.
         reach(t, Slot::target_stone_10);
         open(t, Slot::target_jelly);
         set_blocker(s, 10, 2);
         s.jelly = 1;
     },
     true},
    // Jelly and colours.
    {"jelly, goal open",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_jelly);
         s.jelly = 2;
     },
     true},
    {"jelly, goal reached",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         reach(t, Slot::target_jelly);
         s.jelly = 2;
     },
     false},
    {"piece of the goal colour",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         // Colour slots follow one another from target_s0, so colour 3 is the slot three further
         // on.
         open(t, slot_after(Slot::target_s0, 3));
         s.kind = 3;
     },
     true},
    {"piece of another colour",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, slot_after(Slot::target_s0, 3));
         s.kind = 2;
     },
     false},
    {"factory of the goal colour",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         // A factory is a blocker, so its colour is read from obstacle_color and not from kind.
         open(t, slot_after(Slot::target_s0, 2));
         set_blocker(s, Cell::BLOCKER_FACTORY, 2);
         s.obstacle_color = 2;
     },
     true},
    // Goods on their way down.
    {"goods above in the column",
     [](LevelModel& m, Cell& s, LevelTargets& t) {
         // The walk goes up from (1, 1), passes the empty square (2, 1) and finds the goods at (3,
         // 1). The square itself must hold a piece; "goods above an empty square" differs in just
         // that and fails.
         open(t, Slot::target_s12);
         s.kind = 1;
         cell_at(m, 3, 1).kind = Cell::KIND_GOODS_12;
     },
     true},
    {"goods above a floor wall",
     [](LevelModel& m, Cell& s, LevelTargets& t) {
         open(t, Slot::target_s12);
         s.kind = 1;
         // A wall on the floor of (2, 1) lies between it and the square under test, so the walk
         // stops before it sees the goods at (3, 1).
         cell_at(m, 2, 1).bar_down = 1;
         cell_at(m, 3, 1).kind = Cell::KIND_GOODS_12;
     },
     false},
    {"goods above a square out of play",
     [](LevelModel& m, Cell& s, LevelTargets& t) {
         open(t, Slot::target_s13);
         s.kind = 1;
         cell_at(m, 2, 1).map = 0;
         cell_at(m, 3, 1).kind = Cell::KIND_GOODS_13;
     },
     false},
    {"goods above an empty square",
     [](LevelModel& m, Cell&, LevelTargets& t) {
         open(t, Slot::target_s12);
         cell_at(m, 3, 1).kind = Cell::KIND_GOODS_12;
     },
     false},
    {"goods under moving oil",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_s13);
         s.kind = Cell::KIND_GOODS_13;
         s.moveoil = 1;
     },
     true},
    {"goods at a portal exit",
     [](LevelModel& m, Cell& s, LevelTargets& t) {
         open(t, Slot::target_s12);
         s.kind = 1;
         // The goods stand in column 3, so they can be found only through the portal. The second
         // entry, (9, 9), is off the 5 x 4 board and must be passed over without being looked up.
         s.from = {GridPos(0, 3), GridPos(9, 9)};
         cell_at(m, 0, 3).kind = Cell::KIND_GOODS_12;
     },
     true},
    // Specials, blockers, stones, layers.
    {"row special, line goal",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_line);
         s.kind = 2;
         s.tool = Cell::SPECIAL_COL;
     },
     true},
    {"bomb, bomb goal",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_bomb);
         s.kind = 2;
         s.tool = Cell::SPECIAL_BOMB;
     },
     true},
    {"colour bomb, colour bomb goal",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_same);
         s.kind = Cell::KIND_SPECIAL;
         s.tool = Cell::SPECIAL_SAME;
     },
     true},
    {"stone",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_stone_0);
         set_blocker(s, Cell::BLOCKER_STONE, 1);
     },
     true},
    {"oil stone",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_stone_1);
         set_blocker(s, Cell::BLOCKER_OIL_STONE, 1);
     },
     true},
    {"hardstone",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_hardstone1);
         set_blocker(s, Cell::BLOCKER_HARDSTONE, 3);
     },
     true},
    {"firefly",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_firefly);
         set_blocker(s, Cell::BLOCKER_FIREFLY, 5);
     },
     true},
    {"stone of the wrong goal",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_stone_1);
         set_blocker(s, Cell::BLOCKER_STONE, 1);
     },
     false},
    {"move stone",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_movestone);
         set_stone(s, Cell::STONE_MOVE, 2);
     },
     true},
    {"move static stone",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_move_static_stone);
         set_stone(s, Cell::STONE_MOVE_STATIC, 1);
     },
     true},
    {"hard move stone",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_hard_move_stone);
         set_stone(s, Cell::STONE_HARD_MOVE, 1);
     },
     true},
    {"bottle with one layer",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_bottle);
         set_stone(s, Cell::STONE_BOTTLE, 1);
     },
     true},
    {"bottle with two layers",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         // Only a bottle on its last layer counts: one layer gives true in the row above, two give
         // false here.
         open(t, Slot::target_bottle);
         set_stone(s, Cell::STONE_BOTTLE, 2);
     },
     false},
    {"chocolate",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_chocolate);
         s.kind = Cell::KIND_CHOCOLATE;
         s.chocolate_layers = 1;
     },
     true},
    {"lock",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_lock);
         s.kind = 4;
         s.lock = 1;
     },
     true},
    {"oil",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_oil);
         s.kind = 4;
         s.oil = 2;
     },
     true},
    // Footcloth only when asked for.
    {"bare square, footcloth goal, not asked",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_footcloth);
         s.kind = 1;
     },
     false},
    {"bare square, footcloth goal, asked",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         // The board is the same as in the row before; the with_footcloth argument alone turns the
         // answer to true. The row after adds footcloth to the square, and then it no longer
         // counts.
         open(t, Slot::target_footcloth);
         s.kind = 1;
     },
     true, 0, true},
    {"square with footcloth, footcloth goal, asked",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_footcloth);
         s.kind = 1;
         s.footcloth = 1;
     },
     false, 0, true},
    // Collect items and big stones.
    {"collect item",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         // Collect types start at 1 and their slots at target_collect1, so type 5 is 5 - 1 = 4
         // slots further on. Big stone types below are mapped in the same way.
         open(t, slot_after(Slot::target_collect1, 4));
         s.kind = 1;
         s.collect_type = 5;
     },
     true},
    {"bigstone part off its anchor",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, slot_after(Slot::target_bigstone_type1, 1));
         set_blocker(s, Cell::BLOCKER_BIGSTONE, 4);
         s.bigstone_type = 2;
     },
     true, TOOL_FISH},
    {"bigstone part off its anchor, fish carrying a line",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         // The same square as in the row before, with another tool. A fish carrying a line does
         // not accept a big stone part that lacks bigstone_anchor, while the plain fish does.
         open(t, slot_after(Slot::target_bigstone_type1, 1));
         set_blocker(s, Cell::BLOCKER_BIGSTONE, 4);
         s.bigstone_type = 2;
     },
     false, TOOL_FISH_LINE},
    {"bigstone anchor, fish carrying a bomb",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, slot_after(Slot::target_bigstone_type1, 1));
         set_blocker(s, Cell::BLOCKER_BIGSTONE, 4);
         s.bigstone_type = 2;
         s.bigstone_anchor = 1;
     },
     true, TOOL_FISH_BOMB},
    // Bears.
    {"jelly under a bear",
     [](LevelModel& m, Cell& s, LevelTargets& t) {
         open(t, Slot::target_bear);
         s.jelly = 1;
         s.bear_origin = GridPos(0, 0);
         cell_at(m, 0, 0).bear_anchor = 1;
     },
     true},
    {"jelly under a bear, fish carrying a bomb off any big stone",
     [](LevelModel& m, Cell& s, LevelTargets& t) {
         // The anchor demanded of a bomb-carrying fish concerns big stones only, so jelly under a
         // bear still counts.
         open(t, Slot::target_bear);
         s.jelly = 1;
         s.bear_origin = GridPos(0, 0);
         cell_at(m, 0, 0).bear_anchor = 1;
     },
     true, TOOL_FISH_BOMB},
    {"jelly under a bear whose anchor is gone",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         // bear_origin still points at (0, 0), but that square has no bear_anchor. The origin
         // alone is not enough; the anchor it names must be there.
         open(t, Slot::target_bear);
         s.jelly = 1;
         s.bear_origin = GridPos(0, 0);
     },
     false},
    {"jelly under a bear anchored off the board",
     [](LevelModel&, Cell& s, LevelTargets& t) {
         open(t, Slot::target_bear);
         s.jelly = 1;
         // This origin cannot be used as an index, so its range has to be checked before the
         // anchor is read.
         s.bear_origin = GridPos(-1, -1);
     },
     false},
    {"piece, no goals", [](LevelModel&, Cell& s, LevelTargets&) { s.kind = 0; }, false},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GoalCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const GoalCase& c, std::ostream* out) {
    *out << c.name;
}

class GoalTest : public ::testing::TestWithParam<GoalCase> {};

TEST_P(GoalTest, DecidesByTheFirstRuleThatApplies) {
    const GoalCase& c = GetParam();
    auto model = testsupport::make_board({". . . .", ". . . .", ". . . .", ". . . .", ". . . ."});
    LevelTargets targets("");
    // The model is given a pointer to a local, so the targets must live until the last call on the
    // model.
    model->targets = &targets;
    Cell& square = cell_at(*model, 1, 1);
    c.setup(*model, square, targets);
    EXPECT_EQ(model->of_is_target_area(1, 1, square, c.kind, c.with_footcloth), c.expected);
}

// GoogleTest accepts only letters, digits and underscores in parameter names, so "jelly, goal
// open" becomes "jelly__goal_open". The cast is needed because isalnum is undefined for negative
// char values.
std::string case_name(const ::testing::TestParamInfo<GoalCase>& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Rules, GoalTest, ::testing::ValuesIn(kGoalCases), case_name);

// A suite name of its own is needed, as GoogleTest does not let TEST share a suite with the
// GoalTest fixture.
TEST(GoalTestOffTheBoard, GoodsWalkStaysOnTheBoard) {
    auto model = testsupport::make_board({"G G G", "0 0 0", "0 0 0", "0 0 0"});
    LevelTargets targets("");
    targets.of_set(Slot::target_s12, 3);
    model->targets = &targets;
    // A loose square in play, not part of the board, lets the same piece be asked about at
    // positions where the board has none.
    Cell square;
    square.map = 1;
    square.kind = 1;
    EXPECT_TRUE(model->of_is_target_area(1, 1, square, 0, false));
    // From (-5, 1) or (-1, 1) a walk upwards would enter column 1 and reach the goods in row 3, so
    // the starting position itself has to be refused.
    for (const GridPos& p : {GridPos(-5, 1), GridPos(-1, 1), GridPos(1, 3), GridPos(1, -1)})
        EXPECT_FALSE(model->of_is_target_area(p.row, p.col, square, 0, false))
            << p.row << "," << p.col;
}

// No targets are attached here. Jelly and with_footcloth would each give a rule something to
// accept, so false must come from the absence of goals.
TEST(GoalTestWithoutTargets, NoSquareIsAGoal) {
    auto model = testsupport::make_board({"0 0 0", "0 0 0", "0 0 0", "0 0 0"});
    cell_at(*model, 0, 0).jelly = 1;
    EXPECT_FALSE(model->of_is_target_area(0, 0, cell_at(*model, 0, 0), 0, true));
}

} // namespace
