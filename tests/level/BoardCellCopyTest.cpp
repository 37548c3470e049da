/*
 * Checks which fields travel and which stay when a square is copied, cloned or exchanged. The
 * tests of whole squares take a copy of the source as the wanted result, put back the fields that
 * must stay with two helpers, and compare with operator==. A field added to BoardCell is therefore
 * expected to travel unless a helper lists it, and a test notices it once every_field_set gives it
 * a value of its own.
 */
#include "level/BoardCell.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A square whose every field differs from the default.
BoardCell every_field_set() {
    // A field left at its default here would compare equal whether it was copied or not, so a new
    // field needs a differing value in this list.
    BoardCell c;
    c.map = 2;
    c.jelly = 1;
    c.footcloth = 1;
    c.bear_anchor = 1;
    c.bear_height = 2;
    c.bear_width = 3;
    c.bear_origin = {4, 5};
    c.is_new = 1;
    c.new_type_a = 2;
    c.new_type_b = 3;
    c.new_rate_a = 4;
    c.new_rate_b = 5;
    c.new_cycle = 6;
    c.new_sequence = 1;
    c.new_counter = 7;
    c.new_index = 8;
    c.bar_up = 1;
    c.bar_left = 1;
    c.bar_right = 1;
    c.bar_down = 1;
    c.from = {{1, 2}};
    c.to = {{3, 4}, {5, 6}};
    c.exit = 1;
    c.road = 1;
    c.has_from = 1;
    c.has_to = 1;
    c.kind = 9;
    c.sub_kind = 20;
    c.lotus_hit = 1;
    c.hp = 3;
    c.final_hit_armed = 1;
    c.obstacle_color = 2;
    c.charge_tool = 4;
    c.stone_layers = 2;
    c.stone_type = 3;
    c.bottle_color = 1;
    c.chocolate_layers = 2;
    c.tool = 6;
    c.bomb_state = 3;
    c.wheel_mode = 2;
    c.wheel_dir = 4;
    c.timer = 9;
    // The default is 1, as it is for active below, so here 0 is the value that differs.
    c.timer_skip = 0;
    c.color2 = 5;
    c.lock = 1;
    c.oil = 2;
    c.coin = 1;
    c.wind = 2;
    c.moveoil = 1;
    c.havechocolate = 2;
    c.havetool = 4;
    c.haveobstacle = "B";
    c.collect_type = 3;
    c.last_new_color = 2;
    c.covered = 1;
    c.covering_a = 2;
    c.covering_b = 3;
    c.covering_height = 4;
    c.covering_width = 5;
    c.covering_row = 6;
    c.covering_col = 7;
    c.covering_anchor = 1;
    c.bigstone_type = 2;
    c.bigstone_hp = 9;
    c.bigstone_height = 2;
    c.bigstone_width = 3;
    c.bigstone_row = 4;
    c.bigstone_col = 5;
    c.bigstone_anchor = 1;
    c.active = 0;
    c.double_blast = 1;
    c.triggered = 1;
    c.force_remove = 1;
    c.excluded = 1;
    return c;
}

// What stays with a square when its content moves.
void keep_square_fields(BoardCell& c, const BoardCell& square) {
    // Overwrites c in place, so c must already hold the incoming content when this is called.
    c.map = square.map;
    c.jelly = square.jelly;
    c.footcloth = square.footcloth;
    c.bear_anchor = square.bear_anchor;
    c.bear_height = square.bear_height;
    c.bear_width = square.bear_width;
    c.bear_origin = square.bear_origin;
    c.is_new = square.is_new;
    c.new_type_a = square.new_type_a;
    c.new_type_b = square.new_type_b;
    c.new_rate_a = square.new_rate_a;
    c.new_rate_b = square.new_rate_b;
    c.new_cycle = square.new_cycle;
    c.new_sequence = square.new_sequence;
    c.new_counter = square.new_counter;
    c.new_index = square.new_index;
    c.bar_up = square.bar_up;
    c.bar_left = square.bar_left;
    c.bar_right = square.bar_right;
    c.bar_down = square.bar_down;
    c.from = square.from;
    c.to = square.to;
    c.exit = square.exit;
    c.road = square.road;
    c.has_from = square.has_from;
    c.has_to = square.has_to;
    c.last_new_color = square.last_new_color;
    c.excluded = square.excluded;
}

// The portals and the exclusion are also in keep_square_fields, so the two helpers can run in
// either order as long as both get the same square.
void keep_portals_covering_exclusion(BoardCell& c, const BoardCell& square) {
    c.from = square.from;
    c.to = square.to;
    c.covered = square.covered;
    c.covering_a = square.covering_a;
    c.covering_b = square.covering_b;
    c.covering_height = square.covering_height;
    c.covering_width = square.covering_width;
    c.covering_row = square.covering_row;
    c.covering_col = square.covering_col;
    c.covering_anchor = square.covering_anchor;
    c.excluded = square.excluded;
}

