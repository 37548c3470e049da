/*
 * Tests the model's choices of squares: colours for new pieces, wind, chocolate, bugs, shuffles,
 * squares for specials and the source of a refill, along with the arming of stone and mushroom
 * groups and the counters kept per move. Tests that involve chance script RandomSource and derive
 * the result from an ordered candidate list: a draw is reduced modulo the candidates left, and the
 * chosen one is taken out. Because later draws depend on earlier ones, both the order of
 * candidates and the number of draws are checked. Board strings list the top row first, so the
 * last string is row 0.
 */
#include "level/LevelModel.h"

#include "support/BoardFixture.h"
#include "support/Squares.h"

#include "board/rules/HitKind.h"
#include "core/RandomSource.h"
#include "support/ScriptedRandomTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using Cell = BoardCell;
using Positions = std::vector<GridPos>;

using testsupport::cell_at;

// One more scripted value than the call should use: the test checks it is still there.
constexpr int kSentinel = 977;

// Used where the draws are seeded and not scripted: sorting takes the chance out of the order, so
// the set of squares can still be compared.
Positions row_major(Positions list) {
    std::sort(list.begin(), list.end(), [](const GridPos& a, const GridPos& b) {
        return std::pair(a.row, a.col) < std::pair(b.row, b.col);
    });
    return list;
}

// If the call drew once too often, the sentinel is gone and the script has ended. Reading the
// sentinel here also uses the script up, so the next one starts from nothing.
void expect_sentinel_left() {
    ASSERT_TRUE(RandomSource::is_scripted()) << "a draw too many";
    EXPECT_EQ(RandomSource::next(), kSentinel);
}

class PlacementsTest : public testsupport::ScriptedRandomTest {};

TEST_F(PlacementsTest, RandomColorWithoutColorsDrawsNothing) {
    auto model =
        testsupport::make_board({". . . . .", ". . . . .", "0 0 . 1 1", ". . . . .", ". . . . ."});
    // With no colours there is nothing to reduce a draw by, so the answer must be 0 before a draw
    // is made.
    model->color_count = 0;
    RandomSource::script({kSentinel});
    EXPECT_EQ(model->of_get_rand_symbol(2, 2), 0);
    expect_sentinel_left();
}

TEST_F(PlacementsTest, RandomColorDrawsTwiceWhileAColorRemainsAndOnceWhenNoneDoes) {
    // Colour 0 struck by the pair on the left, 1 by the pair below: 2 is left.
    auto model =
        testsupport::make_board({". . . . .", ". . . . .", "0 0 . . .", ". . 1 . .", ". . 1 . ."});
    // The first draw is spent even though a candidate remains; the second picks index 0 of the
    // single candidate, colour 2.
    RandomSource::script({0, 0, kSentinel});
    EXPECT_EQ(model->of_get_rand_symbol(2, 2), 2);
    expect_sentinel_left();
    // Colour 2 struck too, by the pair on the right: the first draw is the colour.
    cell_at(*model, 2, 3).kind = cell_at(*model, 2, 4).kind = 2;
    // With all three colours struck there is no second draw: 4 modulo 3 gives colour 1, though it
    // completes a match.
    RandomSource::script({4, kSentinel});
    EXPECT_EQ(model->of_get_rand_symbol(2, 2), 1);
    expect_sentinel_left();
}

TEST_F(PlacementsTest, WindSourcesAreBrokenWindsOfAgeFiveOnThenIntactWinds) {
    auto model = testsupport::make_board({"1 1 1", "1 1 1", "1 1 1", "1 1 1"});
    cell_at(*model, 2, 1).wind = 2;
    cell_at(*model, 0, 2).wind = 2;
    // Only wind 2 is an intact wind, so this square is not a source; (3, 0) drops out because it
    // is out of play.
    cell_at(*model, 1, 1).wind = 1;
    cell_at(*model, 3, 0).wind = 2;
    cell_at(*model, 3, 0).map = 0;
    // Ages 5 and 9 have reached five and yield one GridPos() each, ahead of the intact winds in
    // row-major order. Ages 0 and 4 stay in the list.
    model->wind_list = {5, 0, 9, 4};
    EXPECT_EQ(model->of_get_wind_cells(),
              (Positions{GridPos(), GridPos(), GridPos(0, 2), GridPos(2, 1)}));
    EXPECT_EQ(model->wind_list, (std::vector<std::int32_t>{0, 4}));
    // The first call removed the entries it used, so a second call returns the intact winds alone.
    // Calling it just to look would lose broken winds.
    EXPECT_EQ(model->of_get_wind_cells(), (Positions{GridPos(0, 2), GridPos(2, 1)}));
}

