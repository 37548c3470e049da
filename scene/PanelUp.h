#pragma once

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

    LayerGame* layer_game = nullptr;
    std::int64_t coin_award = 0; // starts at the manager's count
    CallLog calls;
};
