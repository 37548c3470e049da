/*
 * Checks what LevelModel answers about a board: symbol counts, bears, footcloth, queued fish aims,
 * tutorial touches, lists of squares, fish targets and the colour a lone colour bomb takes. A test
 * builds a small model from text, changes single squares through cell_at or the shadow grid, then
 * compares the query's result. Board text is given top row first, so the last string is row 0 and
 * rows count upwards. Where a query draws at random, RandomSource is either scripted, to fix which
 * candidate is taken, or seeded, to look at many draws. FishPickerTest adds a shared board and its
 * goals to the common fixture.
 */
#include "level/LevelModel.h"

#include "support/BoardFixture.h"

#include "core/RandomSource.h"
#include "level/LevelTargets.h"
#include "support/ScriptedRandomTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>

namespace {

using Cell = BoardCell;
using Positions = std::vector<GridPos>;

using testsupport::cell_at;

class BoardQueriesTest : public testsupport::ScriptedRandomTest {};

// The board text holds five 0s and four 1s. Covering (2, 0) turns its 0 into the shadow's 1, and
// covering (2, 1) loses a 1 because the shadow square there is out of play. That leaves four 0s
// and 4 + 1 - 1 = 3 ones.
TEST_F(BoardQueriesTest, SymbolCountLooksUnderCoverings) {
    auto model = testsupport::make_board({"# 0 1", "0 1 1", "2 2 2", "0 0 0"});
    cell_at(*model, 2, 0).covered = 1; // a 0 over a shadow 1
    model->shadow_cells[2][0]->kind = 1;
    cell_at(*model, 2, 1).covered = 1; // a 1 over a shadow square out of play
    model->shadow_cells[2][1]->map = 0;
    model->shadow_cells[2][1]->kind = 1;
    EXPECT_EQ(model->of_count_symbol(0), 4);
    EXPECT_EQ(model->of_count_symbol(1), 3);
    EXPECT_EQ(model->of_count_symbol(2), 3);
    EXPECT_EQ(model->of_count_symbol(5), 0);
}

// One bear: its anchor square, the size stored on that anchor, a last change to the board and the
// expected answer.
struct BearCase {
    const char* name;
    int row, col, height, width;
    std::function<void(LevelModel&)> extra;
    bool freed;
};

// The anchor is the rectangle's lowest row and leftmost column, so a 2 x 2 bear at (1, 1) takes
// rows 1 to 2 and columns 1 to 2. An end that just meets the board's size still fits: 2 + 2 = 4 on
// this 4 x 4 board. A height or width of 0 gives an empty rectangle, which counts as free even
// when its other side, 5 from square 3, would run past the edge.
TEST_F(BoardQueriesTest, BearIsFreedWhenItsRectangleLiesOnTheBoardWithoutJelly) {
    const BearCase cases[] = {
        {"no jelly left", 1, 1, 2, 2, [](LevelModel&) {}, true},
        {"jelly inside", 1, 1, 2, 2, [](LevelModel& m) { cell_at(m, 2, 2).jelly = 1; }, false},
        {"jelly only on a square out of play", 1, 1, 2, 2,
         [](LevelModel& m) {
             cell_at(m, 2, 2).jelly = 1;
             cell_at(m, 2, 2).map = 0;
         },
         true},
        {"jelly just outside", 1, 1, 2, 2, [](LevelModel& m) { cell_at(m, 3, 1).jelly = 1; }, true},
        {"reaches past the top row", 3, 0, 2, 1, [](LevelModel&) {}, false},
        {"reaches past the right edge", 0, 3, 1, 2, [](LevelModel&) {}, false},
        {"fills the board to its corner", 2, 2, 2, 2, [](LevelModel&) {}, true},
        {"no height", 3, 3, 0, 5, [](LevelModel&) {}, true},
        {"no width", 3, 3, 5, 0, [](LevelModel&) {}, true},
    };
    for (const BearCase& c : cases) {
        auto model = testsupport::make_board({". . . .", ". . . .", ". . . .", ". . . ."});
        Cell& anchor = cell_at(*model, c.row, c.col);
        anchor.bear_anchor = 1;
        anchor.bear_height = c.height;
        anchor.bear_width = c.width;
        // Runs after the anchor is set up, on a board made anew for this case, so jelly from one
        // case can't reach the next.
        c.extra(*model);
        EXPECT_EQ(model->is_bear_can_clear(c.row, c.col), c.freed) << c.name;
    }
}

// With an anchor at row 2 and the largest 32-bit height, row + height doesn't fit in 32 bits. A
// sum that wrapped to a negative number would seem to end on the board and free the bear, so the
// answer must stay false. The second half asks the same of the width.
TEST_F(BoardQueriesTest, BearOfAnySizeReachesPastTheBoard) {
    auto model = testsupport::make_board({". . .", ". . .", ". . .", ". . ."});
    Cell& anchor = cell_at(*model, 2, 1);
    anchor.bear_anchor = 1;
    anchor.bear_height = std::numeric_limits<std::int32_t>::max();
    anchor.bear_width = 1;
    EXPECT_FALSE(model->is_bear_can_clear(2, 1));
    anchor.bear_height = 1;
    anchor.bear_width = std::numeric_limits<std::int32_t>::max();
    EXPECT_FALSE(model->is_bear_can_clear(2, 1));
}

TEST_F(BoardQueriesTest, BearTestNeedsAnAnchorOnTheBoard) {
    auto model = testsupport::make_board({". . .", ". . .", ". . .", ". . ."});
    // On the board, but the square carries no bear anchor. The next two positions lie off the
    // board and must give false without a square being read.
    EXPECT_FALSE(model->is_bear_can_clear(0, 0));
    EXPECT_FALSE(model->is_bear_can_clear(-1, 0));
    EXPECT_FALSE(model->is_bear_can_clear(0, 3));
}

TEST_F(BoardQueriesTest, SquareTests) {
    auto model = testsupport::make_board({"# . #", ". . .", "# . .", ". . ."});
    cell_at(*model, 0, 0).footcloth = 1;
    cell_at(*model, 2, 2).footcloth = 1;
    cell_at(*model, 2, 2).map = 0;
    EXPECT_TRUE(model->is_footcolth(0, 0));
    EXPECT_TRUE(model->is_footcolth(2, 2)); // whatever the square's map
    EXPECT_FALSE(model->is_footcolth(0, 1));
    EXPECT_FALSE(model->is_footcolth(4, 0));

    // One square with footcloth is enough, and (9, 9), off the board, is passed over instead of
    // ending the search.
    EXPECT_TRUE(model->of_get_footcolth_by_region({GridPos(9, 9), GridPos(0, 0)}));
    // Unlike is_footcolth, the region test skips squares out of play: (2, 2) has footcloth but map
    // 0, so it doesn't count here. An empty region has no footcloth.
    EXPECT_FALSE(model->of_get_footcolth_by_region({GridPos(2, 2), GridPos(0, 1)}));
    EXPECT_FALSE(model->of_get_footcolth_by_region({}));

    EXPECT_TRUE(model->is_top_cell(3, 1));
    EXPECT_TRUE(model->is_top_cell(2, 0));  // only squares out of play above
    EXPECT_FALSE(model->is_top_cell(1, 0)); // (2, 0) is in play
    EXPECT_FALSE(model->is_top_cell(3, 0)); // out of play itself
    EXPECT_FALSE(model->is_top_cell(4, 1));
}

// Each tool aims at (3, 2) and at one square of row 0 picked by its kind, so a hit in row 0 tells
// which kinds were read.
TEST_F(BoardQueriesTest, FishAimsOfQueuedFishOnly) {
    auto model = testsupport::make_board({". . .", ". . .", ". . .", ". . ."});
    for (ToolKind kind : {TOOL_FISH, TOOL_FISH_BOMB, TOOL_FISH_LINE, TOOL_FISH_FREE, TOOL_SAME}) {
        ToolAction tool(kind);
        tool.fish_aims = {GridPos(0, kind % 3), GridPos(3, 2)};
        model->tool_actions.push_back(tool);
    }
    // Kinds 13, 14, 15 aim at (0, 1), (0, 2), (0, 0) and (3, 2); 16 and 9 do not count.
    EXPECT_TRUE(model->is_at_fish_aims(0, 0));
    EXPECT_TRUE(model->is_at_fish_aims(0, 1));
    EXPECT_TRUE(model->is_at_fish_aims(0, 2));
    EXPECT_TRUE(model->is_at_fish_aims(3, 2));
    EXPECT_FALSE(model->is_at_fish_aims(1, 1));
    // Keeps kinds 13, 14 and 15, and the erase then drops 13. With it goes the last aim at (0, 1),
    // so the answer has to follow the queue as it stands now.
    model->tool_actions.resize(3);
    model->tool_actions.erase(model->tool_actions.begin()); // leaves 14 and 15
    EXPECT_FALSE(model->is_at_fish_aims(0, 1));
    EXPECT_TRUE(model->is_at_fish_aims(0, 0));
}

// Kind and phase must match on the same entry. The second tool's phase is left as constructed and
// is found under phase 0.
TEST_F(BoardQueriesTest, ToolListTests) {
    std::vector<ToolAction> list(2);
    list[0].kind = TOOL_BOMB_LINE_ROWS;
    list[0].phase = 1;
    list[1].kind = TOOL_ROW_LINE;
    EXPECT_TRUE(LevelModel::is_have_tool_need_doing(list, TOOL_BOMB_LINE_ROWS, 1));
    EXPECT_FALSE(LevelModel::is_have_tool_need_doing(list, TOOL_BOMB_LINE_ROWS, 2));
    EXPECT_TRUE(LevelModel::is_have_tool_need_doing(list, TOOL_ROW_LINE, 0));
    EXPECT_FALSE(LevelModel::is_have_tool_need_doing({}, TOOL_ROW_LINE, 0));
    EXPECT_FALSE(LevelModel::is_have_tool_need_doing_same(list));
    // None of the tools in the base list is of a colour bomb kind, so the added one alone turns
    // the answer to true.
    for (ToolKind kind : {TOOL_SAME, TOOL_SAME_LINE, TOOL_SAME_BOMB, TOOL_SAME_FISH}) {
        std::vector<ToolAction> with_color = list;
        with_color.emplace_back(kind);
        EXPECT_TRUE(LevelModel::is_have_tool_need_doing_same(with_color)) << kind;
    }
}

// One touch under a given tutorial state. The region is the same in all cases: the whole 4 x 3
// board except (0, 0).
struct HelpCase {
    const char* name;
    bool active;
    Positions swap_points;
    std::string booster;
    Positions booster_points;
    GridPos touch;
    bool allowed;
};

// The order of the rules matters. A touch off the board is refused first. With help active and
// swap points listed, the touch must be a swap point and lie in the region, and the booster is not
// asked. Otherwise a named booster allows just its own points, so one without points blocks the
// touch even when help is inactive. With neither, the touch is allowed, also outside the region.
TEST_F(BoardQueriesTest, HelpRegionDecidesWhatTheTutorialLetsTouch) {
    const GridPos inside(1, 1), swap_point(1, 2), outside_point(0, 0);
    const HelpCase cases[] = {
        {"off the board", false, {}, "", {}, GridPos(4, 0), false},
        {"no help", false, {}, "", {}, outside_point, true},
        {"swap point", true, {swap_point, inside}, "", {}, swap_point, true},
        {"in the region, not a swap point", true, {swap_point}, "", {}, inside, false},
        {"swap point outside the region", true, {outside_point}, "", {}, outside_point, false},
        {"help without swap points", true, {}, "", {}, outside_point, true},
        {"booster point", true, {}, "hammer", {inside}, inside, true},
        {"not a booster point", true, {}, "hammer", {inside}, swap_point, false},
        {"booster without points", false, {}, "bomb", {}, inside, false},
        {"swap points win over the booster",
         true,
         {swap_point},
         "hammer",
         {inside},
         swap_point,
         true},
    };
    for (const HelpCase& c : cases) {
        auto model = testsupport::make_board({". . .", ". . .", ". . .", ". . ."});
        // A 1 marks a square inside the help region and a 0 one outside it.
        model->help_screen = PF::create_matrix(4, 3, 1);
        model->help_screen[0][0] = 0;
        model->help_active = c.active;
        model->help_points = c.swap_points;
        model->helping_magic_gaming = c.booster;
        model->helping_magic_gaming_points = c.booster_points;
        EXPECT_EQ(model->of_check_help_region_can_clicked(c.touch.row, c.touch.col), c.allowed)
            << c.name;
    }
}

// The region has one square while the board has 4 x 3. Both touches are swap points, so the region
// alone decides, and (3, 2), beyond the matrix, must count as outside rather than be read past its
// end.
TEST_F(BoardQueriesTest, HelpRegionSmallerThanTheBoardLeavesTheRestOutside) {
    auto model = testsupport::make_board({". . .", ". . .", ". . .", ". . ."});
    model->help_screen = PF::create_matrix(1, 1, 1);
    model->help_active = 1;
    model->help_points = {GridPos(0, 0), GridPos(3, 2)};
    EXPECT_TRUE(model->of_check_help_region_can_clicked(0, 0));
    EXPECT_FALSE(model->of_check_help_region_can_clicked(3, 2));
}

// Holds a pointer to one of the list queries, which lets a single loop run them all. The expected
// positions are compared in order, not as a set.
struct ListCase {
    const char* name;
    Positions (LevelModel::*list)() const;
    std::function<void(LevelModel&)> setup;
    Positions expected;
};

TEST_F(BoardQueriesTest, SquareListsAreRowMajorSquaresInPlay) {
    // Makes a square a timer bomb with the given number of moves left; 0 means it has exploded.
    auto timer = [](Cell& s, int moves) {
        s.tool = Cell::SPECIAL_TIMER_BOMB;
        s.timer = moves;
    };
    auto ghost = [](Cell& s, int layers) {
        s.kind = Cell::KIND_STONE;
        s.stone_type = Cell::STONE_GHOST;
        s.stone_layers = layers;
    };
    const ListCase cases[] = {
        {"exploded timer bombs",
         &LevelModel::of_get_timer_bombs_exploded,
         [&](LevelModel& m) {
             // Set in the order (2, 0), (0, 2), but expected the other way round, since the list
             // goes by row and then column. The bomb at (1, 1) still has a move left, and the one
             // at (3, 0) is put out of play.
             timer(cell_at(m, 2, 0), 0);
             timer(cell_at(m, 0, 2), 0);
             timer(cell_at(m, 1, 1), 1);
             timer(cell_at(m, 3, 0), 0);
             cell_at(m, 3, 0).map = 0;
         },
         {GridPos(0, 2), GridPos(2, 0)}},
        {"free specials",
         &LevelModel::of_get_special_cells,
         [](LevelModel& m) {
             // Row 0 tells the kinds of tool apart: the row tool and the wheel are listed, the
             // add-seconds tool is not. Row 1 holds tools that would qualify but are held by a
             // lock, oil or wind. The colour bomb at (2, 0) is free again and closes the list.
             cell_at(m, 0, 0).tool = Cell::SPECIAL_ROW;
             cell_at(m, 0, 1).tool = Cell::SPECIAL_WHEEL;
             cell_at(m, 0, 1).kind = Cell::KIND_SPECIAL;
             cell_at(m, 0, 2).tool = Cell::SPECIAL_ADD_SECONDS;
             cell_at(m, 1, 0).tool = Cell::SPECIAL_BOMB;
             cell_at(m, 1, 0).lock = 1;
             cell_at(m, 1, 1).tool = Cell::SPECIAL_FISH;
             cell_at(m, 1, 1).oil = 1;
             cell_at(m, 1, 2).tool = Cell::SPECIAL_COL;
             cell_at(m, 1, 2).wind = 2;
             cell_at(m, 2, 0).tool = Cell::SPECIAL_SAME;
             cell_at(m, 2, 0).kind = Cell::KIND_SPECIAL;
         },
         {GridPos(0, 0), GridPos(0, 1), GridPos(2, 0)}},
        {"ghosts",
         &LevelModel::of_get_ghost_cells,
         [&](LevelModel& m) {
             ghost(cell_at(m, 1, 2), 2);
             // A ghost stone with no layers left is no longer listed.
             ghost(cell_at(m, 2, 1), 0);
             ghost(cell_at(m, 3, 1), 1);
         },
         {GridPos(1, 2), GridPos(3, 1)}},
        {"counting timers",
         &LevelModel::of_get_timer_cells,
         [&](LevelModel& m) {
             timer(cell_at(m, 1, 1), 3);
             timer(cell_at(m, 2, 2), 0);
             // This square has a count of 2 but was not given the timer bomb tool, so the count
             // alone must not put it on the list.
             cell_at(m, 0, 0).kind = Cell::KIND_SPECIAL;
             cell_at(m, 0, 0).timer = 2;
         },
         {GridPos(1, 1)}},
        {"colour 0",
         &LevelModel::of_get_color0_cells,
         [](LevelModel& m) { cell_at(m, 3, 1).map = 0; },
         {GridPos(3, 0)}},
    };
    for (const ListCase& c : cases) {
        auto model = testsupport::make_board({"0 0 #", "1 1 1", "1 1 1", "1 1 1"});
        c.setup(*model);
        // The extra parentheses are needed: a call binds tighter than the member pointer operator.
        EXPECT_EQ(((*model).*c.list)(), c.expected) << c.name;
    }
}

// A 4 x 4 board whose squares of colour 0 are goals.
class FishPickerTest : public BoardQueriesTest {
protected:
    void SetUp() override {
        model = testsupport::make_board({"1 1 1 1", "1 0 1 1", "1 1 1 1", "0 1 1 0"});
        // Asking for colour 0 makes (0, 0), (0, 3) and (2, 1) the goal squares of this board.
        targets.of_set(TargetSlot::target_s0, 5);
        model->targets = &targets;
    }
    // pos1 and pos2 are the swapped squares and are never picked as targets. The default pos1, (3,
    // 3), has colour 1, so leaving it out costs no goal.
    Positions fish(int n, const GridPos& pos1 = GridPos(3, 3), const GridPos& pos2 = GridPos()) {
        return model->of_get_fish_positions(pos1, pos2, n, TOOL_FISH);
    }

