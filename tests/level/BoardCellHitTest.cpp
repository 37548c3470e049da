/*
 * Applies clear records to single squares and checks both the returned flag and the resulting
 * square. A record holds a list of hits in order, and the content of the square decides how many
 * of them count: layers use them up first, some blockers take several, others take none. The table
 * covers do_clear one rule at a time. The tests after it follow a square through consecutive
 * clears, call do_hit directly, and ask which hit gets past the lock and oil.
 */
#include "board/rules/HitKind.h"
#include "level/BoardCell.h"
#include "level/ClearRecord.h"
#include "support/Squares.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using CellSetup = std::function<void(BoardCell&)>;

// Sets the hits alone; the rest of the record keeps its defaults.
ClearRecord record_of(const std::vector<std::int32_t>& hits) {
    ClearRecord r;
    r.hits = hits;
    return r;
}

using testsupport::blocker;
using testsupport::piece;
using testsupport::stone;

// The state tells how far the bomb is: 1 is fresh and becomes 2 by going off, 3 is a double bomb
// and becomes 4.
BoardCell bomb(int state) {
    return piece(2, BoardCell::SPECIAL_BOMB, state);
}

// Leaves hp alone, so rows whose blocker still had hp set it to 0 themselves.
void removed_blocker(BoardCell& c) {
    c.kind = -1;
    c.sub_kind = -1;
}

// One clear record applied to one square: the result of do_clear and what the square becomes.
struct ClearCase {
    const char* name;
    BoardCell square;
    std::vector<std::int32_t> hits;
    // Not the same as "something changed": a stone going from hp 3 to 1 changes without landing.
    bool landed;
    CellSetup expect; // turns a copy of the square into the expected one
};

