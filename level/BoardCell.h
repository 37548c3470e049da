#pragma once

#include "board/rules/GridPos.h"

#include <cstdint>
#include <string>
#include <vector>

struct ClearRecord;

// The record of one board square: what the square is (in play, jelly, walls, portals, spawner,
// road, exit), what it holds (a piece, a special, a blocker, chocolate, a movable stone, goods,
// nothing) and the layers over its content. Also the rules that act on one square: hits, the
// questions the match, swap and fall rules ask, picture names and the spawner rule.
class BoardCell {
public:
    // Content kind (`kind`); 0..7 are the colour pieces.
    enum CellKind : std::int32_t {
        KIND_NONE = -1,
        KIND_COLOR_LAST = 7,
        KIND_SPECIAL = 8, // colourless special: same-colour bomb, wheel
        KIND_BLOCKER = 9, // `sub_kind` says which
        KIND_CHOCOLATE = 10,
        KIND_STONE = 11, // movable stone; `stone_type` says which
        KIND_GOODS_12 = 12,
        KIND_GOODS_13 = 13,
    };

    // Blocker kind (`sub_kind` of a kind-9 square).
    enum BlockerKind : std::int32_t {
        BLOCKER_STONE = 0, // coloured when `obstacle_color` is 0..7
        BLOCKER_OIL_STONE = 1,
        BLOCKER_STONE4_FIRST = 10, // 2x2 stone: 10 bottom-left, 11 above, 12 above-right, 13 right
        BLOCKER_STONE4_LAST = 13,
        BLOCKER_BIG4_FIRST = 20, // 2x2 big stone, same order
        BLOCKER_BIG4_LAST = 23,
        BLOCKER_FACTORY = 30,
        BLOCKER_CHARGE = 40,
        BLOCKER_FIREFLY = 50,
        BLOCKER_HARDSTONE = 60,
        BLOCKER_MUSHROOM = 70,
        BLOCKER_COVERING = 80,
        BLOCKER_LOTUS = 90,
        BLOCKER_BIGSTONE = 100,
    };

    // Special carried by a piece (`tool`).
    enum CellTool : std::int32_t {
        SPECIAL_NONE = 0,
        SPECIAL_ROW = 1,
        SPECIAL_COL = 2,
        SPECIAL_ROW_ALIAS = 3, // normalised to SPECIAL_ROW
        SPECIAL_BOMB = 4,
        SPECIAL_SAME = 5,
        SPECIAL_FISH = 6,
        SPECIAL_WHEEL = 7,
        SPECIAL_ADD_SECONDS = 8,
        SPECIAL_ADD_MOVES = 9,
        SPECIAL_TIMER_BOMB = 10,
        SPECIAL_EGG = 11,
        SPECIAL_LUCK_EGG = 12,
    };

    // Kind of a movable stone (`stone_type`).
    enum StoneType : std::int32_t {
        STONE_MOVE = 0,
        STONE_GHOST = 1,
        STONE_MOVE_STATIC = 2,
        STONE_HARD_MOVE = 3,
        STONE_BOTTLE = 4,
    };

    // State of a bomb special (`bomb_state`).
    enum BombState : std::int32_t {
        BOMB_NONE = 0,
        BOMB_FRESH = 1,
        BOMB_GONE_OFF = 2,
        BOMB_DOUBLE = 3,
        BOMB_DOUBLE_GONE_OFF = 4,
    };

    // What a spawner makes (`new_type_a`, `new_type_b`).
    enum SpawnType : std::int32_t {
        SPAWN_NOTHING = -1, // type B only
        SPAWN_NONE = 0,
        SPAWN_GOODS = 1,
        SPAWN_TIMER_BOMB = 2,
        SPAWN_MOVE_STONE = 3,
        SPAWN_CHOCOLATE = 4,
    };