    // Declared before the model because members are destroyed in reverse order: the model keeps a
    // plain pointer to these goals, which must outlive it.
    LevelTargets targets{""};
    std::unique_ptr<LevelModel> model;
};

TEST_F(FishPickerTest, GoalSquaresComeFirstThenTheOthers) {
    // Goals (0, 0), (0, 3), (2, 1): draw the second, then the first remaining; then the others
    // from (0, 1) on, pos1 (3, 3) left out.
    RandomSource::script({1, 0, 2, 0});
    EXPECT_EQ(fish(4), (Positions{GridPos(0, 3), GridPos(0, 0), GridPos(2, 1), GridPos(0, 1)}));
}

TEST_F(FishPickerTest, AskingForMoreThanTheBoardHoldsGivesEveryCandidateOnce) {
    cell_at(*model, 3, 0).map = 0;
    // Wind, like the inactive square on the next line, rules a square out as a target.
    cell_at(*model, 3, 1).wind = 2;
    cell_at(*model, 3, 2).active = 0;
    cell_at(*model, 2, 3).kind = Cell::KIND_GOODS_12; // goods need moving oil
    cell_at(*model, 1, 3).kind = Cell::KIND_GOODS_13;
    cell_at(*model, 1, 3).moveoil = 1;
    // A fish already in the queue aims at (1, 1), so a new fish must not pick that square again.
    ToolAction queued(TOOL_FISH_LINE);
    queued.fish_aims = {GridPos(1, 1)};
    model->tool_actions.push_back(queued);
    RandomSource::seed(11);
    const Positions aims = fish(100, GridPos(3, 3), GridPos(0, 1));
    // 16 squares less (3, 0), (3, 1), (3, 2), (3, 3), (2, 3), (1, 1) and (0, 1).
    EXPECT_EQ(aims.size(), 9u);
    // A set drops duplicates, so equal sizes below prove that no square was picked twice.
    std::set<std::pair<int, int>> distinct;
    for (const GridPos& p : aims) {
        EXPECT_TRUE(p.is_inside(4, 4));
        distinct.insert({p.row, p.col});
    }
    EXPECT_EQ(distinct.size(), aims.size());
    EXPECT_TRUE(distinct.count({1, 3}));
    EXPECT_FALSE(distinct.count({1, 1}));
    for (int i = 0; i < 3; ++i) // the three goals come first
        EXPECT_EQ(cell_at(*model, aims[i].row, aims[i].col).kind, 0);
}

TEST_F(FishPickerTest, TrimsEmptyGoalSquaresFromTheEndDownToTheCount) {
    // Adds jelly as a second goal, so that the three squares emptied below are goals for their
    // jelly although they hold no piece.
    targets.of_set(TargetSlot::target_jelly, 5);
    for (const GridPos& p : {GridPos(1, 0), GridPos(1, 2), GridPos(2, 2)}) {
        cell_at(*model, p.row, p.col).kind = -1;
        cell_at(*model, p.row, p.col).jelly = 1;
    }
    // Goals in order: (0, 0) (0, 3) (1, 0)e (1, 2)e (2, 1) (2, 2)e; asking for 4 drops (2, 2)
    // and (1, 2), keeps (1, 0).
    RandomSource::script({3, 2, 1, 0});
    EXPECT_EQ(fish(4), (Positions{GridPos(2, 1), GridPos(1, 0), GridPos(0, 3), GridPos(0, 0)}));
    // Asking for 1 drops every empty goal square; the filled ones stay.
    RandomSource::script({2});
    EXPECT_EQ(fish(1), (Positions{GridPos(2, 1)}));
}

// A count of zero or below gives an empty list instead of an error.
TEST_F(FishPickerTest, NoCountNoDraw) {
    EXPECT_TRUE(fish(0).empty());
    EXPECT_TRUE(fish(-3).empty());
}

TEST_F(FishPickerTest, ShortFormAsksForOneTarget) {
    // With (0, 0) left out as a swapped square, index 0 of the goals is (0, 3). Had it stayed in,
    // the same draw would return (0, 0).
    RandomSource::script({0});
    EXPECT_EQ(model->of_get_fish_positions(GridPos(0, 0), GridPos(0, 0)),
              (Positions{GridPos(0, 3)}));
}

TEST_F(FishPickerTest, FootclothOfTheSwappedSquaresMakesBareSquaresGoals) {
    auto bare = testsupport::make_board({"1 1 1", "1 1 1", "1 1 1", "1 1 1"});
    LevelTargets cloth("");
    cloth.of_set(TargetSlot::target_footcloth, 12);
    bare->targets = &cloth;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            cell_at(*bare, row, col).footcloth = 1;
    // Two squares stay bare. (0, 0) is passed as a swapped square in both calls, so (2, 1) is the
    // one bare square that can become a goal.
    cell_at(*bare, 2, 1).footcloth = 0;
    cell_at(*bare, 0, 0).footcloth = 0;
    // Without footcloth under the fish every square is an "other"; with it (2, 1) is a goal.
    RandomSource::script({0});
    EXPECT_EQ(bare->of_get_fish_positions(GridPos(0, 0), GridPos(0, 0), 1, TOOL_FISH),
              (Positions{GridPos(0, 1)}));
    RandomSource::script({0});
    EXPECT_EQ(bare->of_get_fish_positions(GridPos(3, 2), GridPos(0, 0), 1, TOOL_FISH),
              (Positions{GridPos(2, 1)}));
}

TEST_F(BoardQueriesTest, LoneColorBombDrawsAmongItsNeighboursColors) {
    auto model = testsupport::make_board({". . .", ". 2 .", "2 S 2", ". 4 ."});
    // Right, left, up, down: 2, 2, 2, 4.
    RandomSource::script({3, 2});
    EXPECT_EQ(model->of_get_same_color_random(1, 1), 4);
    EXPECT_EQ(model->of_get_same_color_random(1, 1), 2);

    // Neighbours are drawn, not distinct colours: three of the four have colour 2, so its share is
    // 3/4 and not 1/2. Over 8000 draws the standard deviation is about 0.005, which leaves the
    // tolerance of 0.03 ample.
    RandomSource::seed(5);
    std::map<int, int> seen;
    const int draws = 8000;
    for (int i = 0; i < draws; ++i)
        ++seen[model->of_get_same_color_random(1, 1)];
    // Checked before seen[2] is read, because operator[] on a map would add a missing key and
    // change the size.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_NEAR(static_cast<double>(seen[2]) / draws, 0.75, 0.03);
}

TEST_F(BoardQueriesTest, LoneColorBombWithoutColoredNeighboursTakesAnyColor) {
    // Neighbours of (1, 1): a colour bomb, a wheel, an empty square and a piece out of play.
    auto model = testsupport::make_board({". . .", ". . .", "S . #", ". W ."});
    model->color_count = 4;
    // Gives the square out of play a colour. If it were counted, it would be the sole coloured
    // neighbour and every draw would return 3.
    cell_at(*model, 1, 2).kind = 3;
    RandomSource::seed(9);
    std::set<int> seen;
    // With four colours, the chance that 400 draws miss a given one is 0.75 to the power 400,
    // practically zero.
    for (int i = 0; i < 400; ++i)
        seen.insert(model->of_get_same_color_random(1, 1));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    // With no colours to draw from, the result falls back to 0.
    model->color_count = 0;
    EXPECT_EQ(model->of_get_same_color_random(1, 1), 0);
}

} // namespace