TEST_F(PlacementsTest, WindTargetsAvoidWindsAnd2x2StonesButNotBigStones) {
    auto model = testsupport::make_board({"# 1 1", "1 1 1", "1 1 1", "1 1 1"});
    cell_at(*model, 0, 0).wind = 2;
    cell_at(*model, 0, 1).wind = 1;
    for (int sub = Cell::BLOCKER_STONE4_FIRST; sub <= Cell::BLOCKER_STONE4_LAST; ++sub) {
        // Spreads the four parts 10 to 13 over (1, 0), (1, 1), (1, 2) and (2, 0). They need not
        // form a real 2x2 stone, as each part is judged by its own sub kind.
        Cell& part = cell_at(*model, 1 + (sub - 10) / 3, (sub - 10) % 3);
        part.kind = Cell::KIND_BLOCKER;
        part.sub_kind = sub;
        part.hp = sub == 10 ? 0 : 2; // spent or not, a 2x2 stone part takes no wind
    }
    for (int sub : {20, 23}) {
        Cell& part = cell_at(*model, 2, sub == 20 ? 1 : 2);
        part.kind = Cell::KIND_BLOCKER;
        part.sub_kind = sub;
        part.hp = 3;
    }
    // Candidates: (0, 2), (2, 1), (2, 2), (3, 1), (3, 2).
    RandomSource::script({1, 0, 3, 1});
    EXPECT_EQ(model->of_get_wind_to_positions(4),
              (Positions{GridPos(2, 1), GridPos(0, 2), GridPos(2, 2), GridPos(3, 2)}));
    RandomSource::seed(4);
    // Asking for nine gives the five candidates there are, with no repeats to fill up the number.
    EXPECT_EQ(model->of_get_wind_to_positions(9).size(), 5u);
    EXPECT_TRUE(model->of_get_wind_to_positions(0).empty());
}

TEST_F(PlacementsTest, StoneSquareArmsTheFirstGroupAtItsLastHitPoint) {
    auto model = testsupport::make_board({". . . .", ". . . .", ". . . .", ". . . ."});
    auto group = [&](int row, int col, int first, std::vector<int> hp) {
        // The parts run from the lower left square up, right and down again, and their sub kinds
        // count up from first in that order.
        const GridPos parts[] = {{row, col}, {row + 1, col}, {row + 1, col + 1}, {row, col + 1}};
        for (int i = 0; i < 4; ++i) {
            Cell& s = cell_at(*model, parts[i].row, parts[i].col);
            s.kind = Cell::KIND_BLOCKER;
            s.sub_kind = first + i;
            s.hp = hp[static_cast<std::size_t>(i)];
        }
    };
    auto armed = [&](int row, int col) {
        return cell_at(*model, row, col).final_hit_armed +
               cell_at(*model, row + 1, col).final_hit_armed +
               cell_at(*model, row + 1, col + 1).final_hit_armed +
               cell_at(*model, row, col + 1).final_hit_armed;
    };
    // One part still has 2 hit points, which holds back the whole group although it comes first on
    // the board.
    group(0, 0, 10, {1, 1, 2, 1});
    group(0, 2, 20, {1, 1, 1, 1});
    group(2, 1, 10, {1, 1, 1, 1});
    EXPECT_TRUE(model->of_find_stone_square());
    EXPECT_EQ(armed(0, 0), 0);
    EXPECT_EQ(armed(0, 2), 4); // first in row-major order
    // This group is ready as well, but a call arms a single group and stops.
    EXPECT_EQ(armed(2, 1), 0);

    auto none = testsupport::make_board({". . . .", ". . . .", ". . . .", ". . . ."});
    EXPECT_FALSE(none->of_find_stone_square());
}

