/*
 * Handles what a clear does to obstacles: big stones, charge blocks, factories and coverings, and
 * also the role's energy. Per-square steps compare a cell before and after the clear and collect
 * the effects in hit points, role_charges, factories_hit and covering_counts. Separate steps then
 * spend what was collected by breaking stones, creating pieces or tools and opening coverings.
 * Steps that create something raise a shared pause, while a firing charge block returns true and
 * resumes the clear itself from a callback.
 */
#include "board/rules/HitKind.h"
#include "board/view/BoardEffects.h"
#include "board/view/GameBoard.h"
#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "level/LevelModel.h"
#include "platform/runtime/Actions.h"
#include "progress/PlayerProfile.h"
#include "scene/PanelDown.h"

#include <algorithm>

namespace {

using Cell = BoardCell;

// Leaves room for the mark's animation, which takes 1 + 0.1 + 0.1 + 1 = 2.2 seconds, before the
// tool is created.
constexpr float kChargeFire = 2.5f;
constexpr float kChargeSettle = 0.3f;
constexpr float kMakePause = 0.5f;
// A profile charge_color of this value lets a piece of every color add energy.
constexpr int kAnyColor = 8;

bool is_color_piece(const Cell& cell) {
    return cell.kind >= 0 && cell.kind <= Cell::KIND_COLOR_LAST;
}

// A color piece that the clear took off its square.
bool piece_cleared(const Cell& before, const Cell& after) {
    // Requires an empty square afterwards, so a piece that was merely turned into something else
    // does not count as cleared.
    return before.map == 1 && is_color_piece(before) && after.kind == Cell::KIND_NONE;
}

bool is_blocker(const Cell& cell, int sub) {
    return cell.map == 1 && cell.kind == Cell::KIND_BLOCKER && cell.sub_kind == sub;
}

// The mask has one zero per board square and is made anew for each round of creation, so marks
// from an earlier round do not carry over.
Matrix<int> empty_mask(const LevelModel& model) {
    return PF::create_matrix(model.row_count, model.column_count, 0);
}

} // namespace

// Works in two ways. With a tool above 0 the square keeps its own color, or gets a random one if
// it has none, and color only steers the choice of squares. With tool 0 the square becomes a plain
// piece of the given color. The result lists the squares used and may be empty.
std::vector<GridPos> GameBoard::of_create_symbol_or_tool(int n, int color, int tool,
                                                         Matrix<int>& mask) {
    LevelModel& model = *g->level_model;
    const std::vector<GridPos> squares = model.of_get_pos_create_symbol_or_tool(n, color, mask);
    for (const GridPos& p : squares) {
        Cell& cell = *model.cells[p.row][p.col];
        if (tool > 0) {
            const int own = cell.of_get_color();
            cell.of_set_tool(own >= 0 ? own : model.of_get_rand_symbol(p.row, p.col), tool);
        } else {
            // The color is written straight into kind, so a caller that passes tool 0 must have a
            // real color; the factory step checks for that first.
            cell.kind = color;
            cell.tool = Cell::SPECIAL_NONE;
        }
        of_init_symbol_single(p.row, p.col);
        if (effects) effects->of_play_movie_tool_create(p.row, p.col);
    }
    return squares;
}

// ----- Big stones -----

void GameBoard::do_clear_bigstone_redirect_hits() {
    // Hit points count on the anchor square only, so hits on the other parts are moved there. This
    // has to happen before the hits are applied, or they would land on parts that do not decide
    // when the stone breaks.
    LevelModel& model = *g->level_model;
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col) {
            const Cell& part = *model.cells[row][col];
            ClearRecord& record = model.clear_records[row][col];
            if (!is_blocker(part, Cell::BLOCKER_BIGSTONE) || part.bigstone_anchor == 1 ||
                record.hits.empty())
                continue;
            const Cell* anchor = model.of_get_cell(part.bigstone_row, part.bigstone_col);
            // A part whose anchor cannot be found keeps its hits, rather than losing them to a
            // square that is no anchor.
            if (!anchor || anchor->bigstone_anchor != 1) continue;
            // Each part that was hit passes on one hit, however many it had gathered itself. Two
            // struck parts therefore lead to two calls on the anchor's record.
            model.clear_records[part.bigstone_row][part.bigstone_col].of_add_hit(HIT_MATCH);
            record.hits.clear();
            record.hit_types.clear();
        }
}

bool GameBoard::do_clear_bigstone_break() {
    LevelModel& model = *g->level_model;
    bool broke = false;
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col) {
            const Cell& anchor = *model.cells[row][col];
            // Breaking sets the type to 0, so a stone that is already broken fails this test on a
            // later pass.
            if (is_blocker(anchor, Cell::BLOCKER_BIGSTONE) && anchor.bigstone_anchor == 1 &&
                anchor.bigstone_type >= 1 && anchor.bigstone_hp <= 0) {
                of_break_bigstone(row, col);
                broke = true;
            }
        }
    return broke;
}

