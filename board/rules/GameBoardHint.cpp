// The idle hint: after the player has left the board alone for a while, the pieces of one
// possible move wiggle.
#include "board/rules/MatchRules.h"
#include "board/view/GameBoard.h"
#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "level/LevelModel.h"
#include "scene/PanelDown.h"

namespace {

constexpr std::int64_t kTutorialIdle = 2; // seconds
constexpr std::int64_t kIdle = 7;
constexpr std::int64_t kThinkAbove = 4; // moves left

} // namespace

void GameBoard::of_idle_hint_tick() {
    const LevelModel* model = g->level_model;
    if (locked || !model || is_out_of_budget()) return;
    const bool tutorial = !model->help_png_begin.empty();
    if (++idle_ticks != (tutorial ? kTutorialIdle : kIdle)) return;
    idle_ticks = 0;
    for (const GridPos& p : model->match_rules->of_get_hint_move()) {
        if (!p.is_inside(rows_, columns_) || !piece_sprites[p.row][p.col]) continue;
        piece_sprites[p.row][p.col]->of_play_hint();
        if (g->moves_left > kThinkAbove)
            if (PanelDown* down = of_panel_down()) down->of_play_role_think();
    }
}
