#pragma once

#include "board/rules/GridPos.h"
#include "core/CallLog.h"
#include "platform/runtime/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace plat {
class Action;
class Node;
class ParticleBatch;
class Sprite;
} // namespace plat

class BoardCell;
class GameBoard;
struct ClearRecord;
struct ToolAction;

// The effects player of one board: blast movies, particles, flying coins, shakes, markers and
// the push-away of pieces. It decides nothing; the turn cycle tells it what to show. Until the
// effects exist every entry point only records its call in `calls`; node factories give null
// and the shake is an action of no length.
class BoardEffects {
public:
    BoardEffects(plat::Node* board_node, GameBoard* board);

    // A shake of the node: max(1, count) cycles of four moves in `duration`.
    static plat::Action* create_shake(float duration, float amplitude, int count);

    using Callback = std::function<void()>;
    void of_play_coin_add_one(plat::Node* parent, plat::Vec2 from, plat::Vec2 to, Callback callback,
                              bool flight, plat::ParticleBatch* batch);
    void of_play_coin_generate_one(plat::Node* parent, plat::Vec2 from, plat::Vec2 to,
                                   Callback callback, bool flight, plat::ParticleBatch* batch);
    void of_play_bigstone_disappear(int row, int col, int type);
    void of_play_power_collect(int row, int col);
    void of_play_movie_line(int row, int col, int direction, int style);
    void of_play_movie_bomb(int row, int col, int style);
    void of_play_movie_bomb_full_screen(plat::Vec2 point);
    void of_play_movie_bomb_little(int row, int col);
    void of_play_movie_bomb_big(int row, int col);
    void of_play_movie_juneng_create(int row, int col);
    void of_play_movie_tool_create(int row, int col);
    void of_play_movie_bomb_timer_exp(int row, int col);
    void of_play_exchange_without_do(GridPos a, GridPos b);
    plat::Sprite* of_create_wheel_active(GridPos cell);
    void of_create_fish_active(ToolAction& tool);
    plat::Action* of_create_fish_fly(int color);
    void of_play_particle_other(int row, int col, const std::string& frame, int variant);
    void of_play_stone_clear_spine(int row, int col);
    void of_play_move_stone_clear_spine(int row, int col);
    void of_play_throw(const std::string& frame, int row, int col);
    void of_play_movie_box_exp(int row, int col, int number);
    void of_play_phisical_effect(int row, int col, int kind);
    void of_play_tool_needing(const ToolAction& tool);
    plat::Node* of_play_touch_light_clipping(int row, int col);
    void of_play_tool_area_light(int row, int col);
    void of_play_effect_clearing(GridPos cell, const BoardCell& before, const BoardCell& after,
                                 const ClearRecord& record);
    void of_play_score_adding(GridPos cell, std::int64_t score, int flag);
    void of_play_add_coin(int kind, int row, int col, int coins);

    plat::Node* board_node = nullptr;
    GameBoard* board = nullptr;
    std::vector<plat::Node*> fish_arrows; // fish arrows in flight
    CallLog calls;
};
