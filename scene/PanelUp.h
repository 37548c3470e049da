#pragma once

#include "board/rules/GridPos.h"
#include "core/CallLog.h"

#include <cstdint>
#include <string>
#include <vector>

class LayerGame;

// The upper panel of the level scene: level number, moves or time, the goal slots and the coin
// award of the success sequence. Until its widgets exist it keeps the calls the board makes
// into it in `calls`; the goal flights hold nothing on the board.
class PanelUp {
public:
    explicit PanelUp(LayerGame* layer);
    PanelUp(const PanelUp&) = delete;
    PanelUp& operator=(const PanelUp&) = delete;

    void of_refresh_moves_and_time();
    void of_refresh_target(bool count_down, const std::string& name);
    // Goal pictures flying from square (row, col) to the goal slots.
    void of_play_target_add(const std::vector<std::string>& pictures, int row, int col);
    // Coins flying from square (row, col) to the coin award; each adds 1 to it.
    void of_play_coin_add(int row, int col, int count);
    void of_play_role_smile();
    void of_play_role_smile_clap();
    // The bugs at the exit show their escape before the level fails.
    void of_play_fail_bug_up(const std::vector<GridPos>& bugs);
    // An energy-mode special was handed out.
    void of_on_charge_tool_created();
    // The success sequence's wait before its logo, by the first unfinished goal's picture:
    // 1.2 for "f12.png" or "f13.png", 2.0 for "target_firefly.png" or "target_bear.png", 0.8
    // for any other; 0 when every goal is done.
    float of_get_first_open_target_scale() const;
    // The coin award replaces the goals in the panel.
    void of_show_coin_award();
    // The moves and time labels jump once.
    void of_jump_moves_and_time();

    LayerGame* layer_game = nullptr;
    std::int64_t coin_award = 0; // starts at the manager's count
    CallLog calls;
};
