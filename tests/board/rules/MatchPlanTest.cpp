/*
 * Checks the plan that do_clear makes for one played move: which squares are hit and with which
 * kinds, what changes on the swapped cells, and which tools are queued. Each table row gives a
 * board as text, the two squares and the swap class; the test builds the model, runs the row's
 * setup, scripts the draws, calls do_clear and compares hits and queue as text. PlanStartTest
 * covers the reset before a plan, refused moves, the spread of footcloth and the damage to
 * neighbours.
 */
#include "board/rules/HitKind.h"
#include "board/rules/MatchRules.h"
#include "core/RandomSource.h"
#include "level/LevelTargets.h"
#include "support/BoardFixture.h"

#include <functional>
#include <sstream>

namespace {

using testsupport::cell_at;
using testsupport::make_board;
using testsupport::record_at;

using Lines = std::vector<std::string>;
using Cell = BoardCell;

// The hits of every record, top row first: "." for none, else the hit kinds joined by "+".
Lines hit_text(const LevelModel& model) {
    Lines lines;
    for (int row = model.row_count - 1; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < model.column_count; ++col) {
            std::string square;
            // Kinds keep the order of the record's list, so 1+3 means that hit 1 was stored before
            // hit 3.
            for (int hit : model.clear_records[row][col].hits)
                square += (square.empty() ? "" : "+") + std::to_string(hit);
            line += (col ? " " : "") + (square.empty() ? "." : square);
        }
        lines.push_back(line);
    }
    return lines;
}

std::string positions(const std::vector<GridPos>& list) {
    std::string text;
    for (const GridPos& p : list)
        text += (text.empty() ? "" : " ") + std::to_string(p.row) + "," + std::to_string(p.col);
    return "[" + text + "]";
}

// A queued tool as "kind@row,col c<colour>" and what else it carries.
std::string describe(const ToolAction& tool) {
    std::ostringstream out;
    out << tool.kind << "@" << tool.pos1.row << "," << tool.pos1.col << " c" << tool.color;
    // Parts still at -1, 0 or empty are left out, so an expected text without them also asserts
    // that they are unset: 4@2,2 c0 means no second colour, phase, target colour, targets or aims.
    if (tool.color2 != -1) out << " c2=" << tool.color2;
    if (tool.phase != 0) out << " phase" << tool.phase;
    if (tool.target_color != -1) out << " tc" << tool.target_color;
    if (!tool.targets.empty()) out << " targets" << positions(tool.targets);
    if (!tool.fish_aims.empty()) out << " aims" << positions(tool.fish_aims);
    return out.str();
}

std::vector<std::string> queued(const LevelModel& model) {
    std::vector<std::string> tools;
    for (const ToolAction& tool : model.tool_actions)
        tools.push_back(describe(tool));
    return tools;
}

// One played move on a board of its own.
struct PlanCase {
    const char* name;
    Lines board;
    GridPos pos1, pos2;
    SwapClass swap_class;
    int cleared;                    // the plan's result
    Lines hits;                     // hit kinds per square afterwards
    std::vector<std::string> tools; // the queued tools
    std::function<void(LevelModel&)> check = nullptr;
    std::vector<int> draws = {};                      // scripted draws, all used
    std::function<void(LevelModel&)> setup = nullptr; // before the plan
};

const Lines kNoHits5 = {". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."};

// The direction leads from the wheel to the other swapped square: 1 right, 2 down, 3 left, 4 up,
// and -1 on a plain piece. The mode follows the partner: 0 piece, 1 line, 2 colour bomb, 3 wheel,
// 4 bomb, 5 fish.
void expect_wheel(LevelModel& m, int row, int col, int mode, int dir) {
    EXPECT_EQ(cell_at(m, row, col).wheel_mode, mode);
    EXPECT_EQ(cell_at(m, row, col).wheel_dir, dir);
}