TEST_F(PlacementsTest, MushroomGroupWaitsForEveryMushroomAtOneHitPoint) {
    auto model = testsupport::make_board({"1 1 1", "1 1 1", "1 1 1", "1 1 1"});
    EXPECT_FALSE(model->do_clear_mushroom_group()); // no mushroom
    for (const GridPos& p : {GridPos(0, 0), GridPos(2, 1), GridPos(3, 2)}) {
        Cell& s = cell_at(*model, p.row, p.col);
        s.kind = Cell::KIND_BLOCKER;
        s.sub_kind = Cell::BLOCKER_MUSHROOM;
        s.hp = 1;
    }
    cell_at(*model, 2, 1).hp = 2;
    // One mushroom at 2 hit points holds back all three. The next two checks make sure that the
    // failed call has neither armed a square nor recorded a hit on the way.
    EXPECT_FALSE(model->do_clear_mushroom_group());
    EXPECT_EQ(cell_at(*model, 0, 0).final_hit_armed, 0);
    EXPECT_TRUE(model->clear_records[0][0].hits.empty());

    cell_at(*model, 2, 1).hp = 1;
    EXPECT_TRUE(model->do_clear_mushroom_group());
    for (const GridPos& p : {GridPos(0, 0), GridPos(2, 1), GridPos(3, 2)}) {
        EXPECT_EQ(cell_at(*model, p.row, p.col).final_hit_armed, 1);
        EXPECT_EQ(model->clear_records[p.row][p.col].hits,
                  (std::vector<std::int32_t>{HIT_MUSHROOM_GROUP}));
    }
    // Arming and recording a hit is what makes the three squares count as cells to clear.
    EXPECT_EQ(model->of_count_cells_to_clear(), 3);
}

TEST_F(PlacementsTest, PerMoveCountersOfSpawnersAndLotuses) {
    auto model = testsupport::make_board({". . .", ". . .", ". . .", ". . ."});
    // The spawners differ in one respect each: this one follows a sequence and is in play, the
    // next has no sequence, the third is out of play. Only the first may count its steps.
    Cell& sequence = cell_at(*model, 3, 0);
    sequence.is_new = 1;
    sequence.new_sequence = 1;
    Cell& random = cell_at(*model, 3, 1);
    random.is_new = 1;
    Cell& off = cell_at(*model, 3, 2);
    off.is_new = 1;
    off.new_sequence = 1;
    off.map = 0;
    Cell& lotus = cell_at(*model, 0, 0);
    lotus.kind = Cell::KIND_BLOCKER;
    lotus.sub_kind = Cell::BLOCKER_LOTUS;
    lotus.hp = 2;
    // This lotus is given no hit points, which alone sets it apart from the one above; a new round
    // must leave it unarmed.
    Cell& spent = cell_at(*model, 0, 1);
    spent.kind = Cell::KIND_BLOCKER;
    spent.sub_kind = Cell::BLOCKER_LOTUS;

    model->do_add_spawn_step();
    model->do_add_spawn_step();
    model->do_lotus_new_round();
    EXPECT_EQ(sequence.new_counter, 2);
    EXPECT_EQ(random.new_counter, 0);
    EXPECT_EQ(off.new_counter, 0);
    EXPECT_EQ(lotus.lotus_hit, 1);
    EXPECT_EQ(spent.lotus_hit, 0);
}

TEST_F(PlacementsTest, RoadPathShiftsWhenEverySquareCanMove) {
    auto model = testsupport::make_board({"1 1 1", "1 1 1", "1 . 1", "1 1 1"});
    cell_at(*model, 0, 2).lock = 1;
    EXPECT_TRUE(model->can_move_path({GridPos(0, 0), GridPos(0, 1)}));
    // One square has nowhere to pass its piece on to, so a path needs at least two.
    EXPECT_FALSE(model->can_move_path({GridPos(0, 0)}));
    EXPECT_FALSE(model->can_move_path({}));
    EXPECT_FALSE(model->can_move_path({GridPos(0, 1), GridPos(0, 2)})); // locked
    EXPECT_FALSE(model->can_move_path({GridPos(2, 0), GridPos(1, 1)})); // empty
    EXPECT_FALSE(model->can_move_path({GridPos(3, 2), GridPos(4, 2)})); // off the board
}

// A bug is a single-layer ghost.
void bug(Cell& s) {
    s.kind = Cell::KIND_STONE;
    s.stone_type = Cell::STONE_GHOST;
    s.stone_layers = 1;
}

