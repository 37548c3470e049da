/*
 * Carries out the turn steps that move or remove things outside ordinary matching: wind, roads,
 * climbing ghosts, the armed stone group and tools placed as gifts. The steps change the model's
 * cells first and then bring the sprites in line, by rebuilding a square or by sliding its piece
 * to the centre of the square it now belongs to. Hits are only written into the clear records
 * here; the group blast schedules the clear itself. The bool results tell the caller whether the
 * step found something to do.
 */
#include "board/rules/HitKind.h"
#include "board/rules/SwapClass.h"
#include "board/view/BoardEffects.h"
#include "board/view/GameBoard.h"
#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "core/PUI.h"
#include "level/BoardCell.h"
#include "level/ClearRecord.h"
#include "level/LevelModel.h"
#include "platform/content/Sprite.h"
#include "platform/runtime/Actions.h"
#include "progress/PlayerProfile.h"
#include "scene/PanelUp.h"

#include <cstdlib>
#include <utility>

namespace {

namespace act = plat::act;

constexpr float kWindFly = 0.3f;
// Longer than kWindFly, so the base reappears 0.2 seconds after the wind has landed.
constexpr float kWindBaseBack = 0.5f;
constexpr float kRoadMove = 0.3f;
constexpr float kBugClimb = 0.18f;
constexpr float kCakeClear = 0.3f;
constexpr const char* kSoundRoad = "qvk_sound/sound_road.mp3";
constexpr const char* kGhostMovie = "csb_tandrel/qvk_ui_spine_symbol/symbol_ghost.csb";
constexpr float kGhostScale = 1.6f;
constexpr float kGhostWait = 0.7f;
constexpr float kGhostJump = 1;
constexpr plat::Vec2 kGhostExit{200, 800};
constexpr float kGhostJumpHeight = 100;

int sign(int v) {
    return (v > 0) - (v < 0);
}

bool is_neighbour(GridPos a, GridPos b) {
    // Diagonal contact counts, and so does a square compared with itself: (2,3) and (3,4) are
    // neighbours, (2,3) and (2,5) are not.
    return std::abs(a.row - b.row) <= 1 && std::abs(a.col - b.col) <= 1;
}

bool is_group_part(const BoardCell& cell) {
    return cell.final_hit_armed && (cell.is_stone_part() || cell.is_big_stone_part());
}

} // namespace

// Changes the cell alone. Callers follow with of_init_symbol_single so that the piece sprite
// agrees with the emptied square.
void GameBoard::of_empty_square(BoardCell& cell) const {
    cell.of_clear_content();
    cell.color2 = -1;
    cell.coin = 0;
}

bool GameBoard::do_wind_move() {
    LevelModel& model = *g->level_model;
    const std::vector<GridPos> from = model.of_get_wind_cells();
    // Sources and targets are paired by index, so the order of both lists decides which wind flies
    // where.
    const std::vector<GridPos> to = model.of_get_wind_to_positions(static_cast<int>(from.size()));
    for (std::size_t i = 0; i < from.size(); ++i) {
        const GridPos source = from[i];
        if (BoardCell* cell = model.of_get_cell(source.row, source.col); cell && cell->wind == 2) {
            cell->wind = 1;
            of_reset_wind_single(source.row, source.col);
        }
        // There may be fewer targets than sources. With three sources and two targets, the third
        // wind has already dropped from 2 to 1 above but flies nowhere.
        if (i >= to.size()) continue;
        const GridPos target = to[i];
        BoardCell* cell = model.of_get_cell(target.row, target.col);
        if (!cell || cell->map != 1) continue;
        cell->wind = 2;
        model.clear_records[target.row][target.col].of_add_hit(HIT_INSTANT);
        of_reset_wind_single(target.row, target.col);
        if (plat::Sprite* base = wind_base_sprites[target.row][target.col]) {
            base->set_visible(false);
            base->run_action(act::sequence({act::delay(kWindBaseBack), act::show()}));
        }
        if (plat::Sprite* wind = wind_sprites[target.row][target.col]) {
            // The wind sprite belonging to the target is put at the source and flies home, so
            // wind_sprites needs no exchange of entries.
            wind->set_position(of_cell_center(source.row, source.col));
            wind->run_action(act::move_to(kWindFly, of_cell_center(target.row, target.col)));
        }
    }
    // True whenever wind cells were found, even if no target could take one.
    return !from.empty();
}