void GameBoard::of_break_bigstone(int row, int col) {
    LevelModel& model = *g->level_model;
    // Must be a copy: the first square of the loop is the anchor itself, whose height and width
    // are set to 0 there. With a reference a 2 by 2 stone would stop after one square, and the
    // effect below would get type 0.
    const Cell anchor = *model.cells[row][col];
    for (int r = row; r < row + anchor.bigstone_height; ++r)
        for (int c = col; c < col + anchor.bigstone_width; ++c) {
            Cell* part = model.of_get_cell(r, c);
            // Squares inside the rectangle that belong to another stone, or to none, are left
            // alone.
            if (!part || part->bigstone_row != row || part->bigstone_col != col) continue;
            part->of_clear_content();
            part->tool = Cell::SPECIAL_NONE;
            part->bigstone_type = part->bigstone_hp = 0;
            part->bigstone_height = part->bigstone_width = 0;
            part->bigstone_row = part->bigstone_col = -1;
            part->bigstone_anchor = 0;
            of_init_symbol_single(r, c);
        }
    of_bigstone_ui_refresh(row, col, true);
    if (effects) effects->of_play_bigstone_disappear(row, col, anchor.bigstone_type);
}

// ----- Charge blocks and role energy -----

void GameBoard::do_clear_symbol_add_charge(const Cell& before, const Cell& after, int row,
                                           int col) {
    // Looks at one square of the clear. A struck factory is only noted for
    // do_clear_factory_create, while a cleared color piece feeds the charge blocks beside it and
    // the role's energy at once.
    LevelModel& model = *g->level_model;
    if (is_blocker(before, Cell::BLOCKER_FACTORY) && before.obstacle_color >= 0)
        factories_hit.emplace_back(row, col);
    if (!piece_cleared(before, after)) return;
    for (const GridPos& p : GridPos::of_neighbours(row, col, model.row_count, model.column_count)) {
        Cell& block = *model.cells[p.row][p.col];
        // Charging stops at 1, which means ready to fire. A block at 3 reaches 1 after two
        // matching pieces are cleared beside it, and a third changes nothing.
        if (!is_blocker(block, Cell::BLOCKER_CHARGE) || block.hp <= 1) continue;
        // A block with color -1 accepts every color; others need the color of the cleared piece.
        if (block.obstacle_color != -1 && block.obstacle_color != before.kind) continue;
        --block.hp;
        of_init_symbol_single(p.row, p.col);
    }
    const PlayerProfile* profile = g->player_profile;
    if (profile && profile->charge_on &&
        (profile->charge_color == kAnyColor || profile->charge_color == before.kind)) {
        std::int32_t& charge =
            g->role_charges[static_cast<std::size_t>(PanelDown::of_role_index())];
        // Stops at the largest value, since going past it would be a signed overflow.
        if (charge < INT32_MAX) ++charge;
    }
}

// Fires one ready block per call, the first in row order. True tells the caller to wait, as the
// callback goes on with of_clear_continue; other ready blocks stay at 1 and are found by a later
// call.
bool GameBoard::do_clear_charge_tool() {
    LevelModel& model = *g->level_model;
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col) {
            Cell& block = *model.cells[row][col];
            if (!is_blocker(block, Cell::BLOCKER_CHARGE) || block.hp != 1) continue;
            const int tool = block.charge_tool;
            const int color = block.obstacle_color;
            // The model is emptied at once, so the block cannot fire twice. Its sprite is
            // refreshed only after 2.5 + 0.3 seconds, which keeps the mark on view while it
            // animates.
            block.hp = 0;
            block.kind = Cell::KIND_NONE;
            PieceSprite* piece = piece_sprites[row][col];
            if (plat::Node* mark = piece ? piece->find("charge_tool_gaming") : nullptr)
                mark->run_action(plat::act::sequence(
                    {plat::act::delay(1), plat::act::scale_to(0.1f, 1.3f),
                     plat::act::scale_to(0.1f, 1.1f), plat::act::rotate_by(1, 360)}));
            of_run_later(kChargeFire, [this, row, col, tool, color] {
                do_clear_charge_screen_end(row, col, tool, color);
                of_run_later(kChargeSettle, [this, row, col] {
                    of_init_symbol_single(row, col);
                    of_clear_continue(1);
                });
            });
            return true;
        }
    return false;
}

void GameBoard::do_clear_charge_screen_end(int, int, int tool, int color) {
    if (tool <= 0 || !g->level_model) return;
    Matrix<int> mask = empty_mask(*g->level_model);
    of_create_symbol_or_tool(1, color, tool, mask);
}