TEST_F(PlacementsTest, BugsAtTheExitTopRowFirst) {
    // Columns: 0 bug in the top row; 1 bug under squares out of play; 2 bug under a movable
    // piece at the top of the column; 3 bug under a locked piece there; 4 bug with a square
    // in play two rows up.
    auto model = testsupport::make_board({". # # 1 1", ". # 1 1 1", ". . . . .", ". . . . ."});
    // The exit is measured from top_row, which the test sets to the highest row of the board.
    model->top_row = 3;
    bug(cell_at(*model, 3, 0));
    bug(cell_at(*model, 1, 1));
    bug(cell_at(*model, 1, 2));
    bug(cell_at(*model, 2, 3));
    // The lock is what puts the bug of column 3 at the exit. In column 2 the piece above can move,
    // so the bug there still has a climb ahead and is not listed.
    cell_at(*model, 3, 3).lock = 1;
    bug(cell_at(*model, 1, 4));
    Cell& two_layers = cell_at(*model, 0, 0);
    bug(two_layers);
    two_layers.stone_layers = 2;
    // Rows are searched from the top down, so (3, 0) comes before (2, 3) and (1, 1), the reverse
    // of the row order of the other lists.
    EXPECT_EQ(model->of_get_bugs_at_exit(),
              (Positions{GridPos(3, 0), GridPos(2, 3), GridPos(1, 1)}));
}

TEST_F(PlacementsTest, BugsAtTheExitUnderATopSquareOfAnotherMap) {
    auto model = testsupport::make_board({". . .", ". . .", ". . .", ". . ."});
    model->top_row = 3;
    bug(cell_at(*model, 2, 0));
    cell_at(*model, 3, 0).map = 2; // cannot move: not in play
    bug(cell_at(*model, 2, 1));
    cell_at(*model, 3, 1).map = 2;
    cell_at(*model, 3, 1).kind = 1; // normalisation would empty it; left here it still cannot move
    EXPECT_EQ(model->of_get_bugs_at_exit(), (Positions{GridPos(2, 0), GridPos(2, 1)}));
    model->top_row = 1;
    // With the top at row 1, both bugs in row 2 lie above it and are not reported.
    EXPECT_TRUE(model->of_get_bugs_at_exit().empty());
}

TEST_F(PlacementsTest, BugClimbsOneOrTwoRows) {
    auto model = testsupport::make_board({". . . 1", "1 . 1 .", ". . . 1", ". . . ."});
    for (int col = 0; col < 4; ++col)
        bug(cell_at(*model, 1, col));
    cell_at(*model, 0, 0).kind = 2; // not a bug
    // The target is a square holding a movable piece: the one directly above if it has one, else
    // the one two rows up. In column 3 square (2, 3) is empty, so the bug goes from row 1 to row
    // 3.
    EXPECT_EQ(model->of_get_bug_up_to(1, 0), GridPos(2, 0));
    EXPECT_EQ(model->of_get_bug_up_to(1, 1), GridPos()); // nothing to climb over
    EXPECT_EQ(model->of_get_bug_up_to(1, 2), GridPos(2, 2));
    EXPECT_EQ(model->of_get_bug_up_to(1, 3), GridPos(3, 3)); // two rows up
    EXPECT_EQ(model->of_get_bug_up_to(0, 0), GridPos());
    EXPECT_EQ(model->of_get_bug_up_to(-1, 0), GridPos());
    // A bug already in the highest row has no square above it; the lookup must stop at the edge of
    // the board.
    bug(cell_at(*model, 3, 0));
    EXPECT_EQ(model->of_get_bug_up_to(3, 0), GridPos());
}

TEST_F(PlacementsTest, ChocolateGrowsOverAPieceWithoutASpecialFirst) {
    auto model = testsupport::make_board({"1 1 1 1", "1 1 1 1", "1 1 1 1", "1 1 1 1"});
    Cell& chocolate = cell_at(*model, 1, 1);
    chocolate.kind = Cell::KIND_CHOCOLATE;
    chocolate.chocolate_layers = 1;
    cell_at(*model, 1, 2).tool = Cell::SPECIAL_BOMB;
    cell_at(*model, 2, 1).lock = 1;
    cell_at(*model, 0, 1).moveoil = 1;
    // Around (1, 1): (1, 2) special, (1, 0) plain, (2, 1) locked, (0, 1) moving oil.
    RandomSource::script({5});
    EXPECT_EQ(model->of_get_chocolate_position(false), GridPos(1, 0));
    cell_at(*model, 1, 0).tool = Cell::SPECIAL_ROW;
    // With no plain piece left, the specials form the list (1, 2), (1, 0), and index 1 is the
    // second.
    RandomSource::script({1});
    EXPECT_EQ(model->of_get_chocolate_position(false), GridPos(1, 0)); // specials, kept order
    cell_at(*model, 1, 0).kind = Cell::KIND_BLOCKER;
    // This square turns into chocolate without being given layers, so it does not spread either;
    // otherwise its plain neighbour (1, 3) would be an answer.
    cell_at(*model, 1, 2).kind = Cell::KIND_CHOCOLATE;
    EXPECT_EQ(model->of_get_chocolate_position(false), GridPos());
}

