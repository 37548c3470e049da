/*
 * Answers questions about one board square from its own fields and makes the changes that go with
 * them: swapping its two colours, emptying it, giving it a special, and producing a spawner's next
 * piece. The spawner path starts in of_create_by_new_type, takes a type from either the counting
 * picker or the random one, and ends in fill_spawned, which writes into the caller's cell. The
 * counting picker moves the spawner's own counters on, so asking twice is not the same as asking
 * once.
 */
#include "core/RandomSource.h"
#include "level/BoardCell.h"

#include <array>
#include <utility>

namespace {

// Coins a cleared special gives on a first win, by special 1..7.
constexpr std::array<int, 7> kCoinAwardBySpecial{1, 1, 0, 1, 1, 1, 1};

// Fills a fresh cell with what a spawner of the given type makes; false when it makes nothing.
bool fill_spawned(int type, int colors, int timer_moves, bool allow_goods_12, bool allow_goods_13,
                  BoardCell* out) {
    // A false result leaves `out` untouched, because each case writes only once it is sure to
    // succeed. Goods draw a random number only when both kinds are allowed; with one allowed the
    // choice is already made.
    switch (type) {
    case BoardCell::SPAWN_GOODS:
        if (allow_goods_12 && allow_goods_13)
            out->kind = RandomSource::next_below(2) == 1 ? BoardCell::KIND_GOODS_13
                                                         : BoardCell::KIND_GOODS_12;
        else if (allow_goods_12 || allow_goods_13)
            out->kind = allow_goods_12 ? BoardCell::KIND_GOODS_12 : BoardCell::KIND_GOODS_13;
        else
            return false;
        return true;
    case BoardCell::SPAWN_TIMER_BOMB:
        out->kind = RandomSource::next_below(colors);
        out->timer = timer_moves;
        out->tool = BoardCell::SPECIAL_TIMER_BOMB;
        return true;
    case BoardCell::SPAWN_MOVE_STONE:
        out->kind = BoardCell::KIND_STONE;
        out->stone_layers = 1;
        return true;
    case BoardCell::SPAWN_CHOCOLATE:
        out->kind = BoardCell::KIND_CHOCOLATE;
        out->chocolate_layers = 1;
        return true;
    default:
        return false;
    }
}

} // namespace

// Walls on every side rule out a touch except for a tap tool, but the earlier tests on moveoil and
// static stones hold for tap tools as well.
bool BoardCell::can_touch() const {
    if (!is_playable() || !is_movable_content() || moveoil > 0) return false;
    if (kind == KIND_STONE && stone_type == STONE_MOVE_STATIC) return false;
    return !is_walled_all_round() || is_tap_tool();
}

bool BoardCell::can_fall() const {
    return is_playable() && is_movable_content();
}

// Not the opposite of can_touch: moveoil and a static stone both stop a touch, yet neither makes a
// square fixed.
bool BoardCell::is_fixed() const {
    return !is_playable() || lock > 0 || oil > 0 || wind > 0 || kind == KIND_BLOCKER ||
           kind == KIND_CHOCOLATE || bar_down;
}

// The code says where `piece` lies: 1 directly above this square, 2 above to the left, anything
// else above to the right. A diagonal needs just one of its two ways round the corner to be open.
// With code 2 and a bar under the piece, the way right and then down still works if the piece has
// no bar_right and this square no bar_up. Only the piece's ability to move is tested, not this
// square's.
bool BoardCell::can_swap_with(const BoardCell* piece, int code) const {
    if (!piece || !piece->can_move()) return false;
    if (code == 1) return !piece->bar_down && !bar_up;
    if (code == 2) return (!piece->bar_down && !bar_left) || (!piece->bar_right && !bar_up);
    return (!piece->bar_down && !bar_right) || (!piece->bar_left && !bar_up);
}

bool BoardCell::can_be_hit() const {
    return is_playable() && wind == 0 && kind >= 0 && !is_goods() && active;
}

// Specials are ruled out by number range, so one numbered outside SPECIAL_ROW..SPECIAL_WHEEL does
// not stop a square from counting as plain.
bool BoardCell::is_plain_symbol() const {
    return is_playable() && wind == 0 && is_color_piece() &&
           !(tool >= SPECIAL_ROW && tool <= SPECIAL_WHEEL) && lock <= 0 && oil <= 0;
}

bool BoardCell::is_plain_symbol_or_space() const {
    return is_plain_symbol() || is_space();
}

bool BoardCell::is_goods() const {
    return is_playable() && (kind == KIND_GOODS_12 || kind == KIND_GOODS_13);
}

bool BoardCell::is_line_tool() const {
    return is_playable() && is_piece() && (tool == SPECIAL_ROW || tool == SPECIAL_COL);
}

bool BoardCell::is_ghost() const {
    return is_playable() && kind == KIND_STONE && stone_type == STONE_GHOST && stone_layers > 0;
}

bool BoardCell::is_bottle() const {
    return is_playable() && kind == KIND_STONE && stone_type == STONE_BOTTLE && stone_layers > 0;
}

bool BoardCell::is_stone_part() const {
    return is_playable() && kind == KIND_BLOCKER && is_stone4_kind(sub_kind) && hp > 0;
}