// On the 5 x 5 boards the digits shift by one from row to row, so a colour does not repeat within
// a row or column and no match arises by chance. The exception is the ordinary swap, whose row 0
// starts with 0 0 0 on purpose.
const PlanCase kPlanCases[] = {
    {"TapOnASpecial",
     {"0 1 2 3 4", "1 2 3 4 0", "2 3 4r 0 1", "3 4 0 1 2", "4 0 1 2 3"},
     {2, 2},
     {2, 2},
     SWAP_ORDINARY,
     1,
     {". . . . .", ". . . . .", ". . 1 . .", ". . . . .", ". . . . ."},
     {}},
    {"OrdinarySwapScansAndHitsTheUnmatchedTapSpecial",
     {"0 1 2 3 4", "1 2 3 4 0", "2 3 4 0 1", "3 4 2r 1 2", "0 0 0 2 3"},
     {0, 2},
     {1, 2},
     SWAP_ORDINARY,
     4,
     {". . . . .", ". . . . .", ". . . . .", ". . 1 . .", "1 1 1 . ."},
     {},
     [](LevelModel& m) {
         // The three zeros in row 0 match, and the 2r at (1, 2), which matches nothing, is hit as
         // well: 3 + 1 = 4 cleared.
         EXPECT_EQ(record_at(m, 1, 2).footcloth, 1); // from the other square
         EXPECT_EQ(cell_at(m, 1, 2).footcloth, 0);   // no spreading for an ordinary move
         EXPECT_EQ(m.match_rules->swap_cells, (std::vector<GridPos>{{0, 2}, {1, 2}}));
     },
     {},
     [](LevelModel& m) { cell_at(m, 0, 2).footcloth = 1; }},
    {"LineAndLineCrossAtTheSecondSquare",
     {"0 1 2 3 4", "1 2 3 4 0", "2 3r 4c 0 1", "3 4 0 1 2", "4 0 1 2 3"},
     {2, 1},
     {2, 2},
     SWAP_LINE_LINE,
     9,
     {". . 3 . .", ". . 3 . .", "3 1+3 1 3 3", ". . 3 . .", ". . 3 . ."},
     {"3@2,2 c4"},
     [](LevelModel& m) {
         // Both swapped squares have hit 1; the cross adds hit 3 along row 2 and column 2 but not
         // at its centre, so (2, 1) shows 1+3 and (2, 2) only 1. Five squares of the row and four
         // more of the column make 9.
         EXPECT_EQ(cell_at(m, 2, 1).force_remove, 1);
         EXPECT_EQ(cell_at(m, 2, 2).force_remove, 1);
     }},
    {"BombAndBombBecomeDoubleBombs",
     {"0 1 2 3 4", "1 2 3 4 0", "2 3b 4b 0 1", "3 4 0 1 2", "4 0 1 2 3"},
     {2, 1},
     {2, 2},
     SWAP_BOMB_BOMB,
     2,
     {". . . . .", ". . . . .", ". 1 1 . .", ". . . . .", ". . . . ."},
     {},
     [](LevelModel& m) {
         // Both bombs stay on their squares as BOMB_DOUBLE. No tool is queued and the second bomb
         // is not force-removed; the plan only adds hit 1 to each.
         EXPECT_EQ(cell_at(m, 2, 1).bomb_state, Cell::BOMB_DOUBLE);
         EXPECT_EQ(cell_at(m, 2, 2).bomb_state, Cell::BOMB_DOUBLE);
         EXPECT_EQ(cell_at(m, 2, 2).force_remove, 0);
     }},
    {"LineAndBombInARowClippedAtTheEdge",
     {"0 1 2 3 4", "1 2 3 4 0", "2 3 4 0 1", "3 4 0 1 2", "4r 0b 1 2 3"},
     {0, 0},
     {0, 1},
     SWAP_LINE_BOMB,
     6,
     {". . . . .", ". . . . .", ". . . . .", "4 4 4 . .", "4 4 4 . ."},
     {"7@0,1 c4 phase1"},
     [](LevelModel& m) {
         // The area is 3 x 3 around the second square (0, 1). Row -1 is cut off, which leaves 2
         // rows of 3, so 6 squares. Both swapped squares also lose their own tool and are marked
         // for removal.
         for (const GridPos& p : {GridPos(0, 0), GridPos(0, 1)}) {
             EXPECT_EQ(cell_at(m, p.row, p.col).tool, 0);
             EXPECT_EQ(cell_at(m, p.row, p.col).force_remove, 1);
         }
     }},
    {"BombAndLineInAColumn",
     {"0 1 2 3 4b", "1 2 3 4 0c", "2 3 4 0 1", "3 4 0 1 2", "4 0 1 2 3"},
     {4, 4},
     {3, 4},
     SWAP_LINE_BOMB,
     6,
     {". . . 4 4", ". . . 4 4", ". . . 4 4", ". . . . .", ". . . . ."},
     {"8@3,4 c0 phase1"}},
    {"ColorBombSecondWithAPiece",
     {"0 1 2 3 4", "1 2 3 4 0", "2 3 S 0 1", "3 4 0 1 2", "4 0 1 2 3"},
     {2, 1},
     {2, 2},
     SWAP_SAME_PIECE,
     1,
     {". . . . .", ". . . . .", ". . 1 . .", ". . . . .", ". . . . ."},
     {"9@2,2 c3 tc3 targets[0,4 1,0 2,1 3,2 4,3]"},
     [](LevelModel& m) { EXPECT_EQ(cell_at(m, 2, 2).force_remove, 1); }},
    {"ColorBombFirstWithAPiece",
     {"0 1 2 3 4", "1 2 3 4 0", "2 S 4 0 1", "3 4 0 1 2", "4 0 1 2 3"},
     {2, 1},
     {2, 2},
     SWAP_SAME_PIECE,
     1,
     {". . . . .", ". . . . .", ". 1 . . .", ". . . . .", ". . . . ."},
     {"9@2,1 c4 tc4 targets[0,0 1,1 2,2 3,3 4,4]"}},
    {"ColorBombWithALine",
     {"0 1 2 3 4", "1 2 3 4 0", "2 3r S 0 1", "3 4 0 1 2", "4 0 1 2 3"},
     {2, 1},
     {2, 2},
     SWAP_SAME_LINE,
     1,
     {". . . . .", ". . . . .", ". . 1 . .", ". . . . .", ". . . . ."},
     {"10@2,2 c3 tc3 targets[0,4 1,0 2,1 3,2 4,3]"}},
    {"ColorBombWithABombThatMakesBombs",
     {"0 1 2 3 4", "1 2 3 4 0", "2 3b S 0 1", "3 4 0 1 2", "4 0 1 2 3"},
     {2, 1},
     {2, 2},
     SWAP_SAME_BOMB,
     1,
     {". . . . .", ". . . . .", ". . 1 . .", ". . . . .", ". . . . ."},
     {"11@2,2 c3 tc3 targets[0,4 1,0 2,1 3,2 4,3]"},
     [](LevelModel& m) { EXPECT_EQ(cell_at(m, 2, 1).tool, Cell::SPECIAL_BOMB); },
     {},
     [](LevelModel& m) { m.same_bomb_type = 2; }},
    {"ColorBombWithABombMakesASecondColorBomb",
     {"0 1 2 3 4", "1 2 3 4 0", "2 3b S 0 1", "3 4 0 1 2", "4 0 1 2 3"},
     {2, 1},
     {2, 2},
     SWAP_SAME_BOMB,
     1,
     {". . . . .", ". . . . .", ". . 1 . .", ". . . . .", ". . . . ."},
     {"11@2,2 c3 tc3 targets[0,4 1,0 3,2 4,3]"},
     [](LevelModel& m) {
         // With same_bomb_type 1 the bomb itself turns into a second colour bomb, triggered but
         // not active. It no longer has colour 3, so (2, 1) is missing from the targets; with type
         // 2, in the row above, it stays a bomb and is listed.
         const Cell& second = cell_at(m, 2, 1);
         EXPECT_EQ(second.kind, Cell::KIND_SPECIAL);
         EXPECT_EQ(second.tool, Cell::SPECIAL_SAME);
         EXPECT_EQ(second.triggered, 1);
         EXPECT_EQ(second.active, 0);
     },
     {},
     [](LevelModel& m) { m.same_bomb_type = 1; }},
    {"TwoColorBombsWipeTheBoard",
     {"0 1 2", "S S .", "G 2 0", "1 2 0"},
     {2, 0},
     {2, 1},
     SWAP_SAME_SAME,
     2,
     {". . .", "9 9 .", ". . .", ". . ."},
     {},
     [](LevelModel& m) {
         // The wipe is not queued with the other tools but written to same_same_action. pos1 and
         // pos3 are the move's second square, pos2 its first.
         const ToolAction& wipe = *m.same_same_action;
         EXPECT_EQ(wipe.kind, TOOL_WIPE);
         EXPECT_EQ(wipe.pos1, GridPos(2, 1));
         EXPECT_EQ(wipe.pos2, GridPos(2, 0));
         EXPECT_EQ(wipe.pos3, GridPos(2, 1));
         // Column by column, rows upward; goods, wind, empty and the swapped squares left out.
         EXPECT_EQ(positions(wipe.wipe_cells), "[0,0 3,0 0,1 1,1 3,1 1,2 3,2]");
         EXPECT_EQ(cell_at(m, 2, 0).force_remove, 1);
         EXPECT_EQ(cell_at(m, 2, 1).force_remove, 1);
     },
     {},
     [](LevelModel& m) {
         // (0, 2) must be left out because of its wind. The old entry (9, 9) must be gone, which
         // shows that the list is rebuilt and not added to.
         cell_at(m, 0, 2).wind = 1;
         m.same_same_action->wipe_cells = {GridPos(9, 9)};
     }},
    {"FishAndColorBomb",
     {"0 1 2 3 4", "1 2 3 4 0", "2 3f S 0 1", "3 4 0 1 2", "4 0 1 2 3"},
     {2, 1},
     {2, 2},
     SWAP_FISH_SAME,
     1,
     {". . . . .", ". . . . .", ". . 1 . .", ". . . . .", ". . . . ."},
     {"17@2,2 c3 tc3 targets[0,4 1,0 3,2 4,3]"}},
    {"FishCarriesALine",
     {"0 1 2 3 4", "1 2 3 4 0", "2 3c 4f 0 1", "3 4 0 1 2", "4 0 1 2 3"},
     {2, 1},
     {2, 2},
     SWAP_FISH_LINE,
     2,
     {". . . . .", ". . . . .", ". 1 1 . .", ". . . . .", ". . . . ."},
     {"15@2,2 c4 c2=4 aims[1,2]", "5@2,2 c4"},
     [](LevelModel& m) {
         // Draw 7 counts from zero along the rows, starting at (0, 0): 0 to 4 are row 0 and 5 is
         // (1, 0), so 7 is the aim (1, 2). Of the two queued tools the one with the aim comes
         // first.
         EXPECT_EQ(cell_at(m, 2, 1).force_remove, 1);
         EXPECT_EQ(cell_at(m, 2, 2).force_remove, 1);
     },
     {7}},
    {"FishCarriesABombToAGoalFirst",
     {"0 1 2 3 4", "1 2 3 4 0", "2 3f 4b 0 1", "3 4 0 1 2", "4 0 1 2 3"},
     {2, 1},
     {2, 2},
     SWAP_FISH_BOMB,
     2,
     {". . . . .", ". . . . .", ". 1 1 . .", ". . . . .", ". . . . ."},
     {"14@2,2 c3 c2=3 aims[3,1]", "5@2,2 c3"},
     nullptr,
     {3},
     [](LevelModel& m) {
         // The model gets only the address of the goals, so they are static to outlive this
         // function. With colour 2 as the goal the draw picks among its squares (0, 3), (1, 4),
         // (2, 0), (3, 1) and (4, 2); draw 3, counted from zero, gives the aim (3, 1).
         static LevelTargets goals("");
         goals.of_set(slot_after(TargetSlot::target_s0, 2), 9); // colour 2 goal
         m.targets = &goals;
     }},
    {"FishAndFish",
     {"0 1 2 3 4", "1 2 3 4 0", "2 3f 4f 0 1", "3 4 0 1 2", "4 0 1 2 3"},
     {2, 1},
     {2, 2},
     SWAP_FISH_FISH,
     2,
     {". . . . .", ". . . . .", ". 1 7 . .", ". . . . .", ". . . . ."},
     {"4@2,2 c0"},
     [](LevelModel& m) {
         EXPECT_EQ(cell_at(m, 2, 1).force_remove, 1);
         // The second fish is not force-removed: the centre hit removes it as any hit removes a
         // piece that is no bomb, so its own fish goes off too.
         Cell& second = cell_at(m, 2, 2);
         EXPECT_EQ(second.force_remove, 0);
         EXPECT_TRUE(second.do_clear(record_at(m, 2, 2)));
         EXPECT_EQ(second.kind, -1);
     }},
    {"WheelAndPieceAbove",
     {"0 1 2 3 4", "1 2 3 4 0", "2 3 W 0 1", "3 4 0 1 2", "4 0 1 2 3"},
     {2, 2},
     {3, 2},
     SWAP_WHEEL_PIECE,
     2,
     {". . . . .", ". . 1 . .", ". . 1 . .", ". . . . .", ". . . . ."},
     {},
     [](LevelModel& m) {
         expect_wheel(m, 2, 2, 0, 4);
         expect_wheel(m, 3, 2, 0, -1);
     }},
    {"WheelAndLineBelow",
     {"0 1 2 3 4", "1 2 3 4 0", "2 3 W 0 1", "3 4 0c 1 2", "4 0 1 2 3"},
     {1, 2},
     {2, 2},
     SWAP_WHEEL_LINE,
     2,
     {". . . . .", ". . . . .", ". . 1 . .", ". . 1 . .", ". . . . ."},
     {},
     [](LevelModel& m) { expect_wheel(m, 2, 2, 1, 2); }},
    {"WheelAndBombToTheLeft",
     {"0 1 2 3 4", "1 2 3 4 0", "2 3b W 0 1", "3 4 0 1 2", "4 0 1 2 3"},
     {2, 2},
     {2, 1},
     SWAP_WHEEL_BOMB,
     2,
     {". . . . .", ". . . . .", ". 1 1 . .", ". . . . .", ". . . . ."},
     {},
     [](LevelModel& m) { expect_wheel(m, 2, 2, 4, 3); }},
    {"WheelAndColorBombToTheRight",
     {"0 1 2 3 4", "1 2 3 4 0", "2 3 W S 1", "3 4 0 1 2", "4 0 1 2 3"},
     {2, 3},
     {2, 2},
     SWAP_WHEEL_SAME,
     2,
     {". . . . .", ". . . . .", ". . 1 1 .", ". . . . .", ". . . . ."},
     {},
     [](LevelModel& m) { expect_wheel(m, 2, 2, 2, 1); }},
    {"WheelAndFish",
     {"0 1 2 3 4", "1 2 3f 4 0", "2 3 W 0 1", "3 4 0 1 2", "4 0 1 2 3"},
     {2, 2},
     {3, 2},
     SWAP_WHEEL_FISH,
     2,
     {". . . . .", ". . 1 . .", ". . 1 . .", ". . . . .", ". . . . ."},
     {},
     [](LevelModel& m) { expect_wheel(m, 2, 2, 5, 4); }},
    {"WheelAndWheelRollApart",
     {"0 1 2 3 4", "1 2 3 4 0", "2 3 W W 1", "3 4 0 1 2", "4 0 1 2 3"},
     {2, 2},
     {2, 3},
     SWAP_WHEEL_WHEEL,
     2,
     {". . . . .", ". . . . .", ". . 1 1 .", ". . . . .", ". . . . ."},
     {},
     [](LevelModel& m) {
         // Each wheel points at the other: from (2, 2) right with 1, from (2, 3) left with 3.
         expect_wheel(m, 2, 2, 3, 1);
         expect_wheel(m, 2, 3, 3, 3);
     }},
    {"CakeBombClassPlansNothing",
     {"0 1 2 3 4", "1 2 3 4 0", "2 3b 4b 0 1", "3 4 0 1 2", "4 0 1 2 3"},
     {2, 1},
     {2, 2},
     SWAP_CAKE_BOMB,
     0,
     kNoHits5,
     {},
     [](LevelModel& m) { EXPECT_EQ(m.match_rules->swap_cells.size(), 2u); }},
};