bool GameBoard::do_road_move() {
    LevelModel& model = *g->level_model;
    bool moved = false;
    // Each movable path shifts by one square toward its front, and the front piece goes to the
    // back: pieces a, b, c along the path become b, c, a.
    for (const std::vector<GridPos>& path : model.roads) {
        if (!model.can_move_path(path)) continue;
        const std::size_t n = path.size();
        const GridPos first = path.front();
        const GridPos last = path.back();
        PieceSprite* wrapped = piece_sprites[first.row][first.col];
        // A copy by value, because the first pass of the loop overwrites this cell and its content
        // is needed again for the last square.
        const BoardCell kept = *model.cells[first.row][first.col];
        for (std::size_t j = 0; j + 1 < n; ++j) {
            const GridPos to = path[j];
            const GridPos from = path[j + 1];
            // The source comes first and the destination second. Walking from the front means a
            // square is read before it is overwritten.
            BoardCell::of_copy_dynamic(model.cells[from.row][from.col].get(),
                                       model.cells[to.row][to.col].get());
            piece_sprites[to.row][to.col] = piece_sprites[from.row][from.col];
        }
        BoardCell::of_copy_dynamic(&kept, model.cells[last.row][last.col].get());
        piece_sprites[last.row][last.col] = wrapped;
        // An open path's first piece enters from beyond the path's end.
        if (wrapped && !is_neighbour(first, last)) {
            // There is a square before the last one here: on a path of one square first equals
            // last, which counts as neighbours and skips this branch.
            const GridPos before = path[n - 2];
            const plat::Vec2 end = of_cell_center(last.row, last.col);
            // Starts one square beyond the end in the path's final direction. If the path ends
            // moving right, the column sign is 1 and the row sign 0, so the piece slides in from
            // the right.
            wrapped->set_position(end.x + sign(last.col - before.col) * cell_size[0],
                                  end.y + sign(last.row - before.row) * cell_size[1]);
        }
        // The sprite grid is already shifted, so a piece's index is its destination.
        for (const GridPos& p : path)
            if (PieceSprite* piece = piece_sprites[p.row][p.col])
                piece->do_move(this, kRoadMove, of_cell_center(p.row, p.col));
        g->play_sound(kSoundRoad);
        moved = true;
    }
    return moved;
}

bool GameBoard::do_bug_move() {
    LevelModel& model = *g->level_model;
    // Nothing climbs while a ghost still stands at an exit.
    if (!model.of_get_bugs_at_exit().empty()) return false;
    bool moved = false;
    // Rows are walked from the top down so that a ghost lifted into a higher row lands in one
    // already scanned and is not lifted again in this pass. From the bottom up, one ghost could
    // climb several rows at once.
    for (int row = model.row_count - 1; row >= 0; --row)
        for (int col = 0; col < model.column_count; ++col) {
            const BoardCell& cell = *model.cells[row][col];
            if (!cell.is_ghost() || cell.stone_layers != 1) continue;
            const GridPos dest = model.of_get_bug_up_to(row, col);
            // A destination off the board, such as (-1, -1), means the ghost stays where it is.
            if (!model.is_inside(dest.row, dest.col)) continue;
            do_exchange(GridPos(row, col), dest, kBugClimb);
            moved = true;
        }
    return moved;
}

// Exchanges content and sprites without asking whether the move is legal or makes a match; that is
// left to the caller. If either square is off the board, nothing changes.
void GameBoard::do_exchange(GridPos a, GridPos b, float duration) {
    LevelModel* model = g->level_model;
    if (!model || !model->is_inside(a.row, a.col) || !model->is_inside(b.row, b.col)) return;
    BoardCell::do_exchange(model->cells[a.row][a.col].get(), model->cells[b.row][b.col].get());
    std::swap(piece_sprites[a.row][a.col], piece_sprites[b.row][b.col]);
    // Runs after the swap, so the position used to look up a sprite is also where it must slide.
    // Squares without a sprite are skipped.
    for (const GridPos& p : {a, b})
        if (PieceSprite* piece = piece_sprites[p.row][p.col])
            piece->do_move(this, duration, of_cell_center(p.row, p.col));
}

