/*
 * Tests how damage is planned without removing pieces: hits are added to clear records, spread to
 * neighbouring squares or thrown by a fired tool, and the records are read back. Board text gives
 * the top row first, so the last string is row 0. Four tables each drive one parametrised test,
 * for neighbours, colour tools, board corners and single-square hits, while DamageDetails holds
 * cases that need steps of their own. Records gather hits until do_reset_clear_records, so a
 * second shot on the same model adds to the first.
 */
#include "board/rules/HitKind.h"
#include "board/rules/MatchRules.h"
#include "core/RandomSource.h"
#include "support/BoardFixture.h"
#include "support/Squares.h"

#include <functional>

namespace {

using testsupport::cell_at;
using testsupport::hit_count_text;
using testsupport::hits_at;
using testsupport::make_board;
using testsupport::record_at;

using Lines = std::vector<std::string>;
using Hits = std::vector<std::int32_t>;

using testsupport::set_blocker;
using testsupport::set_stone;

// A colour tool fired from (0, 0) on colour 1.
ToolAction color_tool(ToolKind kind) {
    ToolAction action(kind);
    action.pos1 = {0, 0};
    action.target_color = 1;
    return action;
}

// The source at (0, 0), a piece of colour 2 that the plan clears, and one neighbour at (0, 1).
struct DamageCase {
    const char* name;
    std::function<void(BoardCell& near)> near;
    Hits expected;
    // The defaults let a row stop after expected. Fields are filled by position, so a row that
    // prepares the source must also spell out source_hits, as TwoLayerBottleBesideASpecial does
    // with {HIT_MATCH}.
    Hits source_hits = {HIT_MATCH};
    std::function<void(BoardCell& source)> source = nullptr;
};

// The result depends on the blocker number and the value after it: 21 takes HIT_STRONG where 11
// takes HIT_MATCH, and 60 takes nothing with 2 but HIT_MATCH with 1. An empty list means the clear
// next door leaves no hit at (0, 1).
const DamageCase kDamageCases[] = {
    {"ColorlessStone", [](BoardCell& n) { set_blocker(n, 0, 2); }, {HIT_MATCH}},
    {"StoneOfTheClearedColor",
     [](BoardCell& n) {
         // The source is cleared with colour 2, so this stone is hit; with colour 3, in the next
         // row, it is not.
         set_blocker(n, 0, 2);
         n.obstacle_color = 2;
     },
     {HIT_MATCH}},
    {"StoneOfAnotherColor",
     [](BoardCell& n) {
         set_blocker(n, 0, 2);
         n.obstacle_color = 3;
     },
     {}},
    {"OilStone",
     [](BoardCell& n) { set_blocker(n, BoardCell::BLOCKER_OIL_STONE, 1); },
     {HIT_MATCH}},
    {"StonePart", [](BoardCell& n) { set_blocker(n, 11, 2); }, {HIT_MATCH}},
    {"BigStonePartTakesAStrongHit", [](BoardCell& n) { set_blocker(n, 21, 3); }, {HIT_STRONG}},
    {"ChargeBlock", [](BoardCell& n) { set_blocker(n, BoardCell::BLOCKER_CHARGE, 5); }, {}},
    {"CoveringPart", [](BoardCell& n) { set_blocker(n, BoardCell::BLOCKER_COVERING, 1); }, {}},
    {"HardstoneWithHitPointsLeft", [](BoardCell& n) { set_blocker(n, 60, 2); }, {}},
    {"HardstoneAtItsLastHitPoint", [](BoardCell& n) { set_blocker(n, 60, 1); }, {HIT_MATCH}},
    {"Factory", [](BoardCell& n) { set_blocker(n, BoardCell::BLOCKER_FACTORY, 2); }, {HIT_MATCH}},
    {"Firefly", [](BoardCell& n) { set_blocker(n, BoardCell::BLOCKER_FIREFLY, 3); }, {HIT_MATCH}},
    {"Lotus", [](BoardCell& n) { set_blocker(n, BoardCell::BLOCKER_LOTUS, 1); }, {HIT_MATCH}},
    {"SpentBlocker", [](BoardCell& n) { set_blocker(n, 0, 0); }, {}},
    {"BigstoneWithoutType",
     [](BoardCell& n) { set_blocker(n, BoardCell::BLOCKER_BIGSTONE, 1); },
     {}},
    {"MoveStone", [](BoardCell& n) { set_stone(n, BoardCell::STONE_MOVE, 1); }, {HIT_MATCH}},
    {"MoveStaticStone",
     [](BoardCell& n) { set_stone(n, BoardCell::STONE_MOVE_STATIC, 2); },
     {HIT_MATCH}},
    {"HardMoveStone", [](BoardCell& n) { set_stone(n, BoardCell::STONE_HARD_MOVE, 1); }, {}},
    {"Ghost", [](BoardCell& n) { set_stone(n, BoardCell::STONE_GHOST, 1); }, {}},
    {"TwoLayerBottle", [](BoardCell& n) { set_stone(n, BoardCell::STONE_BOTTLE, 2); }, {HIT_MATCH}},
    {"TwoLayerBottleBesideASpecial",
     [](BoardCell& n) { set_stone(n, BoardCell::STONE_BOTTLE, 2); },
     {},
     {HIT_MATCH},
     [](BoardCell& s) { s.tool = BoardCell::SPECIAL_ROW; }},
    {"OneLayerBottleOfTheClearedColor",
     [](BoardCell& n) {
         // With one layer the colour decides: 2 equals the cleared colour and is hit, 3 in the
         // next row is not. The two-layer bottle above is hit without a bottle_color being set.
         set_stone(n, BoardCell::STONE_BOTTLE, 1);
         n.bottle_color = 2;
     },
     {HIT_MATCH}},
    {"OneLayerBottleOfAnotherColor",
     [](BoardCell& n) {
         set_stone(n, BoardCell::STONE_BOTTLE, 1);
         n.bottle_color = 3;
     },
     {}},
    {"Chocolate",
     [](BoardCell& n) {
         n.kind = BoardCell::KIND_CHOCOLATE;
         n.chocolate_layers = 2;
     },
     {HIT_MATCH}},
    {"OiledPiece",
     [](BoardCell& n) {
         n.kind = 4;
         n.oil = 1;
     },
     {HIT_MATCH}},
    {"PlainPiece", [](BoardCell& n) { n.kind = 4; }, {}},
    {"StoneNotHitByALine", [](BoardCell& n) { set_blocker(n, 0, 2); }, {}, {HIT_LINE}},
    {"ChocolateHitByALine",
     [](BoardCell& n) {
         // HIT_LINE on the source damages chocolate, while the stone in the row above gets nothing
         // from it. A HIT_COLOR source, in the row below, does reach the stone.
         n.kind = BoardCell::KIND_CHOCOLATE;
         n.chocolate_layers = 1;
     },
     {HIT_MATCH},
     {HIT_LINE}},
    {"StoneHitByAColorHit", [](BoardCell& n) { set_blocker(n, 0, 2); }, {HIT_MATCH}, {HIT_COLOR}},
    {"LockTakesTheHitStoneStaysWhole",
     [](BoardCell& n) { set_blocker(n, 0, 2); },
     {},
     {HIT_MATCH},
     [](BoardCell& s) { s.lock = 1; }},
    {"LockedPieceStillReachesChocolate",
     [](BoardCell& n) {
         // A lock on the source shields a neighbouring stone, as the row above shows, but not
         // chocolate. Oil on the source, in the next row, shields chocolate too.
         n.kind = BoardCell::KIND_CHOCOLATE;
         n.chocolate_layers = 1;
     },
     {HIT_MATCH},
     {HIT_BOMB},
     [](BoardCell& s) { s.lock = 1; }},
    {"OiledSourceReachesNothing",
     [](BoardCell& n) {
         n.kind = BoardCell::KIND_CHOCOLATE;
         n.chocolate_layers = 1;
     },
     {},
     {HIT_MATCH},
     [](BoardCell& s) { s.oil = 1; }},
};

class Damage : public testsupport::BoardTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(Damage, ReachesTheNeighbourOfAClear) {
    const DamageCase& c = GetParam();
    auto model = make_board({". . .", ". . .", ". . .", "2 . ."});
    c.near(cell_at(*model, 0, 1));
    // Calling an empty std::function throws, so the optional step is tested first.
    if (c.source) c.source(cell_at(*model, 0, 0));
    for (std::int32_t hit : c.source_hits)
        record_at(*model, 0, 0).of_add_hit(hit, 2);