void GameBoard::do_clear_factory_create(float& pause) {
    if (factories_hit.empty()) return;
    LevelModel& model = *g->level_model;
    std::vector<GridPos> factories;
    // The member list is emptied before anything is created, so these hits are not served again in
    // the next round.
    factories.swap(factories_hit);
    Matrix<int> mask = empty_mask(model);
    bool made = false;
    for (const GridPos& p : factories) {
        const Cell& factory = *model.cells[p.row][p.col];
        // The factory may have changed since its hit was noted, so its kind and color are checked
        // again.
        if (!is_blocker(factory, Cell::BLOCKER_FACTORY) || factory.obstacle_color < 0) continue;
        // The operator |= evaluates its right side each time. A short-circuiting || with made in
        // front would stop creating after the first factory that succeeded.
        made |= !of_create_symbol_or_tool(1, factory.obstacle_color, 0, mask).empty();
    }
    // Only lengthens the pause: 0.2 becomes 0.5, while 0.8 stays as it is.
    if (made) pause = std::max(pause, kMakePause);
}

void GameBoard::do_clear_bubble_charge(float& pause) {
    const PlayerProfile* profile = g->player_profile;
    if (!profile || !profile->charge_on || !g->level_model) return;
    std::int32_t& charge = g->role_charges[static_cast<std::size_t>(PanelDown::of_role_index())];
    const int need = PanelDown::of_charge_need(g->current_level);
    if (charge < need) return;
    // The surplus is kept. With a need of 20, a charge of 45 creates one tool and leaves 25,
    // enough for another on the next call.
    charge -= need;
    Matrix<int> mask = empty_mask(*g->level_model);
    of_create_symbol_or_tool(1, -1, profile->charge_tool, mask);
    of_refresh_panel_charge();
    pause = std::max(pause, kMakePause);
}

// ----- Coverings -----

void GameBoard::of_covering_collect(const Cell& before, const Cell& after, int row, int col) {
    if (!is_color_piece(before) && before.kind != Cell::KIND_SPECIAL) return;
    if (after.kind != Cell::KIND_NONE) return;
    LevelModel& model = *g->level_model;
    // A covering counts once per cleared piece, even when two of the piece's neighbours lie under
    // the same one; its anchor square identifies it.
    std::vector<GridPos> counted;
    for (const GridPos& p : GridPos::of_neighbours(row, col, model.row_count, model.column_count)) {
        const Cell& part = *model.cells[p.row][p.col];
        if (part.covered != 1) continue;
        const GridPos anchor(part.covering_row, part.covering_col);
        if (!model.is_inside(anchor.row, anchor.col) ||
            std::find(counted.begin(), counted.end(), anchor) != counted.end())
            continue;
        counted.push_back(anchor);
        std::int32_t& count = covering_counts[anchor.row][anchor.col];
        if (count < INT32_MAX) ++count;
    }
}

// Opens at most one covering per call, the first in row order whose count has reached covering_b,
// so callers repeat it to open all that are ready.
bool GameBoard::of_covering_check_and_clear_single() {
    LevelModel& model = *g->level_model;
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col) {
            const Cell& anchor = *model.cells[row][col];
            if (anchor.covering_anchor != 1 || anchor.covered != 1 ||
                covering_counts[row][col] < anchor.covering_b)
                continue;
            of_open_covering(row, col);
            return true;
        }
    return false;
}

void GameBoard::of_open_covering(int row, int col) {
    LevelModel& model = *g->level_model;
    Cell& anchor = *model.cells[row][col];
    // Size is read before the loop, because the copy and the resets below may overwrite the
    // anchor's fields. The minimum of 1 makes sure that the anchor's own square is visited.
    const int height = std::max(anchor.covering_height, 1);
    const int width = std::max(anchor.covering_width, 1);
    for (int r = row; r < row + height; ++r)
        for (int c = col; c < col + width; ++c) {
            Cell* part = model.of_get_cell(r, c);
            if (!part || part->covered != 1 || part->covering_row != row ||
                part->covering_col != col)
                continue;
            Cell::of_copy_dynamic(model.shadow_cells[r][c].get(), part);
            // The covering fields are reset after the copy, so the square ends up uncovered
            // whatever the copy brought along.
            part->covered = 0;
            part->covering_anchor = 0;
            part->covering_row = part->covering_col = -1;
            // Only noted here; drawing is left to of_covering_reveal, once all the ready coverings
            // are open.
            coverings_opened.emplace_back(r, c);
        }
    anchor.covering_a = anchor.covering_b = 0;
    anchor.covering_height = anchor.covering_width = 0;
    covering_counts[row][col] = 0;
    of_covering_ui_refresh(row, col, true);
}

void GameBoard::of_covering_reveal() {
    while (of_covering_check_and_clear_single()) {
    }
    // Also holds squares opened by an earlier direct call of the single step, so these are drawn
    // together with the ones opened just now.
    std::vector<GridPos> opened;
    opened.swap(coverings_opened);
    for (const GridPos& p : opened)
        of_init_symbol_single(p.row, p.col);
}