void GameBoard::do_kill_bug(int row, int col) {
    BoardCell* cell = g->level_model ? g->level_model->of_get_cell(row, col) : nullptr;
    if (!cell || cell->map != 1 || cell->kind != BoardCell::KIND_STONE ||
        cell->stone_type != BoardCell::STONE_GHOST)
        return;
    // The cell must be empty before the square is rebuilt from it. From here on the kill stands,
    // even if the movie below cannot be shown.
    of_empty_square(*cell);
    of_init_symbol_single(row, col);
    if (!effect_layer) return;
    const plat::Vec2 at = of_cell_center(row, col);
    plat::Node* ghost = PUI::of_create_movie_by_csb_repeatforever(
        effect_layer, kGhostMovie, 9, at.x, at.y, kGhostScale * piece_scale[0]);
    if (!ghost) return;
    // The movie repeats forever, so the sequence has to remove it: 0.7 seconds of waiting and a
    // jump of 1 second.
    ghost->run_action(act::sequence({act::delay(kGhostWait),
                                     act::jump_to(kGhostJump, kGhostExit, kGhostJumpHeight, 1),
                                     act::remove_self()}));
}

// The armed 2x2 group goes off: the strong hit on its parts, a bomb hit on the ring around it,
// then the clear. A part the hit cannot reach is emptied here, counted as a clear counts it.
void GameBoard::do_cake_bomb_blast() {
    LevelModel& model = *g->level_model;
    const std::vector<GridPos> parts =
        model.of_collect([](const BoardCell& cell, const GridPos&) { return is_group_part(cell); });
    if (parts.empty()) return;
    // Used as the lower-left square of the group, which relies on of_collect listing that part
    // first. For a corner at (3,4) the loops cover rows 2 to 5 and columns 3 to 6: four parts and
    // twelve ring squares.
    const GridPos corner = parts.front();
    for (int row = corner.row - 1; row <= corner.row + 2; ++row)
        for (int col = corner.col - 1; col <= corner.col + 2; ++col) {
            BoardCell* cell = model.of_get_cell(row, col);
            if (!cell) continue;
            ClearRecord& record = model.clear_records[row][col];
            if (!is_group_part(*cell)) {
                record.of_add_hit(HIT_BOMB);
                continue;
            }
            // Disarmed before the trial copy is taken, so neither the copy nor the real cell still
            // counts as an armed part.
            cell->final_hit_armed = 0;
            ClearRecord strong;
            strong.of_add_hit(cell->is_big_stone_part() ? HIT_BIG_STONE_GROUP : HIT_STONE_GROUP);
            // The hit is tried on a copy to learn whether it would remove the stone. Only then is
            // it put in the record for the delayed clear; otherwise the part is emptied at once
            // below.
            BoardCell trial = *cell;
            trial.do_clear(strong);
            if (!trial.is_stone_part() && !trial.is_big_stone_part()) {
                record.of_add_hit(strong.hits.front());
                continue;
            }
            // The score is worked out from the square before and after, so the old content must be
            // kept before emptying.
            const BoardCell before = *cell;
            of_empty_square(*cell);
            vacated_at[row][col] = of_now();
            of_add_turn_score(of_score_square(before, *cell, row, col));
            of_init_symbol_single(row, col);
        }
    if (effects) effects->of_play_movie_bomb_big(corner.row, corner.col);
    // Hits planned above take effect only when this clear runs, 0.3 seconds later.
    of_run_later(kCakeClear, [this] { do_clear(SWAP_CAKE_BOMB); });
}

void GameBoard::do_energy_mode_tool() {
    Matrix<int> mask;
    const int tool = g->player_profile ? g->player_profile->charge_tool : 0;
    if (tool > 0) of_create_symbol_or_tool(1, -1, tool, mask);
    // The panel is told even when no tool was chosen and nothing was created.
    if (PanelUp* up = of_panel_up()) up->of_on_charge_tool_created();
}

bool GameBoard::do_gift_drop() {
    Matrix<int> mask;
    std::size_t placed = 0;
    for (int tool : {BoardCell::SPECIAL_BOMB, BoardCell::SPECIAL_ROW, BoardCell::SPECIAL_COL})
        placed += of_create_symbol_or_tool(1, -1, tool, mask).size();
    // Partial success counts: if only one of the three tools finds a place, the result is still
    // true.
    return placed > 0;
}