    model->match_rules->do_exp_around_all();

    EXPECT_EQ(hits_at(*model, 0, 1), c.expected);
}

// The name becomes part of the GoogleTest test name, so each row needs a unique one made of
// letters, digits or underscores, without spaces.
INSTANTIATE_TEST_SUITE_P(Table, Damage, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

using DamageDetails = testsupport::BoardTest;

TEST_F(DamageDetails, FreshBottleTakesTheClearedColor) {
    auto model = make_board({". . .", ". . .", ". . .", "2 . ."});
    BoardCell& bottle = cell_at(*model, 0, 1);
    set_stone(bottle, BoardCell::STONE_BOTTLE, 2);
    record_at(*model, 0, 0).of_add_hit(HIT_MATCH, 2);
    model->match_rules->do_exp_around_all();
    EXPECT_EQ(bottle.bottle_color, 2);

    // The record at (0, 0) still holds its hit, so the second call works from the same clear. A
    // bottle that already has a colour, here 4, must keep it and not turn to 2.
    bottle.bottle_color = 4;
    model->match_rules->do_exp_around_all();
    EXPECT_EQ(bottle.bottle_color, 4);
}

TEST_F(DamageDetails, BigstonePartPassesTheHitToItsAnchor) {
    auto model = make_board({". . .", ". . .", ". . .", "2 . ."});
    BoardCell& part = cell_at(*model, 0, 1);
    set_blocker(part, BoardCell::BLOCKER_BIGSTONE, 1);
    part.bigstone_type = 1;
    part.bigstone_row = 1;
    part.bigstone_col = 2;
    record_at(*model, 0, 0).of_add_hit(HIT_MATCH, 2);
    model->match_rules->do_exp_around_all();
    EXPECT_EQ(hits_at(*model, 0, 1), Hits{});
    EXPECT_EQ(hits_at(*model, 1, 2), Hits{HIT_MATCH});

    // Without the reset the hit already at (1, 2) would be counted too, giving 2 below instead of
    // 1 for the source alone.
    model->match_rules->do_reset_clear_records();
    part.bigstone_row = 7; // an anchor off the board is never hit
    record_at(*model, 0, 0).of_add_hit(HIT_MATCH, 2);
    model->match_rules->do_exp_around_all();
    EXPECT_EQ(model->of_count_cells_to_clear(), 1);
}

TEST_F(DamageDetails, OilIsHitOnlyWhileItsRecordIsEmpty) {
    auto model = make_board({". . .", ". . .", ". . .", "2 4 2"});
    cell_at(*model, 0, 1).oil = 1;
    // Both neighbours of the oiled square are cleared. The first one handled fills its record, so
    // the second finds it no longer empty and adds nothing: one hit, not two.
    record_at(*model, 0, 0).of_add_hit(HIT_MATCH, 2);
    record_at(*model, 0, 2).of_add_hit(HIT_MATCH, 2);
    model->match_rules->do_exp_around_all();
    EXPECT_EQ(hits_at(*model, 0, 1), Hits{HIT_MATCH});
}

TEST_F(DamageDetails, EveryNeighbourOfAnOpenBoardIsReached) {
    auto model = make_board({"2 C 2", "C C C", "C C C", "2 C 2"});
    for (const GridPos& corner : {GridPos(0, 0), GridPos(0, 2), GridPos(3, 0), GridPos(3, 2)})
        record_at(*model, corner.row, corner.col).of_add_hit(HIT_MATCH, 2);
    model->match_rules->do_exp_around_all();
    // (3, 1) and (0, 1) lie between two corners and get a hit from each. (2, 1) and (1, 1) touch
    // no corner and stay empty although squares beside them were hit: damage does not pass on from
    // a square that was itself reached as a neighbour.
    EXPECT_EQ(hit_count_text(*model), (Lines{"1 2 1", "1 . 1", "1 . 1", "1 2 1"}));
}

TEST_F(DamageDetails, NeighbourWaitsAsLongAsItsSource) {
    struct DelayCase {
        float near_before;
        float source;
        float expected;
    };
    // A delay of 0 counts as not set, otherwise the shorter one wins: 0 with 0.2 gives 0.2, 0.3
    // with 0 stays 0.3, and 0.3 with 0.2 gives 0.2.
    for (const DelayCase& c : {DelayCase{0.0f, 0.2f, 0.2f}, DelayCase{0.1f, 0.2f, 0.1f},
                               DelayCase{0.3f, 0.2f, 0.2f}, DelayCase{0.3f, 0.0f, 0.3f}}) {
        auto model = make_board({". . .", ". . .", ". . .", "2 C ."});
        record_at(*model, 0, 0).of_add_hit(HIT_MATCH, 2);
        record_at(*model, 0, 0).delay = c.source;
        record_at(*model, 0, 1).delay = c.near_before;
        model->match_rules->do_exp_around_all();
        EXPECT_FLOAT_EQ(record_at(*model, 0, 1).delay, c.expected)
            << c.near_before << " " << c.source;
    }
}

TEST_F(DamageDetails, LineHitFromFiveSquaresAwayWaitsFiveHundredths) {
    auto model = make_board({". . . . . .", ". . . . . .", ". . . . . .", "1 1 1 1 1 1"});
    record_at(*model, 0, 4).of_add_hit(HIT_MATCH);
    // From column 0 the line reaches column 5 after five squares and gives it 0.05. Column 4 was
    // already hit without a delay, and that must not be replaced by a wait. Passing false leaves
    // out the start square, as the last check shows.
    model->match_rules->do_tool_line_row({0, 0}, false);
    EXPECT_NEAR(record_at(*model, 0, 5).delay, 0.05f, 1e-6f);
    EXPECT_EQ(record_at(*model, 0, 4).delay, 0.0f); // a plain hit before keeps it at once
    EXPECT_EQ(hits_at(*model, 0, 0), Hits{});
}

TEST_F(DamageDetails, LineSpreadsFootclothOutwardFromTheFirstFootclothSquare) {
    auto model = make_board({". . . . . .", ". . . . . .", ". . . . . .", "1 1 1 1 1 1"});
    cell_at(*model, 0, 0).footcloth = 1;
    cell_at(*model, 0, 3).footcloth = 1;
    model->match_rules->do_tool_line_row({0, 2}, true);
    EXPECT_EQ(hits_at(*model, 0, 2), Hits{HIT_LINE});
    // To the right of the start, column 3 has footcloth, so 3, 4 and 5 are flagged. To the left,
    // column 1 is passed before the footcloth at column 0 and stays 0. Column 2, the start, has
    // none under it; it is hit only because true was passed.
    const int expected[] = {1, 0, 0, 1, 1, 1};
    for (int col = 0; col < 6; ++col) {
        EXPECT_EQ(hits_at(*model, 0, col), Hits{HIT_LINE}) << col;
        EXPECT_EQ(record_at(*model, 0, col).footcloth, expected[col]) << col;
    }
}

TEST_F(DamageDetails, ColumnLineWalksDownThenUp) {
    auto model = make_board({"1 . .", "1 . .", "1 . .", "1 . ."});
    model->match_rules->do_tool_line_col({1, 0}, false);
    EXPECT_EQ(hit_count_text(*model), (Lines{"1 . .", "1 . .", ". . .", "1 . ."}));
}

TEST_F(DamageDetails, BombHitsItsSquareButNotItsCentre) {
    auto model = make_board({"1 1 1", "1 1 1", "1 1 1", "1 1 1"});
    // Passing false gives a reach of one square: rows 0 to 2 and columns 0 to 2, eight hits
    // without the centre. Row 3 is two rows away and stays empty.
    model->match_rules->do_tool_bomb({1, 1}, false);
    EXPECT_EQ(hit_count_text(*model), (Lines{". . .", "1 1 1", "1 . 1", "1 1 1"}));
    EXPECT_EQ(hits_at(*model, 0, 0), Hits{HIT_BOMB});
}

TEST_F(DamageDetails, BombLineFiresThreeLinesWithoutTheirOwnSquares) {
    auto model = make_board({"1 1 1", "1 1 1", "1 1 1", "1 1 1"});
    ToolAction rows(TOOL_BOMB_LINE_ROWS);
    rows.pos1 = {1, 1};
    model->match_rules->do_tool_bomb_line(rows);
    // Rows 0, 1 and 2 are each hit by a line that leaves out its own start in column 1, so 3 lines
    // of 2 hits. The column form below leaves out row 1 in the same way, 3 lines of 3.
    EXPECT_EQ(hit_count_text(*model), (Lines{". . .", "1 . 1", "1 . 1", "1 . 1"}));

    model->match_rules->do_reset_clear_records();
    ToolAction cols(TOOL_BOMB_LINE_COLS);
    cols.pos1 = {1, 1};
    model->match_rules->do_tool_bomb_line(cols);
    EXPECT_EQ(hit_count_text(*model), (Lines{"1 1 1", "1 1 1", ". . .", "1 1 1"}));
    EXPECT_EQ(hits_at(*model, 3, 0), Hits{HIT_LINE});
}

TEST_F(DamageDetails, FishLandsOnItsAimsAndLeavesTheCarriedSpecial) {
    auto model = make_board({"1 1 1", "1 1 1", "1 1 1", "1 1 1"});
    ToolAction fish(TOOL_FISH_LINE);
    // Only the first aim is a square of the board: {-1, -1} is GridPos's value for no position,
    // and row 9 does not exist. Both must be skipped, leaving one square to clear.
    fish.fish_aims = {{2, 2}, {-1, -1}, {9, 0}};
    model->match_rules->do_tool_fish(fish);
    EXPECT_EQ(hits_at(*model, 2, 2), Hits{HIT_FISH});
    EXPECT_EQ(record_at(*model, 2, 2).follow_tool, TOOL_FISH_LINE);
    EXPECT_EQ(record_at(*model, 2, 2).follow_pos, GridPos(2, 2));
    EXPECT_EQ(model->of_count_cells_to_clear(), 1);

    ToolAction plain(TOOL_FISH);
    plain.fish_aims = {{0, 0}};
    model->match_rules->do_tool_fish(plain);
    EXPECT_EQ(hits_at(*model, 0, 0), Hits{HIT_FISH});
    EXPECT_EQ(record_at(*model, 0, 0).follow_tool, 0);
}

struct SameCase {
    const char* name;
    ToolKind kind;
    int same_bomb_type;
    std::vector<int> draws;
    int tool_after; // of the target at (0, 1)
    int bomb_state_after;
    Hits hits; // of the target at (0, 1)
};

// A target is either converted or hit: rows with a tool_after have no hits, and rows with
// HIT_COLOR have tool_after 0. For TOOL_SAME_BOMB same_bomb_type decides: 3 makes bombs that have
// gone off, 2 makes fresh ones, and 1 hits the targets like the plain tool.
const SameCase kSameCases[] = {
    {"ColorHit", TOOL_SAME, 3, {}, 0, 0, {HIT_COLOR}},
    {"LinesByDraw", TOOL_SAME_LINE, 0, {1, 0}, BoardCell::SPECIAL_COL, 0, {}},
    {"FishDoubleBlast", TOOL_SAME_FISH, 0, {}, BoardCell::SPECIAL_FISH, 0, {}},
    {"BombsGoneOffForType3",
     TOOL_SAME_BOMB,
     3,
     {},
     BoardCell::SPECIAL_BOMB,
     BoardCell::BOMB_GONE_OFF,
     {}},
    {"FreshBombsForType2",
     TOOL_SAME_BOMB,
     2,
     {},
     BoardCell::SPECIAL_BOMB,
     BoardCell::BOMB_FRESH,
     {}},
    {"BombsHitForType1", TOOL_SAME_BOMB, 1, {}, 0, 0, {HIT_COLOR}},
};

class SameTool : public testsupport::BoardTest, public ::testing::WithParamInterface<SameCase> {};

TEST_P(SameTool, HitsOrConvertsEveryTargetOfItsColor) {
    const SameCase& c = GetParam();
    auto model = make_board({". . .", ". . .", ". . .", "S 1 1"});
    model->same_bomb_type = c.same_bomb_type;
    RandomSource::script(c.draws);

    model->match_rules->do_tool_same(color_tool(c.kind));

    const BoardCell& target = cell_at(*model, 0, 1);
    EXPECT_EQ(target.tool, c.tool_after);
    EXPECT_EQ(target.bomb_state, c.bomb_state_after);
    // Conversion also sets triggered; a target that is only hit must not have it.
    EXPECT_EQ(target.triggered, c.tool_after != 0);
    EXPECT_EQ(target.double_blast, c.kind == TOOL_SAME_FISH);
    EXPECT_EQ(hits_at(*model, 0, 1), c.hits);
    // A colour hit is stored together with the colour it was made for, here 1, so hit_types has
    // one entry for the one hit and none without a hit.
    const Hits types = c.hits.empty() ? Hits{} : Hits{1};
    EXPECT_EQ(record_at(*model, 0, 1).hit_types, types);
    EXPECT_EQ(hits_at(*model, 0, 0), Hits{});
}

INSTANTIATE_TEST_SUITE_P(Table, SameTool, ::testing::ValuesIn(kSameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamageDetails, ColorToLinesDrawsEachTargetInTurn) {
    auto model = make_board({". . .", ". . .", "1 . .", "S 1 1"});
    // Targets are taken row by row from row 0, left to right, so 1 goes to (0, 1), 0 to (0, 2) and
    // 3 to (1, 0). Both 1 and 3 give a column special, 0 a row special.
    RandomSource::script({1, 0, 3});
    model->match_rules->do_tool_same(color_tool(TOOL_SAME_LINE));
    EXPECT_EQ(cell_at(*model, 0, 1).tool, BoardCell::SPECIAL_COL);
    EXPECT_EQ(cell_at(*model, 0, 2).tool, BoardCell::SPECIAL_ROW);
    EXPECT_EQ(cell_at(*model, 1, 0).tool, BoardCell::SPECIAL_COL);
}

TEST_F(DamageDetails, LayeredTargetsAreHitInsteadOfConverted) {
    auto model = make_board({". . .", ". . .", "1 . .", "S 1 1"});
    // Each layer on its own is enough to turn the conversion into a HIT_COLOR.
    cell_at(*model, 0, 1).lock = 1;
    cell_at(*model, 0, 2).oil = 1;
    cell_at(*model, 1, 0).moveoil = 1;
    model->match_rules->do_tool_same(color_tool(TOOL_SAME_FISH));
    for (const GridPos& p : {GridPos(0, 1), GridPos(0, 2), GridPos(1, 0)}) {
        EXPECT_EQ(hits_at(*model, p.row, p.col), Hits{HIT_COLOR});
        EXPECT_EQ(cell_at(*model, p.row, p.col).tool, 0);
    }
}

TEST_F(DamageDetails, ColorBombOnFootclothLaysItUnderConvertedTargets) {
    auto model = make_board({". . .", ". . .", "1 . .", "S 1 1"});
    cell_at(*model, 0, 0).footcloth = 1;
    // A locked target is hit and not converted, so no footcloth is laid under it. The draws need
    // no script here, as the direction of the lines has no bearing on the checks.
    cell_at(*model, 1, 0).lock = 1;
    model->match_rules->do_tool_same(color_tool(TOOL_SAME_LINE));
    EXPECT_EQ(cell_at(*model, 0, 1).footcloth, 1);
    EXPECT_EQ(cell_at(*model, 0, 2).footcloth, 1);
    EXPECT_EQ(cell_at(*model, 1, 0).footcloth, 0);
}

TEST_F(DamageDetails, ToolFromFootclothFlagsOnlyTheRecordsItHit) {
    auto model = make_board({"1 1 1", "1 1 1", "1 1 1", "1 1 1"});
    cell_at(*model, 1, 1).footcloth = 1;
    // This hit is there before the tool fires. Its record must stay without footcloth, so flagging
    // every record that has hits would fail here.
    record_at(*model, 3, 0).of_add_hit(HIT_MATCH);
    ToolAction line(TOOL_ROW_LINE);
    line.pos1 = {1, 1};
    line.no_self_hit = 1;
    model->match_rules->do_need_tool_clearing(line);
    EXPECT_EQ(hit_count_text(*model), (Lines{"1 . .", ". . .", "1 . 1", ". . ."}));
    EXPECT_EQ(record_at(*model, 1, 0).footcloth, 1);
    EXPECT_EQ(record_at(*model, 1, 2).footcloth, 1);
    EXPECT_EQ(record_at(*model, 3, 0).footcloth, 0);
}

TEST_F(DamageDetails, ToolClearingEndsWithTheDamageAround) {
    auto model = make_board({". . .", ". . .", ". C .", "1 1 1"});
    ToolAction line(TOOL_ROW_LINE);
    line.pos1 = {0, 0};
    model->match_rules->do_need_tool_clearing(line);
    // The row line hits (0, 1), directly below the C. No separate do_exp_around_all call is made,
    // so this hit shows that do_need_tool_clearing spreads the damage itself.
    EXPECT_EQ(hits_at(*model, 1, 1), Hits{HIT_MATCH});
    EXPECT_TRUE(model->match_rules->do_need_tool_ending(line));
}

// Every tool fired from each corner of the smallest board stays on it.
struct CornerCase {
    const char* name;
    ToolKind kind;
    int squares_hit;
};

// Shapes are cut off at a corner of the 4 x 3 board: Bomb keeps 3 of its 8 squares, BigBomb
// shrinks from 5 x 5 to 3 x 3 without its centre, so 8, and BombLineRows keeps 2 rows of 2
// squares, so 4. Same hits the 12 pieces except the one at pos1, so 11, while SameLine and
// SameFish convert their targets and count 0.
const CornerCase kCornerCases[] = {
    {"RowLine", TOOL_ROW_LINE, 3},
    {"ColumnLine", TOOL_COL_LINE, 4},
    {"Cross", TOOL_CROSS, 0},
    {"Bomb", TOOL_BOMB, 3},
    {"LittleBomb", TOOL_BOMB_LITTLE, 2},
    {"BigBomb", TOOL_BOMB_BIG, 8},
    {"BombLineRows", TOOL_BOMB_LINE_ROWS, 4},
    {"BombLineCols", TOOL_BOMB_LINE_COLS, 6},
    {"Same", TOOL_SAME, 11},
    {"SameLine", TOOL_SAME_LINE, 0},
    {"SameBomb", TOOL_SAME_BOMB, 11},
    {"SameFish", TOOL_SAME_FISH, 0},
    {"Wipe", TOOL_WIPE, 0},
    {"Fish", TOOL_FISH, 1},
    {"FishBomb", TOOL_FISH_BOMB, 1},
    {"FishLine", TOOL_FISH_LINE, 1},
    {"FishFree", TOOL_FISH_FREE, 1},
    {"Wheel", TOOL_WHEEL_FIRST, 0},
};

class ToolAtCorners : public testsupport::BoardTest,
                      public ::testing::WithParamInterface<CornerCase> {};

TEST_P(ToolAtCorners, StaysOnTheBoard) {
    const CornerCase& c = GetParam();
    for (const GridPos& corner : {GridPos(0, 0), GridPos(0, 2), GridPos(3, 0), GridPos(3, 2)}) {
        auto model = make_board({"1 1 1", "1 1 1", "1 1 1", "1 1 1"});
        ToolAction action(c.kind);
        action.pos1 = corner;
        action.target_color = 1;
        // The first aim is the opposite corner, for instance (3, 2) from (0, 0). The others are no
        // position and column 3, just past the edge, so a fish tool hits exactly one square.
        action.fish_aims = {{3 - corner.row, 2 - corner.col}, {-1, -1}, {corner.row, 3}};
        model->match_rules->do_need_tool_clearing(action);
        EXPECT_EQ(model->of_count_cells_to_clear(), c.squares_hit)
            << "corner " << corner.row << "," << corner.col;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ToolAtCorners, ::testing::ValuesIn(kCornerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamageDetails, PlainToolsAtTheCornersOfTheBoard) {
    for (const GridPos& corner : {GridPos(0, 0), GridPos(0, 2), GridPos(3, 0), GridPos(3, 2)}) {
        auto model = make_board({"1 1 1", "1 1 1", "1 1 1", "1 1 1"});
        MatchRules& rules = *model->match_rules;
        rules.do_tool_bomb(corner, true);
        rules.do_tool_bomb_little(corner);
        rules.do_tool_line_row(corner, true);
        rules.do_tool_line_col(corner, true);
        rules.do_clear_cell_by_magic(corner.row, corner.col, true, true);
        rules.do_exp_around_all();
        // A square hit several times counts once. The bomb, fired with true, reaches two squares
        // and with the corner itself covers 3 x 3; the row line lies inside that and the column
        // line adds its fourth square, so 9 + 1 = 10. Plain pieces take no damage from next door,
        // so the spread adds none.
        EXPECT_EQ(model->of_count_cells_to_clear(), 10);
    }
}

struct MagicCase {
    const char* name;
    std::function<void(BoardCell&)> setup;
    bool strong;
    bool force;
    Hits expected;
};

// In this table strong changes the result only for blocker 22; the piece and blocker 12 stay at
// HIT_MATCH. force gets a hit through to goods, but not past wind of 1 or 2, nor onto a square
// with map 0.
const MagicCase kMagicCases[] = {
    {"Piece", [](BoardCell&) {}, false, false, {HIT_MATCH}},
    {"PieceStrong", [](BoardCell&) {}, true, false, {HIT_MATCH}},
    {"BigStonePartStrong", [](BoardCell& c) { set_blocker(c, 22, 3); }, true, false, {HIT_STRONG}},
    {"BigStonePartWeak", [](BoardCell& c) { set_blocker(c, 22, 3); }, false, false, {HIT_MATCH}},
    {"StonePartStrong", [](BoardCell& c) { set_blocker(c, 12, 3); }, true, false, {HIT_MATCH}},
    {"GoodsRefused", [](BoardCell& c) { c.kind = BoardCell::KIND_GOODS_12; }, false, false, {}},
    {"GoodsForced",
     [](BoardCell& c) { c.kind = BoardCell::KIND_GOODS_13; },
     false,
     true,
     {HIT_MATCH}},
    {"GoodsUnderMovingOil",
     [](BoardCell& c) {
         // Goods under moving oil take the hit without force, unlike the uncovered goods in
         // GoodsRefused.
         c.kind = BoardCell::KIND_GOODS_12;
         c.moveoil = 1;
     },
     false,
     false,
     {HIT_MATCH}},
    {"Wind", [](BoardCell& c) { c.wind = 2; }, true, true, {}},
    {"LoosenedWind", [](BoardCell& c) { c.wind = 1; }, false, true, {}},
    {"NotInPlay", [](BoardCell& c) { c.map = 0; }, false, true, {}},
};

class MagicHit : public testsupport::BoardTest, public ::testing::WithParamInterface<MagicCase> {};

TEST_P(MagicHit, HitsOneSquare) {
    const MagicCase& c = GetParam();
    auto model = make_board({". . .", ". . .", ". 1 .", ". . ."});
    c.setup(cell_at(*model, 1, 1));
    model->match_rules->do_clear_cell_by_magic(1, 1, c.strong, c.force);
    EXPECT_EQ(hits_at(*model, 1, 1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, MagicHit, ::testing::ValuesIn(kMagicCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamageDetails, MagicOffTheBoardDoesNothing) {
    auto model = make_board({". . .", ". . .", ". . .", ". . ."});
    // One step past each of the four edges; strong and force must make no difference there.
    for (const GridPos& p : {GridPos(-1, 0), GridPos(0, -1), GridPos(4, 0), GridPos(0, 3)})
        model->match_rules->do_clear_cell_by_magic(p.row, p.col, true, true);
    EXPECT_EQ(model->of_count_cells_to_clear(), 0);
}

TEST_F(DamageDetails, ResetsClearLoosenedWindAndThePlan) {
    auto model = make_board({"1 1 1", "1 1 1", "1 1 1", "1 1 1"});
    cell_at(*model, 0, 0).wind = 1;
    cell_at(*model, 0, 1).wind = 2;
    record_at(*model, 1, 1).of_add_hit(HIT_MATCH, 1);
    record_at(*model, 1, 1).footcloth = 1;
    model->created_specials[1][1] = 4;
    model->group_sizes[1][1] = 5;
    model->fly_to[1][2] = {1, 1};

    // Between them the two calls must turn wind 1 into 0 but leave 2 alone, and empty the records
    // together with the plan's tables of specials, group sizes and flight targets.
    model->match_rules->do_reset_broken_wind();
    model->match_rules->do_reset_clear_records();

    EXPECT_EQ(cell_at(*model, 0, 0).wind, 0);
    EXPECT_EQ(cell_at(*model, 0, 1).wind, 2);
    EXPECT_TRUE(record_at(*model, 1, 1).hits.empty());
    EXPECT_TRUE(record_at(*model, 1, 1).hit_types.empty());
    EXPECT_EQ(record_at(*model, 1, 1).footcloth, 0);
    EXPECT_EQ(model->created_specials[1][1], 0);
    EXPECT_EQ(model->group_sizes[1][1], 0);
    EXPECT_TRUE(model->fly_to[1][2].is_none());
}

} // namespace
