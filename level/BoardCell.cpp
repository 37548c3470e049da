/*
 * Holds the copying, swapping and clean-up of one board square. Copies come in two widths:
 * of_copy_all takes nearly the whole cell, while of_copy_dynamic takes only the content that
 * travels when pieces change places, and do_exchange is built from both. of_format turns arbitrary
 * field values into a consistent cell, first by clamping each field alone and then by rules
 * between fields. Its steps depend on their order, since later ones read the kind that earlier
 * ones settled.
 */
#include "level/BoardCell.h"

#include "core/RandomSource.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

void clamp(std::int32_t& value, std::int32_t low, std::int32_t high) {
    value = std::clamp(value, low, high);
}

// Hit points a blocker may have, and whether its `obstacle_color` means something.
struct BlockerRange {
    // Both ends are included; a blocker with a single code has the same value in both.
    std::int32_t first_sub_kind;
    std::int32_t last_sub_kind;
    std::int32_t max_hp;
    bool has_color;
};

// A hardstone given 9 hit points comes out with 5 and no colour. A sub kind outside these ranges
// keeps its hit points and colour in format_blocker_range.
constexpr std::array<BlockerRange, 12> kBlockerRanges{{
    {BoardCell::BLOCKER_STONE, BoardCell::BLOCKER_STONE, 5, true},
    {BoardCell::BLOCKER_OIL_STONE, BoardCell::BLOCKER_OIL_STONE, 1, false},
    {BoardCell::BLOCKER_STONE4_FIRST, BoardCell::BLOCKER_STONE4_LAST, 3, false},
    {BoardCell::BLOCKER_BIG4_FIRST, BoardCell::BLOCKER_BIG4_LAST, 6, false},
    {BoardCell::BLOCKER_FACTORY, BoardCell::BLOCKER_FACTORY, 4, true},
    {BoardCell::BLOCKER_CHARGE, BoardCell::BLOCKER_CHARGE, 201, true},
    {BoardCell::BLOCKER_FIREFLY, BoardCell::BLOCKER_FIREFLY, 200, false},
    {BoardCell::BLOCKER_HARDSTONE, BoardCell::BLOCKER_HARDSTONE, 5, false},
    {BoardCell::BLOCKER_MUSHROOM, BoardCell::BLOCKER_MUSHROOM, 2, false},
    {BoardCell::BLOCKER_COVERING, BoardCell::BLOCKER_COVERING, 2, false},
    {BoardCell::BLOCKER_LOTUS, BoardCell::BLOCKER_LOTUS, 2, false},
    {BoardCell::BLOCKER_BIGSTONE, BoardCell::BLOCKER_BIGSTONE, 20, false},
}};

// The codes an obstacle hidden under a stone may have; "0" is none.
constexpr std::string_view kObstacleCodes = "0ABCDEHIJKOPQRSTUVXY";

// Exactly one character is accepted, so an empty or longer string is refused even when its letters
// are in the list.
bool is_obstacle_code(const std::string& code) {
    return code.size() == 1 && kObstacleCodes.find(code[0]) != std::string_view::npos;
}

// The fields that stay with the square when its content is copied or cleared wholesale.
struct CoveringFields {
    // covering_of fills this by position and all members have one type, so a changed order here
    // would mix up values without a compile error.
    std::int32_t covered, a, b, height, width, row, col, anchor;
};

CoveringFields covering_of(const BoardCell& cell) {
    return {cell.covered,        cell.covering_a,   cell.covering_b,   cell.covering_height,
            cell.covering_width, cell.covering_row, cell.covering_col, cell.covering_anchor};
}

void set_covering(BoardCell& cell, const CoveringFields& f) {
    cell.covered = f.covered;
    cell.covering_a = f.a;
    cell.covering_b = f.b;
    cell.covering_height = f.height;
    cell.covering_width = f.width;
    cell.covering_row = f.row;
    cell.covering_col = f.col;
    cell.covering_anchor = f.anchor;
}

} // namespace

// The caller owns the new cell. Since of_copy_all keeps the target's own links, covering and
// excluded flag, the clone has a fresh cell's values there, not the source's.
BoardCell* BoardCell::of_clone() const {
    auto* clone = new BoardCell();
    of_copy_all(this, clone);
    return clone;
}

// Does nothing when either cell is null or both are the same.
void BoardCell::of_copy_all(const BoardCell* src, BoardCell* dst) {
    if (!src || !dst || src == dst) return;
    // Moved out before the assignment below overwrites them, and moved back after it, which spares
    // copying the lists.
    std::vector<GridPos> from = std::move(dst->from);
    std::vector<GridPos> to = std::move(dst->to);
    const CoveringFields covering = covering_of(*dst);
    const std::uint8_t excluded = dst->excluded;
    *dst = *src;
    dst->from = std::move(from);
    dst->to = std::move(to);
    set_covering(*dst, covering);
    dst->excluded = excluded;
}

