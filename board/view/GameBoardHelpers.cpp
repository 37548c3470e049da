#include "board/view/BoardEffects.h"
#include "board/view/GameBoard.h"
#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Stage.h"
#include "scene/LayerGame.h"
#include "scene/PanelDown.h"

#include <cmath>

void GameBoard::of_play_sound_post(const std::string& sound, float delay) {
    of_run_later(delay, [this, sound] { of_play_sound_post_do(sound); });
}

void GameBoard::of_play_sound_post_do(const std::string& sound) {
    g->play_sound(sound);
}

void GameBoard::play_panel_shake(float delay) {
    const double now = of_now();
    if (std::fabs(last_big_shake - now) < 2) return;
    last_big_shake = now;
    if (!board_node) return;
    board_node->run_action(
        plat::act::sequence({plat::act::delay(delay), BoardEffects::create_shake(0.5f, 8, 2)}));
}

void GameBoard::do_busy_done() {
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

PanelUp* GameBoard::of_panel_up() const {
    return layer_game ? layer_game->panel_up : nullptr;
}

PanelDown* GameBoard::of_panel_down() const {
    return layer_game ? layer_game->panel_down : nullptr;
}
