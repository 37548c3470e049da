/*
 * Checks how MatchRules classifies a swap of two squares and which move it offers as a hint, on
 * small boards written as text. The strings list the top row first, so the last string is row 0
 * and its first token is square (0, 0). One form of of_get_action takes only the two squares; the
 * other also takes a color matrix and a flag for the touch and wall checks. Tables feed the
 * parameterized tests, and single tests cover borders, locks, walls and the priority among hints.
 */
#include "board/rules/MatchRules.h"
#include "support/BoardFixture.h"

#include <functional>

namespace {

using testsupport::cell_at;
using testsupport::make_board;

using Lines = std::vector<std::string>;

// A token is a color digit with an optional letter for the special: r row, c column, b bomb, f
// fish, m moves, s seconds, t timer bomb, e egg, l luck egg. S is the color bomb, W the wheel, G
// goods, a dot an empty square, and a trailing * marks a triggered piece.
struct PairCase {
    const char* name;
    const char* first;  // token of square (0, 0)
    const char* second; // token of square (0, 1)
    SwapClass expected;
    // Sets states that a token has no sign for, such as a bomb that has gone off. Most rows leave
    // it empty, so it has to be tested before it is called.
    std::function<void(BoardCell& first, BoardCell& second)> setup = nullptr;
};

void bomb_state(BoardCell& cell, int state) {
    cell.bomb_state = state;
}

// Two live specials get the class of their pair. Where no pair applies but a line or bomb is
// involved, the swap is still SWAP_ORDINARY, as with 3r and 4. Pairs without such a piece fall to
// the color trial, which finds no match on this nearly empty board and gives SWAP_NONE.
const PairCase kPairCases[] = {
    {"RowRow", "1r", "2r", SWAP_LINE_LINE},
    {"RowColumn", "1r", "2c", SWAP_LINE_LINE},
    {"BombBomb", "1b", "2b", SWAP_BOMB_BOMB},
    {"SameSame", "S", "S", SWAP_SAME_SAME},
    {"LineBomb", "1c", "2b", SWAP_LINE_BOMB},
    {"SameLine", "S", "1r", SWAP_SAME_LINE},
    {"SameBomb", "S", "1b", SWAP_SAME_BOMB},
    {"LineFish", "1r", "2f", SWAP_FISH_LINE},
    {"BombFish", "1b", "2f", SWAP_FISH_BOMB},
    {"SameFish", "S", "2f", SWAP_FISH_SAME},
    {"FishFish", "1f", "2f", SWAP_FISH_FISH},
    {"LineWheel", "1r", "W", SWAP_WHEEL_LINE},
    {"BombWheel", "1b", "W", SWAP_WHEEL_BOMB},
    {"SameWheel", "S", "W", SWAP_WHEEL_SAME},
    {"FishWheel", "1f", "W", SWAP_WHEEL_FISH},
    {"WheelWheel", "W", "W", SWAP_WHEEL_WHEEL},
    {"SamePiece", "S", "3", SWAP_SAME_PIECE},
    {"WheelPiece", "W", "3", SWAP_WHEEL_PIECE},
    {"SameWithEmptySquareNeedsTheTrial", "S", ".", SWAP_NONE},
    {"SameWithGoodsNeedsTheTrial", "S", "G", SWAP_NONE},
    {"TriggeredLineCountsAsPlainPiece", "S", "3r*", SWAP_SAME_PIECE},
    {"TriggeredColorBombCountsAsNothing", "S*", "3", SWAP_NONE},
    {"TriggeredPairFallsToTheTapSpecial", "1r*", "2r*", SWAP_ORDINARY},
    {"GoneOffBombWithLineIsNoLineBomb", "1b", "2r", SWAP_ORDINARY,
     [](BoardCell& a, BoardCell&) { bomb_state(a, BoardCell::BOMB_GONE_OFF); }},
    {"GoneOffBombWithSameIsSamePiece", "1b", "S", SWAP_SAME_PIECE,
     [](BoardCell& a, BoardCell&) { bomb_state(a, BoardCell::BOMB_GONE_OFF); }},
    {"DoubleBombsAreNoBombPair", "1b", "2b", SWAP_ORDINARY,
     [](BoardCell& a, BoardCell& b) {
         // Two double bombs form no bomb pair, yet the swap remains an ordinary move and is not
         // refused.
         bomb_state(a, BoardCell::BOMB_DOUBLE);
         bomb_state(b, BoardCell::BOMB_DOUBLE);
     }},
    {"LineWithPlainPieceIsAMoveWithoutALine", "3r", "4", SWAP_ORDINARY},
    {"PlainPiecesWithoutAMatch", "3", "4", SWAP_NONE},
    {"TimerBombGoesToTheTrial", "1t", "2", SWAP_NONE},
    {"EggGoesToTheTrial", "1e", "2m", SWAP_NONE},
    {"LuckEggGoesToTheTrial", "1l", "2s", SWAP_NONE},
    {"SameWithTimerBombPiece", "S", "1t", SWAP_SAME_PIECE},
};

// BoardTest supplies the fixture, and WithParamInterface adds GetParam without a second test base
// class.
class SwapPairs : public testsupport::BoardTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(SwapPairs, ClassifiesBothWays) {
    const PairCase& c = GetParam();
    // The pair lies in row 0 with empty squares around it, so no neighbour can complete a match
    // and the class comes from the two pieces alone.
    auto model = make_board({". . .", ". . .", ". . .", std::string(c.first) + " " + c.second});
    // Runs after parsing and before both queries, so both directions see the same changed state.
    if (c.setup) c.setup(cell_at(*model, 0, 0), cell_at(*model, 0, 1));
    const MatchRules& rules = *model->match_rules;
    EXPECT_EQ(rules.of_get_action(0, 0, 0, 1), c.expected);
    // The class must not depend on which square was touched first, although the table names some
    // pairs in one order only.
    EXPECT_EQ(rules.of_get_action(0, 1, 0, 0), c.expected);
}

// gtest accepts only letters, digits and underscores in these names and needs them unique, so a
// new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Table, SwapPairs, ::testing::ValuesIn(kPairCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TrialCase {
    const char* name;
    Lines board;
    SwapClass expected; // swapping (0, 0) with (0, 1)
};