std::vector<ClearCase> clear_cases() {
    // These squares need fields beyond what the builder calls set, so they are prepared before the
    // table.
    BoardCell locked = piece(1);
    locked.lock = 1;
    BoardCell oiled = piece(1);
    oiled.oil = 2;
    BoardCell triggered = piece(3);
    triggered.tool = BoardCell::SPECIAL_ROW;
    triggered.triggered = 1;
    // The moving oil gives the first hit something to absorb, which shows that a triggered square
    // goes on to the second.
    triggered.moveoil = 1;
    BoardCell moveoiled = piece(3);
    moveoiled.moveoil = 1;
    BoardCell on_jelly = piece(4);
    on_jelly.jelly = 2;
    // The second colour and the collect item are there to be dropped when the piece leaves.
    on_jelly.color2 = 1;
    on_jelly.collect_type = 2;
    BoardCell wind = BoardCell();
    wind.wind = 2;
    BoardCell loose = BoardCell();
    loose.wind = 1;
    loose.jelly = 1;
    BoardCell forced = bomb(1);
    forced.force_remove = 1;
    BoardCell jelly_space;
    jelly_space.jelly = 2;
    BoardCell chocolate;
    chocolate.kind = BoardCell::KIND_CHOCOLATE;
    chocolate.chocolate_layers = 2;
    BoardCell armed_stone4 = blocker(12, 1);
    armed_stone4.final_hit_armed = 1;
    BoardCell armed_big4 = blocker(21, 2);
    armed_big4.final_hit_armed = 1;
    // A colour other than -1 makes the reset on removal visible.
    armed_big4.obstacle_color = 3;
    BoardCell armed_mushroom = blocker(70, 2);
    armed_mushroom.final_hit_armed = 1;
    BoardCell armed_lotus = blocker(90, 2);
    armed_lotus.lotus_hit = 1;
    BoardCell last_lotus = blocker(90, 1);
    last_lotus.lotus_hit = 1;
    BoardCell anchor = blocker(100, 5);
    anchor.bigstone_anchor = 1;
    anchor.bigstone_type = 2;
    anchor.bigstone_hp = 10;
    // Differs from the anchor in bigstone_anchor alone, so the two rows show that hits count on
    // the anchor and nowhere else.
    BoardCell part = blocker(100, 5);
    part.bigstone_type = 2;
    part.bigstone_hp = 10;
    BoardCell goods;
    goods.kind = BoardCell::KIND_GOODS_12;
    BoardCell covered = piece(1);
    covered.covered = 1;
    BoardCell out_of_play = piece(1);
    out_of_play.map = 0;
    BoardCell inactive = piece(1);
    inactive.active = 0;
    BoardCell no_hit = piece(1);

    auto empty = [](BoardCell& c) { c.kind = -1; };
    auto unchanged = [](BoardCell&) {};
    return {
        {"piece leaves", piece(1), {1}, true, empty},
        {"piece on jelly takes one jelly layer; an emptied square drops its extras",
         on_jelly,
         {1},
         true,
         [](BoardCell& c) {
             // The piece and one of the two jelly layers go in the same clear, and the extras
             // return to their defaults.
             c.kind = -1;
             c.jelly = 1;
             c.color2 = -1;
             c.collect_type = 0;
         }},
        {"lock stops the clear", locked, {1, 1}, true, [](BoardCell& c) { c.lock = 0; }},
        {"oil goes one layer per clear", oiled, {1, 1}, true, [](BoardCell& c) { c.oil = 1; }},
        {"moving oil absorbs the first hit",
         moveoiled,
         {1, 1},
         true,
         [](BoardCell& c) { c.moveoil = 0; }},
        {"triggered square takes every hit",
         triggered,
         {1, 1},
         true,
         [](BoardCell& c) {
             // The first hit takes the oil and the second the piece. Without the triggered mark,
             // the same two hits in the row above stop after the oil.
             c.moveoil = 0;
             c.kind = -1;
             c.triggered = 0;
         }},
        {"fresh bomb goes off and stays",
         bomb(1),
         {1, 1},
         true,
         [](BoardCell& c) {
             // Going off leaves the piece in place but makes the square inactive, so the second
             // hit of the record changes nothing more.
             c.bomb_state = 2;
             c.active = 0;
             c.triggered = 1;
         }},
        {"bomb that went off is emptied by a later clear", bomb(2), {1}, true, empty},
        {"double bomb goes off with a second blast due",
         bomb(3),
         {4},
         true,
         [](BoardCell& c) {
             // A bomb hit counts here. It differs from the fresh bomb in the double_blast mark
             // that is left behind.
             c.bomb_state = 4;
             c.double_blast = 1;
             c.active = 0;
             c.triggered = 1;
         }},
        {"force-removed bomb leaves", forced, {1}, true, empty},
        {"intact wind ignores a match hit", wind, {1}, false, unchanged},
        {"intact wind is loosened by a line hit",
         wind,
         {3, 3},
         true,
         [](BoardCell& c) { c.wind = 1; }},
        {"intact wind is loosened by a group hit",
         wind,
         {8},
         true,
         [](BoardCell& c) { c.wind = 1; }},
        {"loosened wind ignores every hit", loose, {1, 3, 12}, false, unchanged},
        {"empty square takes jelly but never lands",
         jelly_space,
         {1, 5, 4},
         false,
         [](BoardCell& c) { c.jelly = 0; }},
        {"stone hp 3, two hits", blocker(0, 3), {1, 1}, false, [](BoardCell& c) { c.hp = 1; }},
        {"stone hp 3, three hits",
         blocker(0, 3),
         {1, 1, 1},
         true,
         [](BoardCell& c) {
             // Each hit costs one hp: 3, 2, 1, 0. The flag turns true with the removal, not with
             // the hits before it.
             removed_blocker(c);
             c.hp = 0;
         }},
        {"factory never drops below 1",
         blocker(30, 2),
         {1, 1, 1},
         false,
         [](BoardCell& c) { c.hp = 1; }},
        {"charge block is never hit", blocker(40, 5), {1, 2, 3}, false, unchanged},
        {"covering part is never hit", blocker(80, 2), {1}, false, unchanged},
        {"2x2 stone part loses hp to ordinary hits",
         blocker(10, 3),
         {1, 1},
         true,
         [](BoardCell& c) { c.hp = 2; }},
        {"2x2 stone part at hp 1 ignores ordinary hits", blocker(10, 1), {1, 3}, false, unchanged},
        {"unarmed 2x2 stone part ignores the group hit", blocker(13, 1), {8}, false, unchanged},
        {"armed 2x2 stone part goes with the group hit",
         armed_stone4,
         {8},
         true,
         [](BoardCell& c) {
             // Both the armed mark and hit 8 are needed: the unarmed part above ignores 8, and
             // ordinary hits do nothing at hp 1.
             removed_blocker(c);
             c.hp = 0;
         }},
        {"2x2 big stone part above hp 1 loses hp without landing",
         blocker(22, 4),
         {2, 2},
         false,
         [](BoardCell& c) { c.hp = 2; }},
        {"armed 2x2 big stone part goes with its group hit",
         armed_big4,
         {10},
         true,
         [](BoardCell& c) {
             // Hit 10 removes the part outright although it still has hp 2. In the next row hit 11
             // is not its group hit and merely takes the hp from 2 to 1.
             removed_blocker(c);
             c.hp = 0;
             c.obstacle_color = -1;
         }},
        {"armed big stone part ignores the mushroom group hit",
         armed_big4,
         {11},
         false,
         [](BoardCell& c) { c.hp = 1; }},
        {"armed mushroom goes with its group hit",
         armed_mushroom,
         {11},
         true,
         [](BoardCell& c) {
             // Hit 11, which did not remove the big stone part, is the one that removes the
             // mushroom.
             removed_blocker(c);
             c.hp = 0;
             c.obstacle_color = -1;
         }},
        {"armed lotus loses one hp and takes no second hit",
         armed_lotus,
         {1, 1},
         false,
         [](BoardCell& c) {
             // The first hit uses up the armed mark, so the second finds an unarmed lotus and is
             // ignored. Losing hp this way does not count as landing.
             c.hp = 1;
             c.lotus_hit = 0;
         }},
        {"armed lotus at hp 1 goes",
         last_lotus,
         {1},
         true,
         [](BoardCell& c) {
             // With hp 1 the same hit takes the last hp, so the lotus leaves and the clear lands.
             removed_blocker(c);
             c.hp = 0;
             c.lotus_hit = 0;
         }},
        {"unarmed lotus ignores hits", blocker(90, 2), {1, 1}, false, unchanged},
        {"lotus without hp goes", blocker(90, 0), {1}, true, removed_blocker},
        {"big-stone anchor takes at most four hits",
         anchor,
         {1, 1, 1, 1, 1, 1},
         true,
         [](BoardCell& c) { c.bigstone_hp = 6; }},
        {"big-stone part off the anchor ignores hits", part, {1, 1}, false, unchanged},
        {"chocolate loses one layer",
         chocolate,
         {1, 1},
         true,
         [](BoardCell& c) { c.chocolate_layers = 1; }},
        {"instant hit takes all chocolate",
         chocolate,
         {12},
         true,
         [](BoardCell& c) {
             // Hit 12 takes both layers at once, whereas two ordinary hits in the row above took
             // one layer between them.
             c.kind = -1;
             c.chocolate_layers = 0;
         }},
        {"move stone loses one layer",
         stone(0, 2),
         {4, 4},
         true,
         [](BoardCell& c) { c.stone_layers = 1; }},
        {"instant hit removes a move stone but does not land",
         stone(3, 3),
         {12},
         false,
         [](BoardCell& c) {
             // The stone goes with its three layers, yet the flag stays false, unlike chocolate
             // under the same hit.
             c.kind = -1;
             c.stone_layers = 0;
         }},
        {"two-layer bottle ignores a line hit", stone(4, 2), {3}, false, unchanged},
        {"two-layer bottle is opened by a match",
         stone(4, 2),
         {3, 1, 1},
         true,
         [](BoardCell& c) {
             // Hit 3 is passed over, the first 1 opens the bottle from two layers to one, and the
             // second 1 takes nothing more. Opening also sets bottle_color to 0.
             c.stone_layers = 1;
             c.bottle_color = 0;
         }},
        {"one-layer bottle takes any hit",
         stone(4, 1),
         {3},
         true,
         [](BoardCell& c) {
             // Once one layer is left, even the line hit that two layers ignored is enough.
             c.kind = -1;
             c.stone_layers = 0;
         }},
        {"ghost is never hit", stone(1, 1), {1, 12}, false, unchanged},
        {"goods ignore a bomb", goods, {4}, false, unchanged},
        {"goods leave with a match", goods, {4, 1}, true, empty},
        {"covered square ignores hits", covered, {1, 12}, false, unchanged},
        {"square out of play is not cleared", out_of_play, {1}, false, unchanged},
        {"inactive square is not cleared", inactive, {1}, false, unchanged},
        {"empty record clears nothing", no_hit, {}, false, unchanged},
        {"hit 0 is no hit", no_hit, {0}, false, unchanged},
    };
}