TEST_F(PlacementsTest, ChocolateSourcesCountOnlyWhenAsked) {
    auto model = testsupport::make_board({"1 1 1 1", "1 1 1 1", "1 # 1 1", "1 1 1 1"});
    // Map value 5 marks a chocolate source: a square that grows chocolate into its neighbours but
    // holds none itself.
    cell_at(*model, 1, 1).map = 5;
    // Around the source: (1, 2), (1, 0), (2, 1), (0, 1); also (1, 2) twice from a chocolate.
    Cell& chocolate = cell_at(*model, 1, 3);
    chocolate.kind = Cell::KIND_CHOCOLATE;
    chocolate.chocolate_layers = 2;
    RandomSource::script({2});
    EXPECT_EQ(model->of_get_chocolate_position(false), GridPos(0, 3)); // (1, 2), (2, 3), (0, 3)
    // The list is not stripped of repeats: (1, 2) stands in it twice among seven entries, so it is
    // twice as likely as the others. Removing repeats would shift the indexes behind it and change
    // which square a draw picks.
    RandomSource::script({3});
    // (1, 2) from the source, (1, 0), (2, 1), (0, 1), then the chocolate's (1, 2), (2, 3),
    // (0, 3): the fourth is (0, 1).
    EXPECT_EQ(model->of_get_chocolate_position(true), GridPos(0, 1));
}

TEST_F(PlacementsTest, ShuffleListIsAPermutationOfTheMovablePieces) {
    auto model = testsupport::make_board({"0 1 2 3", "1 # 2 3", "2 . 1 1", "0 0 0 0"});
    cell_at(*model, 0, 0).lock = 1;
    cell_at(*model, 0, 1).tool = Cell::SPECIAL_TIMER_BOMB; // payload above 9
    cell_at(*model, 0, 2).moveoil = 1;
    cell_at(*model, 0, 3).tool = Cell::SPECIAL_ADD_MOVES;
    cell_at(*model, 3, 0).kind = Cell::KIND_SPECIAL;
    cell_at(*model, 3, 0).tool = Cell::SPECIAL_SAME;
    cell_at(*model, 3, 1).kind = Cell::KIND_STONE; // kind above 8
    cell_at(*model, 3, 1).stone_layers = 1;
    // Ten squares remain in row-major order. The two specials at (0, 3) and (3, 0) may be
    // shuffled, while the lock, the moving oil, the timer bomb, the stone, the empty square and
    // the one out of play keep theirs out.
    const Positions movable{GridPos(0, 3), GridPos(1, 0), GridPos(1, 2), GridPos(1, 3),
                            GridPos(2, 0), GridPos(2, 2), GridPos(2, 3), GridPos(3, 0),
                            GridPos(3, 2), GridPos(3, 3)};
    // One draw per piece, each an index into what is left: 9 takes (3, 3), then 0 takes (0, 3), 0
    // takes (1, 0) and 3 takes (2, 2). The last piece has no rival and still uses a draw.
    RandomSource::script({9, 0, 0, 3, 1, 1, 2, 0, 1, 0});
    EXPECT_EQ(
        model->of_get_shuffle_cells(),
        (Positions{GridPos(3, 3), GridPos(0, 3), GridPos(1, 0), GridPos(2, 2), GridPos(1, 3),
                   GridPos(2, 0), GridPos(3, 0), GridPos(1, 2), GridPos(3, 2), GridPos(2, 3)}));
    RandomSource::seed(7);
    EXPECT_EQ(row_major(model->of_get_shuffle_cells()), movable);
}

TEST_F(PlacementsTest, ShuffleListOfOneMovablePiece) {
    auto model = testsupport::make_board({". . .", ". . .", ". 4 .", ". . ."});
    // A single piece also costs a draw, and 6 modulo 1 is index 0.
    RandomSource::script({6});
    EXPECT_EQ(model->of_get_shuffle_cells(), (Positions{GridPos(1, 1)}));
}

struct PickerCase {
    const char* name;
    std::function<Positions(LevelModel&, int)> pick;
    std::function<void(LevelModel&)> setup;
    // Listed in row-major order, the order in which the picker must gather them; the scripted
    // draws below are indexes into this list.
    Positions candidates;
};