bool BoardCell::is_big_stone_part() const {
    return is_playable() && kind == KIND_BLOCKER && is_big4_kind(sub_kind) && hp > 0;
}

bool BoardCell::is_factory_color(int color) const {
    return is_live_blocker(BLOCKER_FACTORY) && obstacle_color == color;
}

bool BoardCell::is_firefly() const {
    return is_live_blocker(BLOCKER_FIREFLY);
}

bool BoardCell::is_mushroom() const {
    return is_live_blocker(BLOCKER_MUSHROOM);
}

bool BoardCell::is_lotus() const {
    return is_live_blocker(BLOCKER_LOTUS);
}

bool BoardCell::is_bigstone() const {
    return is_live_blocker(BLOCKER_BIGSTONE);
}

// A kind above KIND_SPECIAL hides whatever the tool field still holds.
int BoardCell::of_get_tool() const {
    return is_playable() && kind <= KIND_SPECIAL ? tool : 0;
}

bool BoardCell::do_color2() {
    if (!is_playable() || !is_color_piece() || !is_color(color2)) return false;
    // Swapping rather than copying keeps the former colour in color2.
    std::swap(kind, color2);
    return true;
}

// Empties what lies on the square; its bars and its spawner settings keep their values.
bool BoardCell::of_clear_content() {
    kind = KIND_NONE;
    tool = -1;
    sub_kind = 0;
    hp = 0;
    stone_layers = 0;
    stone_type = 0;
    bomb_state = 0;
    timer = 0;
    timer_skip = 0;
    lock = 0;
    oil = 0;
    moveoil = 0;
    havechocolate = 0;
    havetool = 0;
    wind = 0;
    collect_type = 0;
    haveobstacle = "0";
    return true;
}

bool BoardCell::of_set_tool(int color, int new_tool) {
    // All checks come before the first write, so a refused call changes nothing.
    if (color < 0 || color > KIND_SPECIAL || new_tool <= 0 || !is_playable()) return false;
    // These two specials have no colour of their own: the colour passed in must be in range but is
    // then dropped.
    kind = (new_tool == SPECIAL_SAME || new_tool == SPECIAL_WHEEL) ? KIND_SPECIAL : color;
    tool = new_tool;
    if (new_tool == SPECIAL_BOMB) bomb_state = BOMB_FRESH;
    return true;
}

int BoardCell::of_get_coin_award() const {
    if (!is_playable()) return 0;
    // The draw stands first in the test, so each playable square uses up one random number even
    // when it holds no piece. Turning the two conditions round would shift all later draws.
    if (RandomSource::next_below(2) != 1 || !is_piece()) return 0;
    // Special 3 reads index 2 and gives no coin; a tool of 0 or below, or above 7, falls outside
    // the table and gives none either.
    const int index = tool - 1;
    if (index < 0 || index >= static_cast<int>(kCoinAwardBySpecial.size())) return 0;
    return kCoinAwardBySpecial[static_cast<std::size_t>(index)];
}

bool BoardCell::of_create_by_new_type(int colors, int timer_moves, bool allow_goods_12,
                                      bool allow_goods_13, bool force_goods_12, bool force_goods_13,
                                      BoardCell* out) {
    // Type A switches the spawner on: without it nothing is made, even if a type B is set.
    if (!is_new || new_type_a == SPAWN_NONE || !out) return false;
    int type = SPAWN_NONE;
    if (new_sequence) {
        type = next_sequence_type();
    } else {
        type = draw_spawn_type();
        const bool goods_spawner = new_type_a == SPAWN_GOODS || new_type_b == SPAWN_GOODS;
        // Forcing works only in random mode and only settles the type; which goods appear still
        // depends on the allow flags. The draw above has already been made, so forcing does not
        // change how many random numbers are used there.
        if ((force_goods_12 || force_goods_13) && goods_spawner) type = SPAWN_GOODS;
    }
    return fill_spawned(type, colors, timer_moves, allow_goods_12, allow_goods_13, out);
}

// Sequence mode: a run of `new_cycle` type-A cells (one when the cycle is below 1) every time
// the move counter reaches `new_rate_a`.
int BoardCell::next_sequence_type() {
    if (new_cycle < 1) {
        if (new_counter < new_rate_a) return SPAWN_NONE;
        new_counter = 0;
        return new_type_a;
    }
    // With a cycle of 3 and a rate of 5, the first cell waits for the counter to reach 5. The
    // index then goes to 1 and 2, so the next two calls skip the wait, and the third cell puts it
    // back to 0.
    const bool run_under_way = new_index > 0 && new_index < new_cycle;
    if (!run_under_way && new_counter < new_rate_a) return SPAWN_NONE;
    // Zeroed for every cell of a run, so the next wait counts from the last one.
    new_counter = 0;
    if (++new_index >= new_cycle) new_index = 0;
    return new_type_a;
}

// Random mode: type A by its one-in-N chance, then type B by its own, replacing A.
int BoardCell::draw_spawn_type() const {
    int type = SPAWN_NONE;
    // With rates 2 and 4, B comes up 1 time in 4, A 3 times in 8 and nothing 3 times in 8.
    if (new_rate_a > 0 && RandomSource::next_below(new_rate_a) == 0) type = new_type_a;
    if (new_rate_b > 0 && RandomSource::next_below(new_rate_b) == 0) type = new_type_b;
    return type;
}