TEST(BoardCellClear, EveryContentRule) {
    for (const ClearCase& c : clear_cases()) {
        // The clear works on a copy, so the wanted square can still be built from the untouched
        // start.
        BoardCell square = c.square;
        EXPECT_EQ(square.do_clear(record_of(c.hits)), c.landed) << c.name;
        BoardCell want = c.square;
        c.expect(want);
        // Comparing the whole square also catches changes that the row does not mention.
        EXPECT_TRUE(square == want) << c.name;
    }
}

TEST(BoardCellClear, FreshBombGoesOffThenLeavesInTheNextPlan) {
    BoardCell square = bomb(1);
    square.jelly = 2;
    square.color2 = 4;
    // The bomb stays, but this clear already takes its second colour and one of the two jelly
    // layers.
    EXPECT_TRUE(square.do_clear(record_of({1})));
    EXPECT_EQ(square.kind, 2);
    EXPECT_EQ(square.color2, -1);
    EXPECT_EQ(square.jelly, 1);
    EXPECT_FALSE(square.do_clear(record_of({1}))) << "inactive until the next plan";

    square.active = 1; // the next clear plan re-activates every square
    // The bomb is in state 2 by now, so this clear removes the piece, the triggered mark and the
    // last jelly layer.
    EXPECT_TRUE(square.do_clear(record_of({1})));
    EXPECT_EQ(square.kind, -1);
    EXPECT_EQ(square.triggered, 0);
    EXPECT_EQ(square.jelly, 0);
}