TEST_F(PlacementsTest, SpecialSquarePickersDrawWithoutRepeats) {
    // The help screen marks (0, 0) and (1, 1), two squares that would otherwise be candidates, so
    // its effect shows as exactly these two going.
    auto help = [](LevelModel& m) {
        m.help_active = 1;
        m.help_screen = PF::create_matrix(4, 3, 0);
        m.help_screen[0][0] = 1;
        m.help_screen[1][1] = 1;
    };
    const PickerCase cases[] = {
        {"success bonus",
         [](LevelModel& m, int n) { return m.of_get_finish_succ_tool_create(n); },
         [](LevelModel&) {},
         {GridPos(0, 0), GridPos(0, 2), GridPos(1, 0), GridPos(1, 1), GridPos(2, 1)}},
        {"success bonus with help",
         [](LevelModel& m, int n) { return m.of_get_finish_succ_tool_create(n); },
         help,
         {GridPos(0, 2), GridPos(1, 0), GridPos(2, 1)}},
        {"level start",
         [](LevelModel& m, int n) { return m.of_get_start_game_tool_create(n); },
         [](LevelModel&) {},
         {GridPos(0, 0), GridPos(0, 2), GridPos(1, 0), GridPos(1, 1), GridPos(2, 1), GridPos(3, 0),
          GridPos(3, 1)}},
        {"level start with help",
         [](LevelModel& m, int n) { return m.of_get_start_game_tool_create(n); },
         help,
         {GridPos(0, 2), GridPos(1, 0), GridPos(2, 1), GridPos(3, 0), GridPos(3, 1)}},
        {"level start teaching a booster",
         [](LevelModel& m, int n) { return m.of_get_start_game_tool_create(n); },
         [&](LevelModel& m) {
             help(m);
             // While a booster is being taught, the help screen no longer holds squares back: the
             // candidates are the same as without help.
             m.helping_magic_gaming = "hammer";
         },
         {GridPos(0, 0), GridPos(0, 2), GridPos(1, 0), GridPos(1, 1), GridPos(2, 1), GridPos(3, 0),
          GridPos(3, 1)}},
    };
    for (const PickerCase& c : cases) {
        // Row 3: two empty squares and one out of play; row 2: a special, a plain piece, a
        // windy square; row 1 plain; row 0: plain, locked, plain.
        auto model = testsupport::make_board({". . #", "2 1 3", "2 1 0", "3 1 2"});
        cell_at(*model, 2, 0).tool = Cell::SPECIAL_FISH;
        cell_at(*model, 2, 2).wind = 2;
        // Oil keeps (1, 2) out of each candidate list, as the lock does for (0, 1).
        cell_at(*model, 1, 2).oil = 1;
        cell_at(*model, 0, 1).lock = 1;
        c.setup(*model);
        const int n = static_cast<int>(c.candidates.size());
        // Always the last candidate: the result is the list backwards.
        std::vector<int> last;
        // For five candidates the script is 4, 3, 2, 1, 0. Each index is in range only if the
        // square picked before has really been removed.
        for (int left = n; left > 0; --left)
            last.push_back(left - 1);
        RandomSource::script(last);
        Positions backwards(c.candidates.rbegin(), c.candidates.rend());
        // Three more than there are: the picker has to stop when the candidates run out.
        EXPECT_EQ(c.pick(*model, n + 3), backwards) << c.name;
        RandomSource::script({0, kSentinel});
        // The model is the same one as before, so the first candidate, already returned once, must
        // be available again. These pickers leave no mark on the board.
        EXPECT_EQ(c.pick(*model, 1), (Positions{c.candidates.front()})) << c.name;
        expect_sentinel_left();
        EXPECT_TRUE(c.pick(*model, 0).empty()) << c.name;
    }
}

