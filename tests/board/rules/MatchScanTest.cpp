/*
 * Runs the match scan on small drawn boards and checks the plan it leaves in the model. A table
 * covers which special is created, where it lands and which squares are hit; single tests then
 * look at recorded colors, fly targets, group sizes, footcloth, the test functions and the
 * automatic switches. Boards are drawn with the top row first, while row 0 is the bottom one, so
 * on a four-row board the first string is row 3. A digit is a color, a dot an empty square, a
 * letter after a digit a special it carries, and a star marks that special as triggered.
 */
#include "board/rules/HitKind.h"
#include "board/rules/MatchRules.h"
#include "support/BoardFixture.h"

#include <functional>

namespace {

using testsupport::cell_at;
using testsupport::grid_text;
using testsupport::hit_count_text;
using testsupport::make_board;
using testsupport::record_at;

using Lines = std::vector<std::string>;

// One row of the table: a board, what is changed on it before the scan, and the two grids expected
// afterwards. The grids are drawn like the board, one string per row from the top, so they can be
// compared as text.
struct ScanCase {
    // Becomes part of the GoogleTest name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    Lines board;
    std::vector<GridPos> swaps; // the swap-cell list, most recent last
    Lines specials;             // created specials after the scan
    Lines hits;                 // hit counts after the scan
    // Sets fields the drawing does not give; left empty, it is skipped.
    std::function<void(LevelModel&)> setup = nullptr;
    // Passed straight to do_match_scan. When true, triggered specials are expected to take no hit.
    bool no_trigger = false;
};

void set_triggered_bomb(BoardCell& cell, int state) {
    cell.bomb_state = state;
    cell.triggered = 1;
}

// Several cases pin an order. A line of five beats a crossing, a crossing beats a line of four,
// and a square beats a line of four it overlaps. A line of four or a square puts its special on
// the latest swap cell inside the pattern that carries no special, otherwise on the last free
// square. With swaps {0, 1} and {3, 3} on a bottom line, {3, 3} is outside, so the special lands
// in column 1. An L instead keeps its corner, even when that square carries a special.
const ScanCase kScanCases[] = {
    {"LineOfThreeMakesNoSpecial",
     {". . .", ". . .", ". . .", "2 2 2"},
     {},
     {". . .", ". . .", ". . .", ". . ."},
     {". . .", ". . .", ". . .", "1 1 1"}},
    {"HorizontalFourMakesColumnSpecialOnLastSquare",
     {". . . .", ". . . .", ". . . .", "1 1 1 1"},
     {},
     {". . . .", ". . . .", ". . . .", ". . . 2"},
     {". . . .", ". . . .", ". . . .", "1 1 1 1"}},
    {"VerticalFourMakesRowSpecialOnTopSquare",
     {"1 . .", "1 . .", "1 . .", "1 . ."},
     {},
     {"1 . .", ". . .", ". . .", ". . ."},
     {"1 . .", "1 . .", "1 . .", "1 . ."}},
    {"LineOfFiveMakesColorBomb",
     {". . . . .", ". . . . .", ". . . . .", "2 2 2 2 2"},
     {},
     {". . . . .", ". . . . .", ". . . . .", ". . . . 5"},
     {". . . . .", ". . . . .", ". . . . .", "1 1 1 1 1"}},
    {"VerticalFiveMakesColorBomb",
     {". 2 .", ". 2 .", ". 2 .", ". 2 .", ". 2 ."},
     {},
     {". 5 .", ". . .", ". . .", ". . .", ". . ."},
     {". 1 .", ". 1 .", ". 1 .", ". 1 .", ". 1 ."}},
    {"LineOfSixMakesOneColorBombAndNothingElse",
     {". . . . . .", ". . . . . .", ". . . . . .", "3 3 3 3 3 3"},
     {},
     {". . . . . .", ". . . . . .", ". . . . . .", ". . . . . 5"},
     {". . . . . .", ". . . . . .", ". . . . . .", "1 1 1 1 1 1"}},
    {"FourLineSpecialLandsOnTheSwappedSquare",
     {". . . .", ". . . .", ". . . .", "1 1 1 1"},
     {{0, 1}},
     {". . . .", ". . . .", ". . . .", ". 2 . ."},
     {". . . .", ". . . .", ". . . .", "1 1 1 1"}},
    {"MostRecentSwapInThePatternWins",
     {". . . .", ". . . .", ". . . .", "1 1 1 1"},
     {{0, 2}, {0, 1}},
     {". . . .", ". . . .", ". . . .", ". 2 . ."},
     {". . . .", ". . . .", ". . . .", "1 1 1 1"}},
    {"SwapOutsideThePatternIsPassedOver",
     {". . . .", ". . . .", ". . . .", "1 1 1 1"},
     {{0, 1}, {3, 3}},
     {". . . .", ". . . .", ". . . .", ". 2 . ."},
     {". . . .", ". . . .", ". . . .", "1 1 1 1"}},
    {"SpecialNeverLandsOnASquareCarryingOne",
     {". . . .", ". . . .", ". . . .", "1 1 1 1r"},
     {{0, 3}},
     {". . . .", ". . . .", ". . . .", ". . 2 ."},
     {". . . .", ". . . .", ". . . .", "1 1 1 1"}},
    {"EverySquareCarryingASpecialLeavesNoPlace",
     {". . . .", ". . . .", ". . . .", "1r 1c 1b 1f"},
     {},
     {". . . .", ". . . .", ". . . .", ". . . ."},
     {". . . .", ". . . .", ". . . .", "1 1 1 1"}},
    {"LMakesBombOnTheCorner",
     {"4 . .", "4 . .", "4 4 4", ". . ."},
     {},
     {". . .", ". . .", "4 . .", ". . ."},
     {"1 . .", "1 . .", "1 1 1", ". . ."}},
    {"LCornerTakesTheBombEvenCarryingASpecial",
     {"4 . .", "4 . .", "4b 4 4", ". . ."},
     {{1, 2}},
     {". . .", ". . .", "4 . .", ". . ."},
     {"1 . .", "1 . .", "1 1 1", ". . ."}},
    {"TMakesBombOnTheCrossing",
     {". 5 .", ". 5 .", "5 5 5", ". . ."},
     {},
     {". . .", ". . .", ". 4 .", ". . ."},
     {". 1 .", ". 1 .", "1 1 1", ". . ."}},
    {"UpsideDownTFoundFromItsTopBar",
     {"5 5 5", ". 5 .", ". 5 .", ". . ."},
     {},
     {". 4 .", ". . .", ". . .", ". . ."},
     {"1 1 1", ". 1 .", ". 1 .", ". . ."}},
    {"CrossOfTwoFoursIsABombInAFullScan",
     {". 2 . .", ". 2 . .", "2 2 2 2", ". 2 . ."},
     {},
     {". . . .", ". . . .", ". 4 . .", ". . . ."},
     {". 1 . .", ". 1 . .", "1 1 1 1", ". 1 . ."}},
    {"FiveLineComesBeforeTheCrossingOfAT",
     {". . 2 . .", ". . 2 . .", "2 2 2 2 2", ". . . . ."},
     {},
     {". . . . .", ". . . . .", ". . . . 5", ". . . . ."},
     {". . 1 . .", ". . 1 . .", "1 1 1 1 1", ". . . . ."}},
    {"SquareComesBeforeTheLineOfFourItOverlaps",
     {". . . .", ". . . .", "1 1 . .", "1 1 1 1"},
     {},
     {". . . .", ". . . .", ". . . .", ". 6 . ."},
     {". . . .", ". . . .", "1 1 . .", "1 1 1 1"}},
    {"SquareMakesFishOnTheLastFreeSquare",
     {". . .", ". . .", "6 6 .", "6 6 ."},
     {},
     {". . .", ". . .", ". . .", ". 6 ."},
     {". . .", ". . .", "1 1 .", "1 1 ."}},
    {"SquareMakesFishOnTheSwappedSquare",
     {". . .", ". . .", "6 6 .", "6 6 ."},
     {{1, 0}},
     {". . .", ". . .", "6 . .", ". . ."},
     {". . .", ". . .", "1 1 .", "1 1 ."}},
    {"SquareFishSkipsTheSquareCarryingASpecial",
     {". . .", ". . .", "6 6 .", "6 6f ."},
     {},
     {". . .", ". . .", ". 6 .", ". . ."},
     {". . .", ". . .", "1 1 .", "1 1 ."}},
    {"SquareBesideAThreeGivesOneFish",
     {". . .", ". . .", "7 7 7", "7 7 ."},
     {},
     {". . .", ". . .", ". . .", ". 6 ."},
     {". . .", ". . .", "1 1 1", "1 1 ."}},
    {"AtMostThreeTriggeredSpecialsFire",
     {"0r* . 1r* .", ". . . .", "2r* . 3r* .", ". . . ."},
     {},
     {". . . .", ". . . .", ". . . .", ". . . ."},
     {"1 . 1 .", ". . . .", "1 . . .", ". . . ."}},
    {"ColorBombWaitsWhileAnotherTriggerIsPending",
     {"S* . 1r*", ". . .", ". . .", ". . ."},
     {},
     {". . .", ". . .", ". . .", ". . ."},
     {". . 1", ". . .", ". . .", ". . ."}},
    {"ColorBombFiresAlone",
     {"S* . .", ". . .", ". . .", ". . ."},
     {},
     {". . .", ". . .", ". . .", ". . ."},
     {"1 . .", ". . .", ". . .", ". . ."}},
    {"TriggersBeyondTheCapStillHoldTheColorBomb",
     {"S* 0r* 1r*", "2r* 3r* .", ". . .", ". . ."},
     {},
     {". . .", ". . .", ". . .", ". . ."},
     {". 1 1", "1 . .", ". . .", ". . ."}},
    {"NoTriggerFlagFiresNothing",
     {"S* . 1r*", ". . .", ". . .", ". . ."},
     {},
     {". . .", ". . .", ". . .", ". . ."},
     {". . .", ". . .", ". . .", ". . ."},
     nullptr,
     true},
    {"GoneOffBombWaitsWhileInactive",
     {"1b . .", ". . .", ". . .", ". . ."},
     {},
     {". . .", ". . .", ". . .", ". . ."},
     {". . .", ". . .", ". . .", ". . ."},
     [](LevelModel& m) {
         // The bomb is triggered and already in its gone-off state, yet the expected hit grid is
         // empty: while the square is inactive, neither is enough to fire it.
         set_triggered_bomb(cell_at(m, 3, 0), BoardCell::BOMB_GONE_OFF);
         cell_at(m, 3, 0).active = 0;
     }},
    {"DoubleBlastTakesOneHit",
     {"1b . .", ". . .", ". . .", ". . ."},
     {},
     {". . .", ". . .", ". . .", ". . ."},
     {"1 . .", ". . .", ". . .", ". . ."},
     [](LevelModel& m) { cell_at(m, 3, 0).double_blast = 1; }},
    {"GoodsOnAnExitLeave",
     {". . .", ". . .", ". . .", "G . H"},
     {},
     {". . .", ". . .", ". . .", ". . ."},
     {". . .", ". . .", ". . .", "1 . ."},
     [](LevelModel& m) {
         // Both goods stand on an exit, but only the left one is expected to be hit, because the
         // right one also has moveoil.
         cell_at(m, 0, 0).exit = 1;
         cell_at(m, 0, 2).exit = 1;
         cell_at(m, 0, 2).moveoil = 1;
     }},
    {"ExcludedSquareBreaksTheLine",
     {". . .", ". . .", ". . .", "2 2 2"},
     {},
     {". . .", ". . .", ". . .", ". . ."},
     {". . .", ". . .", ". . .", ". . ."},
     [](LevelModel& m) { cell_at(m, 0, 1).excluded = 1; }},
};

// BoardTest already derives from the GoogleTest base class, so only the parameter interface is
// added. TestWithParam would bring in that base a second time.
class MatchScan : public testsupport::BoardTest, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(MatchScan, MarksAndPlacesSpecials) {
    const ScanCase& c = GetParam();
    auto model = make_board(c.board);
    // Changes to the board must come before the scan, which plans from the squares as they stand
    // when it is called.
    if (c.setup) c.setup(*model);
    model->match_rules->swap_cells = c.swaps;