// Square fields such as map, jelly, footcloth and the covering stay with dst. A new field that
// should travel with a piece must be added here, or do_exchange leaves it behind.
void BoardCell::of_copy_dynamic(const BoardCell* src, BoardCell* dst) {
    if (!src || !dst || src == dst) return;
    dst->kind = src->kind;
    dst->sub_kind = src->sub_kind;
    dst->lotus_hit = src->lotus_hit;
    dst->hp = src->hp;
    dst->final_hit_armed = src->final_hit_armed;
    dst->obstacle_color = src->obstacle_color;
    dst->charge_tool = src->charge_tool;
    dst->stone_layers = src->stone_layers;
    dst->stone_type = src->stone_type;
    dst->bottle_color = src->bottle_color;
    dst->chocolate_layers = src->chocolate_layers;
    dst->tool = src->tool;
    dst->bomb_state = src->bomb_state;
    dst->wheel_mode = src->wheel_mode;
    dst->wheel_dir = src->wheel_dir;
    dst->timer = src->timer;
    dst->timer_skip = src->timer_skip;
    dst->color2 = src->color2;
    dst->lock = src->lock;
    dst->oil = src->oil;
    dst->coin = src->coin;
    dst->wind = src->wind;
    dst->moveoil = src->moveoil;
    dst->havechocolate = src->havechocolate;
    dst->havetool = src->havetool;
    dst->haveobstacle = src->haveobstacle;
    dst->collect_type = src->collect_type;
    dst->bigstone_type = src->bigstone_type;
    dst->bigstone_hp = src->bigstone_hp;
    dst->bigstone_height = src->bigstone_height;
    dst->bigstone_width = src->bigstone_width;
    dst->bigstone_row = src->bigstone_row;
    dst->bigstone_col = src->bigstone_col;
    dst->bigstone_anchor = src->bigstone_anchor;
    dst->active = src->active;
    dst->double_blast = src->double_blast;
    dst->triggered = src->triggered;
    dst->force_remove = src->force_remove;
}

// Returns 1 when the exchange was made and 0 when either cell is null. Exchanging a cell with
// itself changes nothing and still returns 1.
int BoardCell::do_exchange(BoardCell* a, BoardCell* b) {
    if (!a || !b) return 0;
    // Keeps the content of a, which the next copy overwrites. The fields of_copy_all holds back
    // are not needed, as the last copy does not read them.
    BoardCell held;
    of_copy_all(a, &held);
    of_copy_dynamic(b, a);
    of_copy_dynamic(&held, b);
    return 1;
}

// Clamping comes first so that the rules see values in range. An unplayable square loses its kind
// before the content rules run, and these then clear what belongs to that kind.
void BoardCell::of_format() {
    format_clamp_ranges();
    if (new_type_a == SPAWN_NONE) new_type_b = SPAWN_NOTHING;
    if (!is_playable()) format_out_of_play();
    format_content_rules();
    format_specials_and_colors();
    // The jelly rules come last because the steps above may still change the kind.
    if (road) jelly = 0;
    // A factory with hit points left never keeps jelly, a firefly only below 100: at 99 it stays,
    // at 100 it goes.
    if (kind == KIND_BLOCKER && hp > 0 &&
        (sub_kind == BLOCKER_FACTORY || (sub_kind == BLOCKER_FIREFLY && hp >= 100)))
        jelly = 0;
}

void BoardCell::format_clamp_ranges() {
    clamp(map, 0, 5);
    clamp(footcloth, 0, 1);
    clamp(jelly, 0, 5);

    clamp(covered, 0, 1);
    clamp(covering_a, 0, 7);
    clamp(covering_b, 0, 300);
    clamp(covering_height, 0, 20);
    clamp(covering_width, 0, 20);
    // Here -1 is a legal value, unlike for the height and width, so the lower bound differs.
    clamp(covering_row, -1, 20);
    clamp(covering_col, -1, 20);
    clamp(covering_anchor, 0, 1);

    clamp(bigstone_type, 0, 8);
    clamp(bigstone_hp, 0, 16);
    clamp(bigstone_height, 0, 20);
    clamp(bigstone_width, 0, 20);
    clamp(bigstone_row, -1, 20);
    clamp(bigstone_col, -1, 20);
    clamp(bigstone_anchor, 0, 1);

    clamp(collect_type, 0, 9);
    clamp(new_type_a, 0, 4);
    clamp(new_type_b, -1, 4);
    // Rates never reach 0, even for a square that spawns nothing.
    clamp(new_rate_a, 1, 10000);
    clamp(new_rate_b, 1, 10000);
    clamp(kind, -1, 13);

    format_blocker_range();

    clamp(bottle_color, -1, 5);
    clamp(bear_anchor, 0, 1);
    clamp(bear_height, 0, 9);
    clamp(bear_width, 0, 9);
    clamp(charge_tool, 0, 7);
    clamp(stone_layers, 0, 5);
    clamp(chocolate_layers, 0, 2);
    clamp(moveoil, 0, 2);
    clamp(havechocolate, 0, 2);
    clamp(havetool, 0, 7);
    // The alias is dropped here, while the same value in tool becomes SPECIAL_ROW in
    // format_specials_and_colors.
    if (havetool == SPECIAL_ROW_ALIAS) havetool = SPECIAL_NONE;

    // Anything unreadable becomes "0", so a bad code hides nothing.
    if (!is_obstacle_code(haveobstacle)) haveobstacle = "0";

    clamp(tool, 0, 12);
    clamp(bomb_state, 0, 4);
    clamp(timer, 0, 30);
    clamp(color2, -1, 7);
    clamp(lock, 0, 3);
    clamp(oil, 0, 2);
    clamp(coin, 0, 2);
    clamp(wind, 0, 2);
}