TEST(BoardCellClear, InstantHitTakesAPieceWithItsLayersButLeavesTheJelly) {
    BoardCell square = piece(5);
    square.lock = 2;
    square.oil = 1;
    square.jelly = 1;
    // Calls do_hit without do_clear around it: lock 2 and oil 1 go at once instead of layer by
    // layer, and no jelly is taken.
    EXPECT_TRUE(square.do_hit(HIT_INSTANT));
    EXPECT_EQ(square.kind, -1);
    EXPECT_EQ(square.lock, 0);
    EXPECT_EQ(square.oil, 0);
    EXPECT_EQ(square.jelly, 1);
}

TEST(BoardCellClear, InstantHitReachesAPieceUnderIntactWind) {
    BoardCell square = piece(5);
    square.wind = 2;
    // The wind neither shields the piece nor is loosened, though it would stop a match hit in
    // do_clear.
    EXPECT_TRUE(square.do_hit(HIT_INSTANT));
    EXPECT_EQ(square.kind, -1);
    EXPECT_EQ(square.wind, 2);
}

TEST(BoardCellClear, LoosenedWindStopsTheClear) {
    BoardCell square;
    square.wind = 2;
    square.jelly = 1;
    // Hit 4 loosens the wind from 2 to 1 and the clear ends there, so the jelly stays. The next
    // clear finds loosened wind, which ignores the same hit.
    EXPECT_TRUE(square.do_clear(record_of({4, 1})));
    EXPECT_EQ(square.wind, 1);
    EXPECT_EQ(square.jelly, 1);
    EXPECT_FALSE(square.do_clear(record_of({4})));
}

TEST(BoardCellClear, HitsThatReachThePiece) {
    struct Case {
        int lock, oil, wind, kind;
        std::vector<std::int32_t> hits;
        // after_layers is the first hit left once lock and oil have used up theirs, and lock_hit
        // is the one the lock took; 0 means there is none.
        int after_layers, lock_hit;
    };
    // With lock 1 and oil 1, the hits 3, 5, 6 lose 3 to the lock and 5 to the oil, so 6 gets
    // through. Lock 2 with oil 1 uses up both hits and leaves 0. Wind, a blocker or an empty
    // square gives 0 for both questions, and a negative lock counts as no lock.
    const Case cases[] = {
        {0, 0, 0, 1, {4, 1}, 4, 0}, {1, 0, 0, 1, {3, 5}, 5, 3},  {1, 1, 0, 1, {3, 5, 6}, 6, 3},
        {2, 1, 0, 8, {3, 5}, 0, 3}, {0, 0, 0, 1, {}, 0, 0},      {1, 0, 2, 1, {1, 2}, 0, 0},
        {1, 0, 0, 9, {1, 2}, 0, 0}, {1, 0, 0, -1, {1, 2}, 0, 0}, {-3, 0, 0, 2, {7}, 7, 0},
    };
    for (const Case& c : cases) {
        BoardCell square = piece(c.kind);
        square.lock = c.lock;
        square.oil = c.oil;
        square.wind = c.wind;
        const ClearRecord record = record_of(c.hits);
        EXPECT_EQ(square.of_get_hit_after_layers(record), c.after_layers)
            << c.lock << "/" << c.oil << "/" << c.kind;
        EXPECT_EQ(square.of_get_lock_hit(record), c.lock_hit) << c.lock << "/" << c.kind;
    }
    BoardCell out_of_play = piece(1);
    // A square whose map is 2 reports no hit, although the piece on it has no layers that could
    // stop one.
    out_of_play.map = 2;
    EXPECT_EQ(out_of_play.of_get_hit_after_layers(record_of({1})), 0);
}

} // namespace