class PlanTest : public testsupport::BoardTest, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(PlanTest, HitsFlagsAndQueuedTools) {
    const PlanCase& c = GetParam();
    auto model = make_board(c.board);
    // Setup and script must both come before do_clear, which reads the board and goals and takes
    // the draws.
    if (c.setup) c.setup(*model);
    RandomSource::script(c.draws);
    EXPECT_EQ(model->match_rules->do_clear(c.pos1, c.pos2, c.swap_class), c.cleared);
    // Fails when the plan draws fewer numbers than the row lists, which matching hits alone would
    // not show.
    EXPECT_FALSE(RandomSource::is_scripted()) << "scripted draws left unused";
    EXPECT_EQ(hit_text(*model), c.hits);
    EXPECT_EQ(queued(*model), c.tools);
    if (c.check) c.check(*model);
}

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of PlanCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const PlanCase& c, std::ostream* out) {
    *out << c.name;
}

INSTANTIATE_TEST_SUITE_P(Classes, PlanTest, ::testing::ValuesIn(kPlanCases),
                         [](const ::testing::TestParamInfo<PlanCase>& info) {
                             return std::string(info.param.name);
                         });

class PlanStartTest : public testsupport::BoardTest {};

TEST_F(PlanStartTest, EveryPlanStartsFromACleanBoard) {
    auto model = make_board({"0 1 2", "1 2 0", "2 0 1", "0 1 2"});
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            Cell& cell = cell_at(*model, row, col);
            cell.active = 0;
            cell.double_blast = 1;
            cell.triggered = 1;
            cell.force_remove = 1;
            record_at(*model, row, col).of_add_hit(HIT_BOMB);
            model->created_specials[row][col] = 4;
        }
    model->tool_actions.emplace_back(TOOL_BOMB);
    model->wheel_actions.emplace_back(TOOL_WHEEL_FIRST);
    // This class adds no hits or tools of its own, so what is left afterwards is the result of the
    // reset.
    EXPECT_EQ(model->match_rules->do_clear({0, 0}, {0, 1}, SWAP_CAKE_BOMB), 0);
    EXPECT_TRUE(model->tool_actions.empty());
    EXPECT_TRUE(model->wheel_actions.empty());
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            const Cell& cell = cell_at(*model, row, col);
            // One sum checks five values: a clean square has active 1 and zeros elsewhere, so 1.
            // Anything left over raises it; double_blast still set, for instance, gives 3.
            EXPECT_EQ(cell.active + cell.double_blast * 2 + cell.triggered * 4 +
                          cell.force_remove * 8 + model->created_specials[row][col],
                      1);
            EXPECT_TRUE(record_at(*model, row, col).hits.empty());
        }
}