TEST_F(PlacementsTest, PickerMaskKeepsLaterCallsAway) {
    auto model = testsupport::make_board({". . .", "0 1 2", "1 2 0", "2 0 1"});
    cell_at(*model, 1, 1).tool = Cell::SPECIAL_ROW;
    Matrix<int> mask = PF::create_matrix(4, 3, 0);
    mask[0][0] = 1;
    // Not colour 2, no special, not masked: (0, 1), (0, 2), (1, 0), (1, 2), (2, 0), (2, 1)
    // and the three empty squares of row 3.
    RandomSource::script({1, 3, 0});
    EXPECT_EQ(model->of_get_pos_create_symbol_or_tool(3, 2, mask),
              (Positions{GridPos(0, 2), GridPos(2, 0), GridPos(0, 1)}));
    // The picker writes its choices into the caller's mask. That is how the next call, given the
    // same mask, finds only the other six squares, and the one after it none.
    EXPECT_EQ(mask[0][2] + mask[2][0] + mask[0][1], 3);
    RandomSource::seed(2);
    EXPECT_EQ(row_major(model->of_get_pos_create_symbol_or_tool(10, 2, mask)),
              (Positions{GridPos(1, 0), GridPos(1, 2), GridPos(2, 1), GridPos(3, 0), GridPos(3, 1),
                         GridPos(3, 2)}));
    EXPECT_TRUE(model->of_get_pos_create_symbol_or_tool(10, 2, mask).empty());
}

TEST_F(PlacementsTest, PickerMaskSmallerThanTheBoardIsWidened) {
    auto model = testsupport::make_board({". . .", ". . .", ". . .", ". . ."});
    // A mask of one marked square against a board of 4 x 3: the squares it does not cover count as
    // free, which leaves 12 - 1 = 11.
    Matrix<int> mask{{1}};
    RandomSource::seed(3);
    // Colour -1 excludes nothing here, not even empty squares, though their kind is -1 too.
    EXPECT_EQ(model->of_get_pos_create_symbol_or_tool(20, -1, mask).size(), 11u);
    ASSERT_EQ(mask.size(), 4u);
    for (const auto& line : mask)
        EXPECT_EQ(line, (std::vector<int>{1, 1, 1}));
}

struct FromPointCase {
    const char* name;
    std::function<void(LevelModel&, Matrix<int>&)> setup;
    bool diagonal;
    GridPos expected;
    // Checked beside the result because two scans can give the same answer and still differ in
    // where they stopped.
    int steps; // rows the column scan visits
};

TEST_F(PlacementsTest, RefillSourceOfThePathFall) {
    const FromPointCase cases[] = {
        {"piece above", [](LevelModel&, Matrix<int>&) {}, false, GridPos(1, 1), 1},
        {"portal exit first",
         [](LevelModel& m, Matrix<int>&) {
             // The entry at (9, 9) is off the board and is skipped; the next one, (3, 2), wins
             // over the piece at (1, 1). The step count is still 1, so the column is scanned as
             // well.
             cell_at(m, 0, 1).from = {GridPos(9, 9), GridPos(3, 2)};
         },
         false, GridPos(3, 2), 1},
        {"portal exit that cannot fall",
         [](LevelModel& m, Matrix<int>&) {
             cell_at(m, 0, 1).from = {GridPos(3, 2)};
             cell_at(m, 3, 2).lock = 1;
         },
         false, GridPos(1, 1), 1},
        {"empty squares are passed over",
         [](LevelModel& m, Matrix<int>&) {
             cell_at(m, 1, 1).kind = -1;
             cell_at(m, 2, 1).kind = -1;
         },
         false, GridPos(3, 1), 3},
        {"a fixed square ends the scan",
         [&](LevelModel& m, Matrix<int>&) {
             // The scan visits the empty (1, 1) and stops at the stone in row 2. The piece at (3,
             // 1) stays out of reach, since nothing falls through a fixed square.
             testsupport::set_blocker(cell_at(m, 2, 1), Cell::BLOCKER_STONE, 1);
             cell_at(m, 1, 1).kind = -1;
         },
         false, GridPos(), 2},
        {"an empty spawner that will refill ends the scan",
         [](LevelModel& m, Matrix<int>& spawn) {
             cell_at(m, 1, 1).kind = -1;
             cell_at(m, 1, 1).is_new = 1;
             // The spawn matrix marks spawners about to refill. Such a square will supply the
             // piece itself, so the scan must not fetch one from above it; without the mark it is
             // an ordinary empty square.
             spawn[1][1] = 1;
         },
         false, GridPos(), 1},
        {"an empty spawner that will not refill is passed over",
         [](LevelModel& m, Matrix<int>&) {
             cell_at(m, 1, 1).kind = -1;
             cell_at(m, 1, 1).is_new = 1;
         },
         false, GridPos(2, 1), 2},
        {"diagonal: left of the fixed square",
         [&](LevelModel& m, Matrix<int>&) {
             // The scan ends at the stone in row 1, and the diagonal search looks beside that row,
             // left before right.
             testsupport::set_blocker(cell_at(m, 1, 1), Cell::BLOCKER_STONE, 1);
         },
         true, GridPos(1, 0), 1},
        {"diagonal: right when the left cannot move",
         [&](LevelModel& m, Matrix<int>&) {
             testsupport::set_blocker(cell_at(m, 1, 1), Cell::BLOCKER_STONE, 1);
             cell_at(m, 1, 0).lock = 1;
         },
         true, GridPos(1, 2), 1},
        {"diagonal: a wall keeps the left piece out",
         [&](LevelModel& m, Matrix<int>&) {
             testsupport::set_blocker(cell_at(m, 1, 1), Cell::BLOCKER_STONE, 1);
             cell_at(m, 1, 0).bar_down = 1;
             cell_at(m, 1, 0).bar_right = 1;
         },
         true, GridPos(1, 2), 1},
        {"diagonal: the piece straight above is not taken", [](LevelModel&, Matrix<int>&) {}, true,
         GridPos(1, 0), 1},
        {"diagonal: rows from the end of the scan down",
         [](LevelModel& m, Matrix<int>&) {
             // The scan climbs to row 3, and the diagonal search starts there and works downwards.
             // (3, 0) is empty, so (3, 2) is taken, although (1, 0) is nearer.
             for (int row = 1; row < 4; ++row)
                 cell_at(m, row, 1).kind = -1;
             cell_at(m, 3, 0).kind = -1;
         },
         true, GridPos(3, 2), 3},
    };
    for (const FromPointCase& c : cases) {
        // A new board for each case also gives a step counter that has counted nothing yet.
        auto model = testsupport::make_board({"1 1 1", "1 1 1", "1 1 1", "1 . 1"});
        Matrix<int> spawn = PF::create_matrix(4, 3, 0);
        c.setup(*model, spawn);
        EXPECT_EQ(model->of_get_from_point(0, 1, spawn, c.diagonal, false), c.expected) << c.name;
        EXPECT_EQ(model->from_point_steps, c.steps) << c.name;
    }
}

