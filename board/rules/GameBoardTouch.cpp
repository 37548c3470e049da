// Touches on the board: the touched square, the selection of one or two squares, the direction
// of a swipe and the squares that refuse to be picked. What a selected pair does is in
// GameBoardSwap.cpp.
#include "board/rules/MatchRules.h"
#include "board/view/BoardEffects.h"
#include "board/view/GameBoard.h"
#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "level/BoardCell.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "platform/content/Sprite.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/TouchHandler.h"
#include "progress/PlayerProfile.h"

#include <cmath>

namespace {

constexpr float kNoTravel = 0.05f; // share of a cell a touch end must travel to swipe
constexpr const char* kSoundNoSwap = "qvk_sound/sound_no_swap.mp3";
constexpr const char* kSoundSwitch = "qvk_sound/sound_switch.mp3";

bool is_neighbour(GridPos a, GridPos b) {
    return std::abs(a.row - b.row) + std::abs(a.col - b.col) == 1;
}

} // namespace

// Rows follow y and columns follow x: with cells of 80 by 80, the point (170, 90) is row 1, column
// 2. A cell size not yet set gives the default square instead of a division by zero.
GridPos GameBoard::of_cell_of_point(plat::Vec2 p) const {
    if (cell_size[0] <= 0 || cell_size[1] <= 0) return {};
    return {static_cast<int>(p.y / cell_size[1]), static_cast<int>(p.x / cell_size[0])};
}

GridPos GameBoard::of_get_cellpoint_by_world_postion(plat::Vec2 point) const {
    if (!piece_layer) return {};
    return of_cell_of_point(piece_layer->convert_to_node_space(point));
}

GridPos GameBoard::of_get_cellpoint_by_touch(const plat::Touch& touch) const {
    return of_get_cellpoint_by_world_postion(touch.location);
}

// A total of 0 means no limit of that sort, so a level without a move total does not end on
// moves_left being 0.
bool GameBoard::is_out_of_budget() const {
    return (g->moves_total > 0 && g->moves_left < 1) || (g->time_total > 0 && g->time_left < 1);
}

bool GameBoard::is_any_piece_animating() const {
    for (const auto& line : piece_sprites)
        for (const PieceSprite* piece : line)
            if (piece && piece->moving) return true;
    return false;
}

void GameBoard::of_remove_touch_light() {
    if (touch_light) touch_light->remove_from_parent();
    // Clearing the pointer makes a second call harmless, which matters as one touch can come
    // through here several times.
    touch_light = nullptr;
}

void GameBoard::of_drop_selection() {
    selected.clear();
    if (g->level_targets) g->level_targets->of_set(TargetSlot::swap_count, 0);
}