    model->match_rules->do_match_scan(c.no_trigger);

    // Both grids are checked even if the first differs, so a failing case shows the placement and
    // the hits together.
    EXPECT_EQ(grid_text(model->created_specials), c.specials);
    EXPECT_EQ(hit_count_text(*model), c.hits);
}

// Names each instance after its table row, so a failure or a test filter shows the case instead of
// an index.
INSTANTIATE_TEST_SUITE_P(Table, MatchScan, ::testing::ValuesIn(kScanCases),
                         [](const auto& info) { return std::string(info.param.name); });

using MatchScanDetails = testsupport::BoardTest;

TEST_F(MatchScanDetails, MatchedSquaresRecordTheirColorAndFlyToTheSpecial) {
    auto model = make_board({". . . .", ". . . .", ". . . .", "1 1 1 1"});
    // The return value counts the squares hit, here the four of the bottom line.
    EXPECT_EQ(model->match_rules->do_match_scan(false), 4);
    for (int col = 0; col < 4; ++col) {
        // The recorded type is the color of the matched square, 1 on this board.
        EXPECT_EQ(record_at(*model, 0, col).hit_types, (std::vector<std::int32_t>{1}));
        // With no swap the special lands on the last square, (0, 3). That square has itself as its
        // target.
        EXPECT_EQ(model->fly_to[0][col], GridPos(0, 3));
    }
    // The size of the group is read at the square where the special is created.
    EXPECT_EQ(model->group_sizes[0][3], 4);
}

TEST_F(MatchScanDetails, TriggeredAndDoubleBlastHitsCarryTheirTypes) {
    auto model = make_board({"2r* 3b .", ". . .", ". . .", ". . ."});
    cell_at(*model, 3, 1).double_blast = 1;
    model->match_rules->do_match_scan(false);
    // A triggered special records its own color, so 2r* gives 2.
    EXPECT_EQ(record_at(*model, 3, 0).hit_types, (std::vector<std::int32_t>{2}));
    // A double blast records a hit but no color, so hits and hit_types can differ in length and
    // must not be read in step.
    EXPECT_TRUE(record_at(*model, 3, 1).hit_types.empty());
    EXPECT_EQ(record_at(*model, 3, 1).hits, (std::vector<std::int32_t>{HIT_MATCH}));
}

TEST_F(MatchScanDetails, GroupSizeCountsTheWholeRegion) {
    auto model = make_board({"4 . .", "4 . .", "4 4 4", ". . ."});
    model->match_rules->do_match_scan(false);
    // The column and the row of the L hold three squares each and share the corner: 3 + 3 - 1 = 5.
    EXPECT_EQ(model->group_sizes[1][0], 5);
    auto fish = make_board({". . .", ". . .", "7 7 7", "7 7 ."});
    fish->match_rules->do_match_scan(false);
    // The 2x2 square makes the fish, but the third 7 beside it belongs to the same region and
    // counts too: 4 + 1 = 5.
    EXPECT_EQ(fish->group_sizes[0][1], 5);
}

TEST_F(MatchScanDetails, FootclothReachesRunSquaresThatSeeIt) {
    // A run of three: the squares beside the footcloth see it along their run; the footcloth
    // square itself looks only at its neighbours.
    auto model = make_board({". . .", ". . .", ". . .", "2 2 2"});
    cell_at(*model, 0, 1).footcloth = 1;
    model->match_rules->do_match_scan(false);
    EXPECT_EQ(record_at(*model, 0, 0).footcloth, 1);
    EXPECT_EQ(record_at(*model, 0, 1).footcloth, 0);
    EXPECT_EQ(record_at(*model, 0, 2).footcloth, 1);
}

TEST_F(MatchScanDetails, FootclothSpreadsOverTheGroupOfASpecial) {
    auto model = make_board({". . . .", ". . . .", ". . . .", "1 1 1 1"});
    cell_at(*model, 0, 1).footcloth = 1;
    model->match_rules->do_match_scan(false);
    // Unlike in the plain run of three above, the square with the footcloth is marked as well,
    // because the group that makes a special shares it as a whole.
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(record_at(*model, 0, col).footcloth, 1) << col;
}

TEST_F(MatchScanDetails, FourLinePassAloneTakesTheHorizontalLineOfACross) {
    auto model = make_board({". 2 . .", ". 2 . .", "2 2 2 2", ". 2 . ."});
    // This needs its own matrix that can be written to, since the pass wipes the squares it takes
    // from it.
    Matrix<int> matrix = model->of_get_color_matrix();
    MatchRules& rules = *model->match_rules;

    // Called directly, the pass skips the search for crossings that turns this same board into a
    // bomb in the table. It takes row 1 and puts the special on that row's last square, (1, 3).
    EXPECT_TRUE(rules.of_match_combine_same_line(matrix, 1, 1, 1));
    EXPECT_EQ(grid_text(model->created_specials),
              (Lines{". . . .", ". . . .", ". . . 2", ". . . ."}));
    // Only the row was taken. The square below the crossing keeps its color, while the crossing
    // itself is now -1.
    EXPECT_EQ(matrix[0][1], 2);
    EXPECT_EQ(matrix[1][1], -1);
    // What is left of the column is split and too short for a line of four.
    EXPECT_FALSE(rules.of_match_combine_same_line(matrix, 2, 1, 1));
    EXPECT_FALSE(rules.of_match_combine_same_line(matrix, 1, 1, 1));
}

TEST_F(MatchScanDetails, MatchTestCoversRunsAndSquares) {
    auto model = make_board({"1 2 2", "1 2 2", "1 . 3", ". 3 3"});
    const Matrix<int> matrix = model->of_get_color_matrix();
    const MatchRules& rules = *model->match_rules;
    // The column of 1s covers rows 1 to 3, so its lowest square is part of a run.
    EXPECT_TRUE(rules.of_match(matrix, 1, 0));
    // No run of three passes through the top right corner; it matches only through the 2x2 square
    // of 2s.
    EXPECT_TRUE(rules.of_match(matrix, 3, 2));
    // The list is compared in order, so a change in the order of the four squares fails here too.
    EXPECT_EQ(rules.of_match_box4(matrix, 3, 2),
              (std::vector<GridPos>{{2, 1}, {3, 1}, {3, 2}, {2, 2}}));
    // The three 3s form a bent corner, neither a run nor a full square, so they do not match.
    EXPECT_FALSE(rules.of_match(matrix, 0, 1));
    EXPECT_FALSE(rules.of_match(matrix, 1, 1));
    // Rows just off either end of the board give false, so callers may ask about squares outside
    // it.
    EXPECT_FALSE(rules.of_match(matrix, -1, 0));
    EXPECT_FALSE(rules.of_match(matrix, 4, 0));
}

TEST_F(MatchScanDetails, DoMatchCountsTheSquaresToClearWithDamage) {
    auto model = make_board({". . .", ". . .", ". K .", "2 2 2"});
    // The run gives three squares. K lies directly above its middle and is reached by the damage
    // around the match, which makes four.
    EXPECT_EQ(model->match_rules->do_match(), 4);
    EXPECT_EQ(testsupport::hits_at(*model, 1, 1), (std::vector<std::int32_t>{HIT_MATCH}));
}

TEST_F(MatchScanDetails, HaveMatchSeesRunsAndGoodsOnExits) {
    auto model = make_board({". . .", ". . .", ". . .", "2 2 2"});
    EXPECT_TRUE(model->match_rules->is_have_match());
    // Excluding the right end leaves two squares, too few for a run. The test reads the squares
    // anew on each call, so no scan is needed in between.
    cell_at(*model, 0, 2).excluded = 1;
    EXPECT_FALSE(model->match_rules->is_have_match());
    // With the run gone, goods on an exit are enough on their own to count as a match.
    cell_at(*model, 3, 0).kind = BoardCell::KIND_GOODS_12;
    cell_at(*model, 3, 0).exit = 1;
    EXPECT_TRUE(model->match_rules->is_have_match());
}

TEST_F(MatchScanDetails, AutomaticMatchOffLeavesOnlyTriggersDoubleBlastsAndGoods) {
    auto model = make_board({"1r* 3b G", ". . .", ". . .", "2 2 2"});
    // Turns off matching by color only. The top row holds one of each thing that still takes a
    // hit: a triggered special, a double blast and goods on an exit.
    model->pub_auto_match = false;
    cell_at(*model, 3, 1).double_blast = 1;
    cell_at(*model, 3, 2).exit = 1;
    model->match_rules->do_match_scan(false);
    EXPECT_EQ(hit_count_text(*model), (Lines{"1 1 1", ". . .", ". . .", ". . ."}));
    // A board with nothing but a run shows that is_have_match obeys the same switch as the scan.
    auto plain = make_board({". . .", ". . .", ". . .", "2 2 2"});
    plain->pub_auto_match = false;
    EXPECT_FALSE(plain->match_rules->is_have_match());
}

TEST_F(MatchScanDetails, AtMostAHundredDoubleBlastSquaresTakeTheirHitPerScan) {
    // 110 double-blast squares that match nothing: the scan takes them from the top row down,
    // so the bottom row is past the cap and falls to the ordinary test.
    Lines board;
    // Counts down because the first string is the top row. Neighbors alternate between 0 and 1, so
    // row 3 reads 1 0 1 0 and so on, and no run or square can form.
    for (int row = 10; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < 10; ++col)
            line += std::to_string((row + col) % 2) + " ";
        board.push_back(line);
    }
    auto model = make_board(board);
    for (auto& line : model->cells)
        for (auto& cell : line)
            cell->double_blast = 1;
    // Rows 10 down to 1 hold ten squares each, which uses up the cap of 100 before row 0 is
    // reached.
    EXPECT_EQ(model->match_rules->do_match_scan(false), 100);
    for (int col = 0; col < 10; ++col) {
        EXPECT_TRUE(record_at(*model, 0, col).hits.empty()) << col;
        // Row 1 is the last one inside the cap, so together with row 0 it pins the exact edge.
        EXPECT_EQ(testsupport::hits_at(*model, 1, col), (std::vector<std::int32_t>{HIT_MATCH}));
    }
}

TEST_F(MatchScanDetails, AutomaticClearOffPlansNothing) {
    auto model = make_board({"1r* . .", ". . .", ". . .", "2 2 2"});
    // Stronger than switching off automatic matching: here even the triggered special takes no
    // hit, and the model is left with nothing to clear.
    model->pub_auto_clear = false;
    EXPECT_EQ(model->match_rules->do_match(), 0);
    EXPECT_EQ(model->of_count_cells_to_clear(), 0);
}

} // namespace
