/*
 * Plays board sounds after a delay and shakes the board node, dropping shakes that follow another
 * too closely.
 */
#include "board/view/BoardEffects.h"
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Stage.h"

#include <cmath>

void GameBoard::of_play_sound_post(const std::string& sound, float delay) {
    of_run_later(delay, [this, sound] { of_play_sound_post_do(sound); });
}

void GameBoard::of_play_sound_post_do(const std::string& sound) {
    g->play_sound(sound);
}

void GameBoard::play_panel_shake(float delay) {
    const double now = plat::Stage::get().clock().wall_seconds();
    // A refused call leaves the time alone: after a shake at 10 s, a call at 11.5 is dropped and
    // one at 12.1 runs.
    if (std::fabs(last_big_shake - now) < 2) return;
    last_big_shake = now;
    if (!board_node) return;
    board_node->run_action(
        plat::act::sequence({plat::act::delay(delay), BoardEffects::create_shake(0.5f, 8, 2)}));
}