// Handles both halves of a gesture. A begin (moved false) starts a new selection with one square,
// and a later moved touch supplies the second and plays the pair. Touches are dropped while the
// board is locked, a piece is moving or the moves or time are used up.
void GameBoard::do_touch_apptype_1(const plat::Touch& touch, bool moved, bool tap_special) {
    LevelModel* model = g->level_model;
    if (!model || !piece_layer || locked || is_any_piece_animating() || is_out_of_budget()) return;
    const plat::Vec2 p = piece_layer->convert_to_node_space(touch.location);
    idle_ticks = 0;
    of_remove_touch_light();
    GridPos hit = of_cell_of_point(p);
    const BoardCell* touched = model->of_get_cell(hit.row, hit.col);
    if (touched && piece_sprites[hit.row][hit.col] && touched->can_touch())
        touch_light = effects->of_play_touch_light_clipping(hit.row, hit.col);
    // With a magic selected, the touch goes to the magic and never becomes part of a swap.
    if (g->player_profile && g->player_profile->is_any_magic_selected()) {
        do_touch_apptype_1_magic(hit.row, hit.col, moved);
        of_remove_touch_light();
        return;
    }
    if (!moved) {
        touch_start = p;
        selected.clear();
    } else {
        of_remove_touch_light();
        // A drag counts only with exactly one square selected. Playing or dropping a pair empties
        // the selection, so the rest of the same gesture ends here until a new begin.
        if (selected.size() != 1) {
            selected.clear();
            return;
        }
        hit = of_swipe_target(selected.front(), hit, p);
        if (hit.is_none()) {
            selected.clear();
            return;
        }
    }
    if (!model->of_check_help_region_can_clicked(hit.row, hit.col)) {
        selected.clear();
        of_remove_touch_light();
        return;
    }
    if (!model->cells[hit.row][hit.col]->can_touch()) return of_play_refused(hit);
    // A special with no swap around it fires where it stands, on a touch begin only: a drag
    // onto it is an ordinary swap.
    if (!moved && is_tap_special_stuck(hit)) tap_special = true;
    if (selected.size() == 1) {
        if (!is_neighbour(selected.front(), hit)) {
            selected.clear();
            return;
        }
        selected.push_back(hit);
    } else {
        // An ordinary piece waits here for the drag. A special fired by tap is entered twice, so
        // of_play_swap receives the same square as both ends.
        selected = {hit};
        g->play_sound(kSoundSwitch);
        if (!tap_special) return;
        selected.push_back(hit);
    }
    of_play_swap(selected[0], selected[1], tap_special);
}

// Turns a drag into a neighbour of the first square, even when the finger has passed further. From
// (2,2) with the touch already at (2,5), a mostly horizontal drag gives (2,3).
GridPos GameBoard::of_swipe_target(GridPos from, GridPos hit, plat::Vec2 p) const {
    if (is_neighbour(from, hit)) return hit;
    const float dx = p.x - touch_start.x, dy = p.y - touch_start.y;
    // With cells 80 wide the limit is 4, so a drag of (3, 2), about 3.6 long, is no swipe and
    // yields no square.
    if (std::hypot(dx, dy) < kNoTravel * cell_size[0]) return {};
    GridPos target = from;
    // Each test overrides the one before: on an exact diagonal the horizontal neighbour wins.
    if (dy > 0 && std::fabs(dx) <= std::fabs(dy)) target = GridPos(from.row + 1, from.col);
    if (dy < 0 && std::fabs(dx) <= std::fabs(dy)) target = GridPos(from.row - 1, from.col);
    if (dx < 0 && std::fabs(dy) <= std::fabs(dx)) target = GridPos(from.row, from.col - 1);
    if (dx > 0 && std::fabs(dy) <= std::fabs(dx)) target = GridPos(from.row, from.col + 1);
    return target;
}

// True only for a tap tool whose neighbours on the board all give SWAP_NONE. A corner square has
// just two to test. The colour matrix is built once and serves all four directions.
bool GameBoard::is_tap_special_stuck(GridPos at) const {
    const LevelModel& model = *g->level_model;
    if (!model.cells[at.row][at.col]->is_tap_tool()) return false;
    Matrix<int> colors = model.of_get_color_matrix();
    const GridPos around[] = {
        {at.row, at.col + 1}, {at.row, at.col - 1}, {at.row + 1, at.col}, {at.row - 1, at.col}};
    for (const GridPos& n : around)
        if (model.is_inside(n.row, n.col) &&
            model.match_rules->of_get_action(colors, at.row, at.col, n.row, n.col, true) !=
                SWAP_NONE)
            return false;
    return true;
}

// Only shows the refusal: overlays and piece shake and a sound plays, while the move count and the
// lock stay as they were.
void GameBoard::of_play_refused(GridPos at) {
    for (plat::Sprite* overlay : {lock_sprites[at.row][at.col], oil_sprites[at.row][at.col]})
        if (overlay) overlay->run_action(BoardEffects::create_shake(0.2f, 2, 1));
    if (PieceSprite* piece = piece_sprites[at.row][at.col]) piece->of_play_shake_no_swap();
    g->play_sound(kSoundNoSwap);
}