TEST(BoardCellCopy, DefaultsAreThoseOfTheRecord) {
    // The other tests use BoardCell() as the state before a copy, so they lean on these values.
    const BoardCell c;
    EXPECT_EQ(c.map, 1);
    EXPECT_EQ(c.new_type_b, -1);
    EXPECT_EQ(c.new_rate_a, 1);
    EXPECT_EQ(c.new_rate_b, -1);
    EXPECT_EQ(c.kind, -1);
    EXPECT_EQ(c.obstacle_color, -1);
    EXPECT_EQ(c.bottle_color, -1);
    EXPECT_EQ(c.wheel_dir, -1);
    EXPECT_EQ(c.timer_skip, 1);
    EXPECT_EQ(c.color2, -1);
    // No hidden obstacle is the text "0", not an empty string.
    EXPECT_EQ(c.haveobstacle, "0");
    EXPECT_EQ(c.last_new_color, -1);
    EXPECT_EQ(c.covering_row, -1);
    EXPECT_EQ(c.bigstone_col, -1);
    EXPECT_EQ(c.active, 1);
    EXPECT_TRUE(c.bear_origin.is_none());
}

TEST(BoardCellCopy, CopyDynamicMovesTheContentOnly) {
    const BoardCell src = every_field_set();
    BoardCell dst;
    BoardCell::of_copy_dynamic(&src, &dst);

    // The target began as a default square, so what stays behind returns to defaults: map is 2 in
    // the source but 1 in the wanted square.
    BoardCell want = src;
    keep_square_fields(want, BoardCell());
    keep_portals_covering_exclusion(want, BoardCell());
    EXPECT_TRUE(dst == want);
}

TEST(BoardCellCopy, CopyAllLeavesOutPortalsCoveringAndExclusion) {
    const BoardCell src = every_field_set();
    BoardCell dst;
    // Values that differ from both the default and the source show that the target keeps its own:
    // covering_col must stay 3, neither 7 from the source nor -1.
    dst.to = {{7, 7}};
    dst.covering_col = 3;
    BoardCell::of_copy_all(&src, &dst);

    BoardCell want = src;
    BoardCell kept;
    kept.to = {{7, 7}};
    kept.covering_col = 3;
    keep_portals_covering_exclusion(want, kept);
    EXPECT_TRUE(dst == want);
}

TEST(BoardCellCopy, CloneIsACopyAllOntoADefaultSquare) {
    const BoardCell src = every_field_set();
    // The clone comes back as a raw pointer that the caller has to free, hence the unique_ptr.
    std::unique_ptr<BoardCell> clone(src.of_clone());

    BoardCell want = src;
    keep_portals_covering_exclusion(want, BoardCell());
    EXPECT_TRUE(*clone == want);
}

TEST(BoardCellCopy, CopyConstructorCopiesEveryField) {
    const BoardCell src = every_field_set();
    // Unlike of_clone, the copy constructor brings portals, covering and exclusion along, so no
    // helper is applied.
    const BoardCell copy(src);
    EXPECT_TRUE(copy == src);
}

TEST(BoardCellCopy, NullSquaresAreLeftAlone) {
    BoardCell cell = every_field_set();
    BoardCell::of_copy_all(nullptr, &cell);
    BoardCell::of_copy_all(&cell, nullptr);
    BoardCell::of_copy_dynamic(nullptr, &cell);
    BoardCell::of_copy_dynamic(&cell, nullptr);
    // Compared before the exchanges below, which are judged by their return value of 0.
    EXPECT_TRUE(cell == every_field_set());
    EXPECT_EQ(BoardCell::do_exchange(&cell, nullptr), 0);
    EXPECT_EQ(BoardCell::do_exchange(nullptr, &cell), 0);
}

TEST(BoardCellCopy, ExchangeMovesTheLockAndKeepsTheJelly) {
    BoardCell piece;
    piece.kind = 3;
    piece.lock = 2;
    piece.jelly = 1;
    BoardCell empty;
    empty.bar_up = 1;
    empty.covered = 1;

    EXPECT_EQ(BoardCell::do_exchange(&piece, &empty), 1);

    // The lock of 2 travels with the piece, while the jelly stays on the square it lies on. The
    // target likewise keeps its wall and its covered mark.
    EXPECT_EQ(piece.kind, -1);
    EXPECT_EQ(piece.lock, 0);
    EXPECT_EQ(piece.jelly, 1);
    EXPECT_EQ(empty.kind, 3);
    EXPECT_EQ(empty.lock, 2);
    EXPECT_EQ(empty.jelly, 0);
    EXPECT_EQ(empty.bar_up, 1);
    EXPECT_EQ(empty.covered, 1);
}

TEST(BoardCellCopy, ExchangeSwapsTheWholeContent) {
    BoardCell a = every_field_set();
    BoardCell b;
    b.kind = 2;
    b.tool = 1;
    b.haveobstacle = "C";
    // The exchange changes both squares in place, so the wanted results have to be built from
    // copies taken beforehand.
    const BoardCell a_before = a;
    const BoardCell b_before = b;

    BoardCell::do_exchange(&a, &b);

    // Each side is the other's content on its own square: a ends with kind 2 and obstacle "C" but
    // keeps map 2, while b gets kind 9 and keeps map 1.
    BoardCell a_want = b_before;
    keep_square_fields(a_want, a_before);
    keep_portals_covering_exclusion(a_want, a_before);
    BoardCell b_want = a_before;
    keep_square_fields(b_want, b_before);
    keep_portals_covering_exclusion(b_want, b_before);
    EXPECT_TRUE(a == a_want);
    EXPECT_TRUE(b == b_want);
}

} // namespace
