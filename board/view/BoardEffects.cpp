#include "board/view/BoardEffects.h"

#include "board/rules/ToolAction.h"
#include "core/PF.h"
#include "platform/runtime/Actions.h"

#include <string>

namespace {

std::string text_of(int value) {
    return std::to_string(value);
}
std::string text_of(std::int64_t value) {
    return std::to_string(value);
}
std::string text_of(bool value) {
    return value ? "1" : "0";
}
std::string text_of(const std::string& value) {
    return value;
}
std::string text_of(GridPos p) {
    return "(" + std::to_string(p.row) + "," + std::to_string(p.col) + ")";
}
std::string text_of(plat::Vec2 p) {
    return "(" + PF::tostring(p.x) + "," + PF::tostring(p.y) + ")";
}

// The arguments of a call as one blank-separated text.
template <class... Args> std::string args_text(const Args&... args) {
    std::string text;
    ((text += (text.empty() ? "" : " ") + text_of(args)), ...);
    return text;
}

} // namespace

BoardEffects::BoardEffects(plat::Node* node, GameBoard* owner) : board_node(node), board(owner) {}

plat::Action* BoardEffects::create_shake(float, float, int) {
    return plat::act::delay(0);
}

void BoardEffects::of_play_coin_add_one(plat::Node*, plat::Vec2 from, plat::Vec2 to, Callback,
                                        bool flight, plat::ParticleBatch*) {
    calls.add("of_play_coin_add_one", args_text(from, to, flight));
}

void BoardEffects::of_play_coin_generate_one(plat::Node*, plat::Vec2 from, plat::Vec2 to, Callback,
                                             bool flight, plat::ParticleBatch*) {
    calls.add("of_play_coin_generate_one", args_text(from, to, flight));
}

void BoardEffects::of_play_bigstone_disappear(int row, int col, int type) {
    calls.add("of_play_bigstone_disappear", args_text(row, col, type));
}

void BoardEffects::of_play_power_collect(int row, int col) {
    calls.add("of_play_power_collect", args_text(row, col));
}

void BoardEffects::of_play_movie_line(int row, int col, int direction, int style) {
    calls.add("of_play_movie_line", args_text(row, col, direction, style));
}

void BoardEffects::of_play_movie_bomb(int row, int col, int style) {
    calls.add("of_play_movie_bomb", args_text(row, col, style));
}

void BoardEffects::of_play_movie_bomb_full_screen(plat::Vec2 point) {
    calls.add("of_play_movie_bomb_full_screen", args_text(point));
}

void BoardEffects::of_play_movie_bomb_little(int row, int col) {
    calls.add("of_play_movie_bomb_little", args_text(row, col));
}

void BoardEffects::of_play_movie_bomb_big(int row, int col) {
    calls.add("of_play_movie_bomb_big", args_text(row, col));
}

void BoardEffects::of_play_movie_juneng_create(int row, int col) {
    calls.add("of_play_movie_juneng_create", args_text(row, col));
}

void BoardEffects::of_play_movie_tool_create(int row, int col) {
    calls.add("of_play_movie_tool_create", args_text(row, col));
}

void BoardEffects::of_play_movie_bomb_timer_exp(int row, int col) {
    calls.add("of_play_movie_bomb_timer_exp", args_text(row, col));
}

void BoardEffects::of_play_exchange_without_do(GridPos a, GridPos b) {
    calls.add("of_play_exchange_without_do", args_text(a, b));
}

plat::Sprite* BoardEffects::of_create_wheel_active(GridPos cell) {
    calls.add("of_create_wheel_active", args_text(cell));
    return nullptr;
}

void BoardEffects::of_create_fish_active(ToolAction& tool) {
    calls.add("of_create_fish_active", args_text(static_cast<int>(tool.kind), tool.pos1));
}

plat::Action* BoardEffects::of_create_fish_fly(int color) {
    calls.add("of_create_fish_fly", args_text(color));
    return nullptr;
}

void BoardEffects::of_play_particle_other(int row, int col, const std::string& frame, int variant) {
    calls.add("of_play_particle_other", args_text(row, col, frame, variant));
}

void BoardEffects::of_play_stone_clear_spine(int row, int col) {
    calls.add("of_play_stone_clear_spine", args_text(row, col));
}

void BoardEffects::of_play_move_stone_clear_spine(int row, int col) {
    calls.add("of_play_move_stone_clear_spine", args_text(row, col));
}

void BoardEffects::of_play_throw(const std::string& frame, int row, int col) {
    calls.add("of_play_throw", args_text(frame, row, col));
}

void BoardEffects::of_play_movie_box_exp(int row, int col, int number) {
    calls.add("of_play_movie_box_exp", args_text(row, col, number));
}

void BoardEffects::of_play_phisical_effect(int row, int col, int kind) {
    calls.add("of_play_phisical_effect", args_text(row, col, kind));
}

void BoardEffects::of_play_tool_needing(const ToolAction& tool) {
    calls.add("of_play_tool_needing", args_text(static_cast<int>(tool.kind), tool.pos1));
}

plat::Node* BoardEffects::of_play_touch_light_clipping(int row, int col) {
    calls.add("of_play_touch_light_clipping", args_text(row, col));
    return nullptr;
}

void BoardEffects::of_play_tool_area_light(int row, int col) {
    calls.add("of_play_tool_area_light", args_text(row, col));
}

void BoardEffects::of_play_effect_clearing(GridPos cell, const BoardCell&, const BoardCell&,
                                           const ClearRecord&) {
    calls.add("of_play_effect_clearing", args_text(cell));
}

void BoardEffects::of_play_score_adding(GridPos cell, std::int64_t score, int flag) {
    calls.add("of_play_score_adding", args_text(cell, score, flag));
}

void BoardEffects::of_play_add_coin(int kind, int row, int col, int coins) {
    calls.add("of_play_add_coin", args_text(kind, row, col, coins));
}