// Hit points and colour by blocker kind, whatever the content kind.
void BoardCell::format_blocker_range() {
    for (const BlockerRange& range : kBlockerRanges) {
        if (sub_kind < range.first_sub_kind || sub_kind > range.last_sub_kind) continue;
        clamp(hp, 0, range.max_hp);
        if (range.has_color)
            clamp(obstacle_color, -1, 7);
        else
            obstacle_color = -1;
        if (sub_kind == BLOCKER_LOTUS) lotus_hit = 0;
        return;
    }
}

// Leaves tool, coin and the blocker fields alone, since format_content_rules clears them once the
// kind is KIND_NONE.
void BoardCell::format_out_of_play() {
    bear_anchor = 0;
    kind = KIND_NONE;
    lock = 0;
    oil = 0;
    jelly = 0;
    footcloth = 0;
    wind = 0;
    moveoil = 0;
    havechocolate = 0;
    havetool = 0;
    haveobstacle = "0";
    collect_type = 0;
}

// Each field that belongs to one kind of content is reset when the cell holds another, so a
// leftover value cannot act on the new content.
void BoardCell::format_content_rules() {
    if (kind != KIND_BLOCKER) {
        sub_kind = 0;
        obstacle_color = -1;
        hp = 0;
    }
    if (kind != KIND_CHOCOLATE) chocolate_layers = 0;
    if (kind != KIND_STONE) {
        stone_layers = 0;
        stone_type = 0;
    }
    // Runs before format_specials_and_colors, so a tool on a cell that is no piece is gone before
    // it could turn the kind into KIND_SPECIAL.
    if (!is_piece()) {
        tool = 0;
        lock = 0;
        oil = 0;
        coin = 0;
    }
    if (kind == KIND_NONE) collect_type = 0;

    // Empty cells, pieces and these two goods cannot have anything hidden under them.
    const bool hides_nothing =
        kind < 0 || is_piece() || kind == KIND_GOODS_12 || kind == KIND_GOODS_13;
    const bool ghost = kind == KIND_STONE && stone_type == STONE_GHOST;
    const bool bottle = kind == KIND_STONE && stone_type == STONE_BOTTLE;
    if (hides_nothing) {
        havechocolate = 0;
        havetool = 0;
        haveobstacle = "0";
    }
    if (kind == KIND_CHOCOLATE || ghost || bottle) havechocolate = 0;

    // The comparison covers each sub kind numbered from BLOCKER_FACTORY up, so the numbering of
    // these codes matters.
    if (ghost || (kind == KIND_BLOCKER && sub_kind >= BLOCKER_FACTORY)) moveoil = 0;
}

void BoardCell::format_specials_and_colors() {
    // Kind and tool are made to agree in both directions: either of these tools forces the special
    // kind, and a special kind with any other tool gets SPECIAL_SAME.
    if (tool == SPECIAL_SAME || tool == SPECIAL_WHEEL)
        kind = KIND_SPECIAL;
    else if (kind == KIND_SPECIAL)
        tool = SPECIAL_SAME;
    else if (tool == SPECIAL_ROW_ALIAS)
        tool = SPECIAL_ROW;

    // Keeps the second colour different from the kind: kind 4 with color2 4 gives 3, and kind 0
    // gives 1, as 0 has no lower neighbour.
    if (kind >= 0 && kind == color2) color2 = kind == 0 ? 1 : kind - 1;

    // Wind and a piece do not share a square, and the wind stays. A piece removed here takes no
    // random draw below.
    if (wind > 0 && is_piece()) {
        kind = KIND_NONE;
        tool = SPECIAL_NONE;
    } else if (kind == 6 || kind == 7) {
        // The only step of the clean-up that draws a random number, so formatting a cell of these
        // two kinds can give a different result each time.
        kind = RandomSource::next_below(6);
    }
}