TEST_F(PlacementsTest, RefillSourceScanEndsAtTheTopRowUnderAFixedPortalEntry) {
    // Column 1 is empty up to the top row (3); row 4 lies out of play.
    auto model = testsupport::make_board({"# # #", "1 . 1", "1 . 1", "1 . 1", "1 . 1"});
    model->top_row = 3;
    // The top square of the column is fed by a portal whose entry is (3, 0). Whether that entry
    // can move decides if the scan goes beyond the top row.
    cell_at(*model, 3, 1).from = {GridPos(3, 0)};
    const Matrix<int> spawn = PF::create_matrix(5, 3, 0);
    EXPECT_EQ(model->of_get_from_point(0, 1, spawn, false, false), GridPos());
    EXPECT_EQ(model->from_point_steps, 4) << "a movable entry: the scan runs on to row 4";

    cell_at(*model, 3, 0).kind = Cell::KIND_BLOCKER;
    cell_at(*model, 3, 0).hp = 1;
    // Set back by hand so that the next expectation covers one call and not the sum of two.
    model->from_point_steps = 0;
    EXPECT_EQ(model->of_get_from_point(0, 1, spawn, false, false), GridPos());
    EXPECT_EQ(model->from_point_steps, 3) << "a fixed entry ends it at the top row";
    model->from_point_steps = 0;
    // The scan ended at row 3, so the diagonal search begins there: (3, 0) on the left is now
    // fixed, which leaves (3, 2).
    EXPECT_EQ(model->of_get_from_point(0, 1, spawn, true, false), GridPos(3, 2));
    EXPECT_EQ(model->from_point_steps, 3);
}

TEST_F(PlacementsTest, RefillSourceOffTheBoardOrWithAShortSpawnMatrix) {
    auto model = testsupport::make_board({"1 1 1", "1 1 1", "1 1 1", "1 . 1"});
    // Row 4 is one past this board and column -1 is before it; both give GridPos() even with no
    // spawn matrix at all.
    EXPECT_EQ(model->of_get_from_point(4, 0, {}, false, false), GridPos());
    EXPECT_EQ(model->of_get_from_point(0, -1, {}, true, true), GridPos());
    cell_at(*model, 1, 1).kind = -1;
    cell_at(*model, 1, 1).is_new = 1;
    // The spawner at (1, 1) has no entry in the empty matrix. That reads as no refill coming, so
    // the scan passes it and finds (2, 1).
    EXPECT_EQ(model->of_get_from_point(0, 1, {}, false, false), GridPos(2, 1));
}

} // namespace
