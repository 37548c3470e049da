/*
 * Small services for the turn code: a busy count, board-wide wind and marking passes, waits
 * measured on the wall clock, and panel lookups that give null while no game layer is attached.
 */
#include "board/view/GameBoard.h"
#include "board/view/PieceSprite.h"
#include "platform/runtime/Stage.h"
#include "scene/LayerGame.h"
#include "scene/PanelDown.h"

void GameBoard::do_busy_done() {
    // A surplus call leaves the count at zero instead of driving it negative.
    if (busy > 0) --busy;
}

void GameBoard::of_refresh_panel_charge() {
    if (PanelDown* down = of_panel_down()) down->of_refresh_charge();
}

void GameBoard::of_reset_wind_all() {
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < columns_; ++col)
            of_reset_wind_single(row, col);
}

void GameBoard::of_mark_all_pieces() {
    for (auto& line : piece_sprites)
        for (PieceSprite* piece : line)
            if (piece) piece->marked = true;
}

double GameBoard::of_now() {
    return plat::Stage::get().clock().wall_seconds();
}

bool GameBoard::of_waited(double since, double seconds) {
    // Absorbs floating-point rounding: 0.2999999 seconds elapsed still satisfies a wait of 0.3.
    constexpr double kSlack = 1e-6;
    return of_now() - since + kSlack >= seconds;
}

PanelUp* GameBoard::of_panel_up() const {
    return layer_game ? layer_game->panel_up : nullptr;
}

PanelDown* GameBoard::of_panel_down() const {
    return layer_game ? layer_game->panel_down : nullptr;
}