// In the first row, 1 2 1 1 becomes 2 1 1 1, a run of three in columns 1 to 3. In the second, the
// 2 moves under the 2s of rows 1 and 2. In the third, row 0 becomes 1 2 2 and forms a two by two
// square with row 1. Moves and seconds specials take part with their color.
const TrialCase kTrialCases[] = {
    {"SwapCompletesARun", {". . . .", ". . . .", ". . . .", "1 2 1 1"}, SWAP_ORDINARY},
    {"SwapCompletesAColumn", {". . . .", "2 . . .", "2 . . .", "1 2 . ."}, SWAP_ORDINARY},
    {"SwapCompletesASquare", {". . . .", ". . . .", ". 2 2 .", "2 1 2 ."}, SWAP_ORDINARY},
    {"SwapMatchesNothing", {". . . .", ". . . .", ". . . .", "1 2 3 1"}, SWAP_NONE},
    {"MovesSpecialMatchesLikeAPiece", {". . . .", ". . . .", ". . . .", "1m 2 1 1"}, SWAP_ORDINARY},
    {"MovesSpecialWithoutAMatch", {". . . .", ". . . .", ". . . .", "1m 2 3 1"}, SWAP_NONE},
    {"SecondsSpecialMatchesLikeAPiece",
     {". . . .", ". . . .", ". . . .", "1s 2l 1 1"},
     SWAP_ORDINARY},
};

class SwapTrial : public testsupport::BoardTest, public ::testing::WithParamInterface<TrialCase> {};

TEST_P(SwapTrial, TriesTheSwapOnTheColors) {
    const TrialCase& c = GetParam();
    auto model = make_board(c.board);
    // The trial runs on this matrix, which the call can write to; a copy is kept to compare with
    // afterwards.
    Matrix<int> colors = model->of_get_color_matrix();
    const Matrix<int> before = colors;
    EXPECT_EQ(model->match_rules->of_get_action(colors, 0, 0, 0, 1, true), c.expected);
    // The tried swap must be taken back whatever the outcome, or a caller that scans many swaps
    // with one matrix would go on with wrong colors.
    EXPECT_EQ(colors, before);
}

INSTANTIATE_TEST_SUITE_P(Table, SwapTrial, ::testing::ValuesIn(kTrialCases),
                         [](const auto& info) { return std::string(info.param.name); });

using SwapChecks = testsupport::BoardTest;

// The board holds line specials at (0, 0), (0, 1) and (1, 0), so the refusals between them come
// from their position and not from a missing special.
TEST_F(SwapChecks, OnlyNeighboursOnTheBoardSwap) {
    auto model = make_board({". . .", ". . .", "1r . .", "1r 2r ."});
    const MatchRules& rules = *model->match_rules;
    EXPECT_EQ(rules.of_get_action(0, 0, 1, 0), SWAP_LINE_LINE);
    // Both squares hold line specials but touch only at a corner.
    EXPECT_EQ(rules.of_get_action(0, 1, 1, 0), SWAP_NONE);
    EXPECT_EQ(rules.of_get_action(0, 0, 0, 2), SWAP_NONE);
    EXPECT_EQ(rules.of_get_action(0, 0, -1, 0), SWAP_NONE);
    EXPECT_EQ(rules.of_get_action(0, 0, 0, -1), SWAP_NONE);
    // The board has rows 0 to 3, so row 4 lies just above it.
    EXPECT_EQ(rules.of_get_action(3, 2, 4, 2), SWAP_NONE);
}