TEST_F(PlanStartTest, NoMoveOrASquareOffTheBoardPlansNothing) {
    auto model = make_board({"0 1 2", "1 2 0", "2 0 1", "0 1 2"});
    record_at(*model, 0, 0).of_add_hit(HIT_MATCH);
    // The four calls fail on the missing swap class, then on a square below, above and to the
    // right of the 4 x 3 board. They must be refused before the reset, or the hit at (0, 0) would
    // be gone.
    EXPECT_EQ(model->match_rules->do_clear({0, 0}, {0, 1}, SWAP_NONE), 0);
    EXPECT_EQ(model->match_rules->do_clear({0, 0}, {-1, 0}, SWAP_LINE_LINE), 0);
    EXPECT_EQ(model->match_rules->do_clear({4, 0}, {3, 0}, SWAP_ORDINARY), 0);
    EXPECT_EQ(model->match_rules->do_clear({0, 2}, {0, 3}, SWAP_ORDINARY), 0);
    EXPECT_TRUE(model->match_rules->swap_cells.empty());
    EXPECT_EQ(record_at(*model, 0, 0).hits.size(), 1u); // untouched
}

TEST_F(PlanStartTest, FootclothUnderASwappedSquareSpreadsToEveryHit) {
    auto model = make_board({"0 1 2 3", "1 2 3 0", "2 3r 0c 1", "3 0 1 2"});
    cell_at(*model, 1, 1).footcloth = 1;
    // The crossing lines cover the 4 squares of row 1 and 3 more of column 2, so 7.
    EXPECT_EQ(model->match_rules->do_clear({1, 1}, {1, 2}, SWAP_LINE_LINE), 7);
    EXPECT_EQ(cell_at(*model, 1, 2).footcloth, 1);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            const ClearRecord& record = record_at(*model, row, col);
            // Checked both ways: a hit square must carry footcloth, and a square without hits must
            // not.
            EXPECT_EQ(record.footcloth, record.hits.empty() ? 0 : 1) << row << "," << col;
        }
}

TEST_F(PlanStartTest, ObstaclesNextToTheHitsTakeTheirDamage) {
    auto model = make_board({"0 1 2 3", "1 K 3 0", "2 3b 0b 1", "3 C 1 2"});
    // Both bombs are hit, and the K above and the C below (1, 1) take damage as neighbours, so 2 +
    // 2 = 4. The plain pieces next to the bombs take none. do_clear therefore spreads the damage
    // itself and includes it in its result.
    EXPECT_EQ(model->match_rules->do_clear({1, 1}, {1, 2}, SWAP_BOMB_BOMB), 4);
    EXPECT_EQ(hit_text(*model), (Lines{". . . .", ". 1 . .", ". 1 1 .", ". 1 . ."}));
}

} // namespace