    // What every scan, hint search and damage pass reads comes first and together, so that a
    // sweep over the board's row-major squares reads one or two cache lines per square: in
    // play, content and special, the layers, exit and walls, and the clear state. What the
    // scan's first sweep reads fits in the first 32 bytes. The groups below hold the rest.
    std::int32_t map = 1; // 1: in play
    std::int32_t kind = -1;
    std::int32_t tool = 0;
    std::int32_t footcloth = 0;
    std::int32_t moveoil = 0;
    std::int32_t oil = 0;
    std::uint8_t exit = 0;
    std::uint8_t active = 1;
    std::uint8_t double_blast = 0;
    std::uint8_t triggered = 0;
    std::uint8_t excluded = 0;
    std::uint8_t bar_up = 0;
    std::uint8_t bar_left = 0;
    std::uint8_t bar_right = 0;
    std::uint8_t bar_down = 0;
    std::int32_t bomb_state = 0;
    std::int32_t lock = 0;
    std::int32_t wind = 0; // 2 intact, 1 loosened
    std::int32_t stone_type = 0;
    // The square itself.
    std::int32_t jelly = 0;
    std::int32_t bear_anchor = 0;
    std::int32_t bear_height = 0;
    std::int32_t bear_width = 0;
    GridPos bear_origin;
    // Spawner.
    std::uint8_t is_new = 0;
    std::int32_t new_type_a = 0;
    std::int32_t new_type_b = -1;
    std::int32_t new_rate_a = 1;
    std::int32_t new_rate_b = -1;
    std::int32_t new_cycle = 0;
    std::uint8_t new_sequence = 0;
    std::int32_t new_counter = 0;
    std::int32_t new_index = 0;
    // Walls, portals, exit, road.
    std::vector<GridPos> from; // portal exits
    std::vector<GridPos> to;   // portal entries
    std::uint8_t road = 0;
    std::uint8_t has_from = 0;
    std::uint8_t has_to = 0;
    // Content.
    std::int32_t sub_kind = 0;
    std::int32_t lotus_hit = 0;
    std::int32_t hp = 0;
    std::uint8_t final_hit_armed = 0;
    std::int32_t obstacle_color = -1;
    std::int32_t charge_tool = 0;
    std::int32_t stone_layers = 0;
    std::int32_t bottle_color = -1;
    std::int32_t chocolate_layers = 0;
    std::int32_t wheel_mode = 0;
    std::int32_t wheel_dir = -1;
    std::int32_t timer = 0;
    std::uint8_t timer_skip = 1;
    std::int32_t color2 = -1;
    // Layers over the content.
    std::int32_t coin = 0;
    // Hidden under a stone.
    std::int32_t havechocolate = 0;
    std::int32_t havetool = 0;
    std::string haveobstacle = "0";
    std::int32_t collect_type = 0;
    std::int32_t last_new_color = -1;
    // Covering (what lies under it is in the model's shadow grid).
    std::int32_t covered = 0;
    std::int32_t covering_a = 0;
    std::int32_t covering_b = 0;
    std::int32_t covering_height = 0;
    std::int32_t covering_width = 0;
    std::int32_t covering_row = -1;
    std::int32_t covering_col = -1;
    std::int32_t covering_anchor = 0;
    // Bigstone.
    std::int32_t bigstone_type = 0;
    std::int32_t bigstone_hp = 0;
    std::int32_t bigstone_height = 0;
    std::int32_t bigstone_width = 0;
    std::int32_t bigstone_row = -1;
    std::int32_t bigstone_col = -1;
    std::int32_t bigstone_anchor = 0;
    // Clear state.
    std::uint8_t force_remove = 0;

    BoardCell() = default;
    BoardCell(const BoardCell&) = default;
    BoardCell& operator=(const BoardCell&) = default;
    ~BoardCell() = default;
    friend bool operator==(const BoardCell&, const BoardCell&) = default;

    // Copy, clone and exchange.
    // A new record (the caller owns it) copied with of_copy_all.
    BoardCell* of_clone() const;
    // Every field but dst's own portal lists, covering fields and `excluded`.
    static void of_copy_all(const BoardCell* src, BoardCell* dst);
    // Only what moves with the content: kind, blocker and stone fields, special, layers, hidden
    // obstacle, bigstone and clear state; the square's own fields (map, jelly, walls, spawner,
    // portals, exit, road, bear, covering) stay.
    static void of_copy_dynamic(const BoardCell* src, BoardCell* dst);
    // Swaps the two contents as of_copy_dynamic moves them; 1, or 0 when either is null.
    static int do_exchange(BoardCell* a, BoardCell* b);

    // Normalisation of a loaded or generated square.
    void of_format();

    // Hits.
    // Applies one hit to the outermost thing it reaches; true when it landed.
    bool do_hit(int hit);
    // Applies the record's hits in order until one ends the turn; true when any landed.
    bool do_clear(const ClearRecord& record);
    // The hit that reaches the piece under its lock and oil (0 when none does or no piece).
    int of_get_hit_after_layers(const ClearRecord& record) const;
    // The first hit, which the lock of a locked piece takes (0 when unlocked or no piece).
    int of_get_lock_hit(const ClearRecord& record) const;