// Passing the same square twice stands for a tap. Line, bomb and fish fire on it; a plain piece, a
// color bomb and a point off the board do not.
TEST_F(SwapChecks, TapFiresOnlyATouchableTapSpecial) {
    auto model = make_board({"S . .", "1 . .", "1r 2b .", "3f 1r ."});
    cell_at(*model, 0, 1).lock = 1;
    const MatchRules& rules = *model->match_rules;
    EXPECT_EQ(rules.of_get_action(1, 0, 1, 0), SWAP_ORDINARY);
    EXPECT_EQ(rules.of_get_action(1, 1, 1, 1), SWAP_ORDINARY);
    EXPECT_EQ(rules.of_get_action(0, 0, 0, 0), SWAP_ORDINARY);
    // This is a line special like the one at (1, 0), so the lock alone makes the difference.
    EXPECT_EQ(rules.of_get_action(0, 1, 0, 1), SWAP_NONE);
    EXPECT_EQ(rules.of_get_action(2, 0, 2, 0), SWAP_NONE);
    EXPECT_EQ(rules.of_get_action(3, 0, 3, 0), SWAP_NONE);
    EXPECT_EQ(rules.of_get_action(5, 5, 5, 5), SWAP_NONE);
}

TEST_F(SwapChecks, CheckRefusesUntouchableSquares) {
    auto model = make_board({". . .", ". . .", ". . .", "1r 2r ."});
    cell_at(*model, 0, 1).lock = 1;
    Matrix<int> colors = model->of_get_color_matrix();
    const MatchRules& rules = *model->match_rules;
    // With the last argument false the lock is ignored and the pair is classified; with true the
    // same squares are refused.
    EXPECT_EQ(rules.of_get_action(colors, 0, 0, 0, 1, false), SWAP_LINE_LINE);
    EXPECT_EQ(rules.of_get_action(colors, 0, 0, 0, 1, true), SWAP_NONE);
}

TEST_F(SwapChecks, WallOfTheFirstSquareBlocksAndOfTheSecondAloneDoesNot) {
    auto model = make_board({". . .", ". . .", ". . .", "1r 2r ."});
    // The wall stands between the two squares but is recorded on the right one only.
    cell_at(*model, 0, 1).bar_left = 1;
    Matrix<int> colors = model->of_get_color_matrix();
    const MatchRules& rules = *model->match_rules;
    // Only the side of the first square that faces the second is looked at, so this direction
    // passes while the opposite one below is refused.
    EXPECT_EQ(rules.of_get_action(colors, 0, 0, 0, 1, true), SWAP_LINE_LINE);
    EXPECT_EQ(rules.of_get_action(colors, 0, 1, 0, 0, true), SWAP_NONE);
    // To close an edge both ways, the wall has to be set on both of its squares.
    cell_at(*model, 0, 0).bar_right = 1;
    EXPECT_EQ(rules.of_get_action(colors, 0, 0, 0, 1, true), SWAP_NONE);
}

struct BarCase {
    const char* name;
    GridPos second;
    // A pointer to member, so that one loop can set a different wall in each case.
    std::uint8_t BoardCell::*wall;
};

TEST_F(SwapChecks, ExistsBarLooksAtTheSideFacingTheSecondSquare) {
    const BarCase cases[] = {
        {"Down", {0, 1}, &BoardCell::bar_down},
        {"Up", {2, 1}, &BoardCell::bar_up},
        {"Right", {1, 2}, &BoardCell::bar_right},
        {"Left", {1, 0}, &BoardCell::bar_left},
    };
    for (const BarCase& c : cases) {
        // A new board for each case, so that walls from earlier cases do not add up.
        auto model = make_board({". . .", ". . .", ". 1 .", ". . ."});
        const MatchRules& rules = *model->match_rules;
        EXPECT_FALSE(rules.of_exists_bar(1, 1, c.second.row, c.second.col)) << c.name;
        cell_at(*model, 1, 1).*c.wall = 1;
        EXPECT_TRUE(rules.of_exists_bar(1, 1, c.second.row, c.second.col)) << c.name;
        // One wall must close its own side only, so the other three directions are asked as well.
        for (const BarCase& other : cases) {
            if (other.wall == c.wall) continue;
            EXPECT_FALSE(rules.of_exists_bar(1, 1, other.second.row, other.second.col))
                << c.name << " " << other.name;
        }
    }
    auto model = make_board({". . .", ". . .", ". 1 .", ". . ."});
    // Squares that are not direct neighbours on the board count as barred: the same square, a
    // diagonal one, or one outside on either end.
    EXPECT_TRUE(model->match_rules->of_exists_bar(1, 1, 1, 1));
    EXPECT_TRUE(model->match_rules->of_exists_bar(1, 1, 2, 2));
    EXPECT_TRUE(model->match_rules->of_exists_bar(0, 0, -1, 0));
    EXPECT_TRUE(model->match_rules->of_exists_bar(-1, 0, 0, 0));
}

