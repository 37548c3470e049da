/*
 * Turns the state of a square into the names of its pictures and animations, without changing it.
 * Piece names come from small tables indexed by `tool`; picture names mostly join a word, a number
 * and ".png". An empty string means no picture, and is the answer for a square out of play and for
 * specials a table does not cover.
 */
#include "level/BoardCell.h"

#include <array>
#include <string_view>

namespace {

constexpr std::string_view kBackPicture = "batch_back_128.png";

// Frame word of a colour piece by its special; "" where the special has no picture of its own.
// Time, moves and timer-bomb pieces are drawn as plain pieces under their overlay.
constexpr std::array<std::string_view, 13> kPieceWords{
    "f", "row", "col", "", "bomb", "", "fish", "", "f", "f", "f", "egg", "luck"};

// Skeleton of a colour piece's special; "bomb" is followed by the colour.
constexpr std::array<std::string_view, 7> kPieceSpines{
    "", "qvk_xxx_row_1", "qvk_xxx_col_2", "", "bomb", "", "qvk_xxx_tool_6"};

// Overlay of a colour piece's special from 8 on; "num" is followed by the moves left.
constexpr std::array<std::string_view, 3> kOverlays{"add5seconds.png", "add5moves.png", "num"};

// Frame word of the special shown in combination movies, by special 0..6.
constexpr std::array<std::string_view, 7> kToolWords{"", "row", "col", "", "bomb", "", "fish"};

template <std::size_t N>
std::string_view word_at(const std::array<std::string_view, N>& table, int index) {
    // Indexes past a short table do occur: a timer bomb (10) looked up in the seven skeleton names
    // must give an empty view, not a read out of bounds.
    if (index < 0 || index >= static_cast<int>(N)) return {};
    return table[static_cast<std::size_t>(index)];
}

std::string numbered(std::string_view word, int n) {
    return std::string(word) + std::to_string(n) + ".png";
}

} // namespace

std::string BoardCell::of_get_tex_file_symbol(bool piece_only) const {
    if (!is_playable() || kind < 0) return "";
    if (is_color_piece()) {
        std::string_view word = word_at(kPieceWords, tool);
        if (piece_only && (tool == SPECIAL_ROW || tool == SPECIAL_COL)) word = "f";
        // The empty word is caught before numbering, or a kind 3 piece without a word would be
        // named "3.png". A bomb of kind 3 gives "bomb3.png".
        return word.empty() ? "" : numbered(word, kind);
    }
    switch (kind) {
    case KIND_SPECIAL:
        return colorless_special_picture();
    case KIND_BLOCKER:
        return blocker_picture();
    case KIND_CHOCOLATE:
    case KIND_GOODS_12:
    case KIND_GOODS_13:
        return std::string(kBackPicture);
    case KIND_STONE:
        return stone_picture();
    default:
        return "";
    }
}

std::string BoardCell::colorless_special_picture() const {
    if (tool == SPECIAL_SAME) return "same.png";
    if (tool == SPECIAL_WHEEL) return "wheel.png";
    return "";
}

std::string BoardCell::blocker_picture() const {
    if (is_stone4_kind(sub_kind) || is_big4_kind(sub_kind)) return std::string(kBackPicture);
    switch (sub_kind) {
    case BLOCKER_STONE:
        if (hp <= 0) return "";
        // Colour 3 with hp 2 gives "stone_color3_2.png"; without a colour the same stone is
        // "stone2.png".
        if (is_color(obstacle_color))
            return "stone_color" + std::to_string(obstacle_color) + "_" + numbered("", hp);
        return numbered("stone", hp);
    case BLOCKER_OIL_STONE:
        return hp > 0 ? "stone_oil.png" : "";
    case BLOCKER_HARDSTONE:
        return hp > 0 ? numbered("hardstone", hp) : "";
    case BLOCKER_MUSHROOM:
        return hp > 0 ? numbered("mushroom", hp) : "";
    case BLOCKER_LOTUS:
        // There is no hp test here, so hp 0 gives "lotus0.png"; hit_blocker also accepts a lotus
        // at hp 0 and removes it on the next hit.
        return numbered("lotus", hp);
    case BLOCKER_FACTORY:
    case BLOCKER_CHARGE:
    case BLOCKER_FIREFLY:
    case BLOCKER_COVERING:
    case BLOCKER_BIGSTONE:
        return std::string(kBackPicture);
    default:
        return "";
    }
}

std::string BoardCell::stone_picture() const {
    switch (stone_type) {
    case STONE_MOVE:
        return stone_layers > 0 ? numbered("move_stone", stone_layers) : "";
    case STONE_MOVE_STATIC:
        return stone_layers > 0 ? numbered("move_static_stone", stone_layers) : "";
    case STONE_HARD_MOVE:
        return stone_layers > 0 ? numbered("hard_move_stone", stone_layers) : "";
    case STONE_GHOST:
        return stone_layers == 1 ? std::string(kBackPicture) : "";
    case STONE_BOTTLE:
        // Two layers mean empty and one means filled. hit_stone turns a negative `bottle_color`
        // into 0 before going from 2 to 1, so the filled name gets a valid number.
        if (stone_layers == 2) return "bottle_empty.png";
        return stone_layers == 1 ? numbered("bottle", bottle_color) : "";
    default:
        return "";
    }
}

std::string BoardCell::of_get_spine_symbol() const {
    if (!is_playable()) return "";
    if (is_color_piece()) {
        const std::string_view name = word_at(kPieceSpines, tool);
        // The bomb skeleton differs by colour, as "bomb4" for kind 4; row, column and fish use one
        // name for all colours.
        if (tool == SPECIAL_BOMB) return std::string(name) + std::to_string(kind);
        return std::string(name);
    }
    if (kind != KIND_SPECIAL) return "";
    if (tool == SPECIAL_SAME) return "qvk_xxx_same_5";
    return tool == SPECIAL_WHEEL ? "wheel" : "";
}

std::string BoardCell::of_get_tex_overlay() const {
    if (!is_playable() || !is_color_piece()) return "";
    // The table starts at special 8, so a plain piece asks for index -8 and gets an empty name. A
    // timer bomb lands on "num" and with `timer` 7 becomes "num7.png".
    const std::string_view name = word_at(kOverlays, tool - SPECIAL_ADD_SECONDS);
    if (tool == SPECIAL_TIMER_BOMB) return numbered(name, timer);
    return std::string(name);
}

std::string BoardCell::of_get_tool_tex() const {
    if (!is_playable()) return "";
    // Colours 6 and 7 get no name here, unlike in of_get_tex_file_symbol, and neither does a plain
    // piece, whose word is empty.
    if (kind >= 0 && kind <= 5) {
        const std::string_view word = word_at(kToolWords, tool);
        return word.empty() ? "" : numbered(word, kind);
    }
    return kind == KIND_SPECIAL ? colorless_special_picture() : "";
}