    // Queries.
    // A colour 0..7 (of a piece, an obstacle, a spawner's last draw).
    static bool is_color(int value) { return value >= 0 && value <= KIND_COLOR_LAST; }
    // The square is in play.
    bool is_playable() const { return map == 1; }
    // Holds a piece: a colour 0..7 or a colourless special.
    bool is_piece() const { return kind >= 0 && kind <= KIND_SPECIAL; }
    bool is_color_piece() const { return is_color(kind); }
    // A blocker sub-kind that is one part of a 2x2 stone (10..13), of a 2x2 big stone (20..23).
    static bool is_stone4_kind(int sub) {
        return sub >= BLOCKER_STONE4_FIRST && sub <= BLOCKER_STONE4_LAST;
    }
    static bool is_big4_kind(int sub) {
        return sub >= BLOCKER_BIG4_FIRST && sub <= BLOCKER_BIG4_LAST;
    }
    // Movable content in play, not walled on all four sides. Inline, as the fall asks it of every
    // square each frame.
    bool can_move() const {
        return is_playable() && is_movable_content() && !is_walled_all_round();
    }
    // The player may pick it: as can_move, without moving oil or a static stone; walled all
    // round only for a tap special.
    bool can_touch() const;
    // A colour piece with a row, column, bomb or fish special (fired by a tap).
    bool is_tap_tool() const {
        return is_color_piece() && (tool == SPECIAL_ROW || tool == SPECIAL_COL ||
                                    tool == SPECIAL_BOMB || tool == SPECIAL_FISH);
    }
    // Movable content in play, walls aside.
    bool can_fall() const;
    // Nothing here moves: out of play, a layer, a blocker, chocolate or a wall below.
    bool is_fixed() const;
    // Whether piece may move into this square from above (code 1), above-left (2) or
    // above-right (any other), past the walls between them.
    bool can_swap_with(const BoardCell* piece, int code) const;
    bool can_be_hit() const;
    // An empty square in play, without wind.
    bool is_space() const { return is_playable() && wind == 0 && kind < 0; }
    // A colour piece in play with no special (a timer, egg or bonus piece counts), no lock or oil.
    bool is_plain_symbol() const;
    bool is_plain_symbol_or_space() const;
    bool is_goods() const;
    bool is_line_tool() const;
    bool is_ghost() const;
    bool is_bottle() const;
    bool is_stone_part() const;
    bool is_big_stone_part() const;
    bool is_factory_color(int color) const;
    bool is_firefly() const;
    bool is_mushroom() const;
    bool is_lotus() const;
    bool is_bigstone() const;

    // Content operations.
    // The colour 0..7 of a piece in play; -1 for anything else.
    int of_get_color() const { return is_playable() && is_color_piece() ? kind : -1; }
    // The special of a piece in play (or of an empty square); 0 for anything else.
    int of_get_tool() const;
    // A two-colour piece shows its second colour (the two swap); false when it has none.
    bool do_color2();
    // Empties the content, its layers and what it hides; always true.
    bool of_clear_content();
    // Puts a special of that colour (kind 0..8) here; a colour bomb or wheel takes kind 8, a bomb
    // starts fresh. False when the arguments or the square do not allow it.
    bool of_set_tool(int color, int new_tool);
    // Coins this square's special gives when cleared on a first win: 1 on one draw in two
    // (none for a column special), else 0.
    int of_get_coin_award() const;

    // Picture and animation names of the content ("" when none).
    std::string of_get_tex_file_symbol(bool piece_only) const;
    std::string of_get_spine_symbol() const;
    std::string of_get_tex_overlay() const;
    std::string of_get_tool_tex() const;

    // Spawner rule: fills `out` (a fresh default cell) and returns true when this spawner
    // produces something.
    bool of_create_by_new_type(int colors, int timer_moves, bool allow_goods_12,
                               bool allow_goods_13, bool force_goods_12, bool force_goods_13,
                               BoardCell* out);

private:
    bool is_blocker(int sub) const { return kind == KIND_BLOCKER && sub_kind == sub; }
    bool is_live_blocker(int sub) const { return is_playable() && is_blocker(sub) && hp > 0; }
    bool is_walled_all_round() const { return bar_up && bar_left && bar_right && bar_down; }
    // Content that can leave the square: present, not a blocker or chocolate, no lock, oil or
    // wind.
    bool is_movable_content() const {
        return kind >= 0 && kind != KIND_BLOCKER && kind != KIND_CHOCOLATE && lock <= 0 &&
               oil <= 0 && wind == 0;
    }

    void format_clamp_ranges();
    void format_blocker_range();
    void format_out_of_play();
    void format_content_rules();
    void format_specials_and_colors();

    bool hit_instant();
    bool hit_content(int hit);
    bool hit_piece();
    bool hit_blocker(int hit);
    bool hit_stone(int hit);
    void remove_blocker();

    std::string colorless_special_picture() const;
    std::string blocker_picture() const;
    std::string stone_picture() const;

    int next_sequence_type();
    int draw_spawn_type() const;
};