using HintMove = testsupport::BoardTest;

// Three sources compete here: the tutorial points, the taught booster and the line pair in row 0.
// The answer shows that the tutorial wins.
TEST_F(HintMove, TutorialSwapComesFirst) {
    auto model = make_board({". . .", ". . .", ". . .", "1r 2r ."});
    model->help_active = 1;
    model->help_points = {{2, 1}, {2, 2}};
    model->helping_magic_gaming = "hammer";
    model->helping_magic_gaming_points = {{1, 1}};
    EXPECT_EQ(model->match_rules->of_get_hint_move(), (std::vector<GridPos>{{2, 1}, {2, 2}}));
}

TEST_F(HintMove, TaughtBoosterPointsComeNextWithASinglePointTwice) {
    auto model = make_board({". . .", ". . .", ". . .", "1r 2r ."});
    model->help_active = 1; // help without swap points
    model->helping_magic_gaming = "hammer";
    model->helping_magic_gaming_points = {{1, 1}};
    // The lone point is doubled, so this source hands back two points in either case.
    EXPECT_EQ(model->match_rules->of_get_hint_move(), (std::vector<GridPos>{{1, 1}, {1, 1}}));
    model->helping_magic_gaming_points = {{1, 1}, {2, 0}};
    EXPECT_EQ(model->match_rules->of_get_hint_move(), (std::vector<GridPos>{{1, 1}, {2, 0}}));
}

TEST_F(HintMove, BoosterWithoutPointsFallsBackToTheScan) {
    auto model = make_board({". . .", ". . .", ". . .", "1r 2r ."});
    model->helping_magic_gaming = "bomb";
    // A booster name without points is skipped, and the scan finds the line pair in row 0.
    EXPECT_EQ(model->match_rules->of_get_hint_move(), (std::vector<GridPos>{{0, 0}, {0, 1}}));
}

// The size of the result tells the kind of move: two points for a swap, one for a special to tap,
// none when nothing is left.
struct HintCase {
    const char* name;
    Lines board;
    std::vector<GridPos> expected;
};

// The scan goes up from row 0 and tries the right neighbour before the one above. In the second
// row, swapping 2 and 4 matches nothing, but lifting the 2 to (1, 0) puts it under the 2s of rows
// 2 and 3. In the third, the match in row 3 loses to the pair in row 0.
const HintCase kHintCases[] = {
    {"RightNeighbourBeforeTheSquareAbove",
     {". . . .", "1 . . .", "2 1 . .", "1 2 1 1"},
     {{0, 0}, {0, 1}}},
    {"SquareAboveWhenTheRightSwapFails", {"2 . .", "2 . .", "3 . .", "2 4 ."}, {{0, 0}, {1, 0}}},
    {"LowestRowFirst", {"1 2 1 1", ". . . .", ". . . .", "1r 2r ."}, {{0, 0}, {0, 1}}},
    {"LoneTapSpecialWhenNothingSwaps", {". . .", ". . .", ". 1r .", ". . ."}, {{1, 1}}},
    {"NoMove", {"1 2 3", "2 3 1", "3 1 2", "1 2 3"}, {}},
};

class HintScan : public testsupport::BoardTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintScan, FindsTheFirstMoveFromRowZero) {
    auto model = make_board(GetParam().board);
    EXPECT_EQ(model->match_rules->of_get_hint_move(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, HintScan, ::testing::ValuesIn(kHintCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HintMove, WalledSwapIsNoHint) {
    auto model = make_board({". . .", ". . .", ". . .", "1r 2r ."});
    // Closes the swap between the specials and both swaps upwards, which leaves only the single
    // point of a special that can be tapped.
    cell_at(*model, 0, 0).bar_right = 1;
    cell_at(*model, 0, 0).bar_up = 1;
    cell_at(*model, 0, 1).bar_up = 1;
    EXPECT_EQ(model->match_rules->of_get_hint_move(), (std::vector<GridPos>{{0, 0}}));
}

} // namespace
