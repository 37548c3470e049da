#include "board/rules/MatchRules.h"
#include "board/view/GameBoard.h"
#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "level/BoardCell.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "scene/LayerGame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

constexpr float kBusyRetry = 0.05f;
// A square emptied less than this ago is not entered by a resting piece, or by a falling one.
constexpr double kRestingWait = 0.3;
constexpr double kFallingWait = 0.2;
constexpr double kMidCheckGap = 0.01;
constexpr double kMidMatchDelay = 0.3;
constexpr double kMidMatchStale = 1.0;
// A falling piece this share of a cell away from its target is left out of a mid-fall match.
constexpr float kInAirShare = 0.05f;
constexpr float kNoSpan = 0.01f;

enum class Move { straight, diagonal, portal };

Move move_kind(GridPos from, GridPos to) {
    if (to.col == from.col && to.row < from.row) return Move::straight;
    if (to.row == from.row - 1 && std::abs(to.col - from.col) == 1) return Move::diagonal;
    return Move::portal;
}

// Some piece waits for a square. Idle frames ask it: the count spares them the board's scan.
bool is_any_held(const std::vector<std::vector<PieceSprite*>>& sprites) {
    if (PieceSprite::held_count() == 0) return false;
    return std::any_of(sprites.begin(), sprites.end(), [](auto& line) {
        return std::any_of(line.begin(), line.end(),
                           [](auto* p) { return p && p->is_downing_hold(); });
    });
}

// The same answer as from.distance(to) > limit, without the root while one axis alone is
// farther (the distance is never below either axis).
bool is_farther_than(plat::Vec2 from, plat::Vec2 to, float limit) {
    const plat::Vec2 d = from - to;
    if (std::abs(d.x) > limit || std::abs(d.y) > limit) return true;
    return d.length() > limit;
}

} // namespace

// Each hand-over is kept on the level layer's call record, where the clear phase is seen.
void GameBoard::do_down_start() {
    if (layer_game) layer_game->calls.add("do_down_start");
    if (clear_chains > 0) --clear_chains;
    of_settle_guard_check();
    if (falling) return;
    of_down_start_when_free();
}

void GameBoard::of_down_start_when_free() {
    if (busy >= 1) {
        of_run_later(kBusyRetry, [this] { of_down_start_when_free(); });
        return;
    }
    falling = 1;
    fall_check_time = of_now();
}

void GameBoard::of_clear_continue(int swap_class) {
    clear_continuing = true;
    do_clear(swap_class);
}

void GameBoard::update(float dt) {
    update_downing(dt);
}

void GameBoard::update_downing(float dt) {
    ++frame_count;
    if (!falling) {
        const bool waiting = is_any_held(piece_sprites);
        if (!waiting) return;
    }
    if (busy > 0 || arrows_in_flight > 0 || !g->level_model || !is_built()) return;
    update_downing_step1();
    update_downing_step2(dt);
}

// Moves the movable content and the sprite pointer; returns the sprite (null without one).
PieceSprite* GameBoard::of_down_move(GridPos from, GridPos to) {
    LevelModel& model = *g->level_model;
    BoardCell::of_copy_dynamic(model.cells[from.row][from.col].get(),
                               model.cells[to.row][to.col].get());
    model.cells[from.row][from.col]->of_clear_content();
    PieceSprite* piece = std::exchange(piece_sprites[from.row][from.col], nullptr);
    piece_sprites[to.row][to.col] = piece;
    return piece;
}

// A new fall segment from the source's centre (a portal pass: from one row above the exit).
void GameBoard::of_down_launch(PieceSprite* piece, GridPos from, GridPos to) {
    piece->set_position(of_cell_center(from.row, from.col));
    if (move_kind(from, to) == Move::portal) {
        piece->set_position(of_cell_center(to.row + 1, to.col));
        of_map_play_through(from.row, from.col, 2);
        of_map_play_through(to.row, to.col, 1);
    }
    piece->dd_init_downing_state(of_cell_center(to.row, to.col));
}

void GameBoard::update_downing_step1() {
    LevelModel& model = *g->level_model;
    fall_squares_.fill(model);
    for (int col = 0; col < model.column_count; ++col)
        for (int row = 0; row < model.row_count; ++row) {
            const bool refill = fall_squares_.is_refill(row, col);
            if (!refill && !fall_squares_.can_move(row, col)) continue;
            PieceSprite* piece = piece_sprites[row][col];
            // A drawn piece with no way down stays, falling or not, and has no hold to release
            // unless it is held: skipped without reaching its sprite while no piece is held, as
            // most squares are each frame.
            if (!refill && piece && !fall_squares_.is_any_way_down(model, row, col) &&
                (PieceSprite::held_count() == 0 || !piece->is_downing_hold()))
                continue;
            if (piece && piece->downing) continue;
            if (refill) {
                of_down_refill(row, col);
                continue;
            }
            if (!piece) of_init_symbol_single(row, col);
            of_down_from(GridPos(row, col));
        }
}

// A new piece from the spawner at (row, col), falling in from the square above.
void GameBoard::of_down_refill(int row, int col) {
    LevelModel& model = *g->level_model;
    const std::unique_ptr<BoardCell> made = g->of_create_refill_cell(row, col);
    if (!made) return;
    BoardCell::of_copy_dynamic(made.get(), model.cells[row][col].get());
    fall_squares_.refresh(model, GridPos(row, col));
    ++refills;
    of_init_symbol_single(row, col);
    if (PieceSprite* fresh = piece_sprites[row][col]) {
        fresh->set_position(of_cell_center(row + 1, col));
        fresh->dd_init_downing_state(of_cell_center(row, col));
    }
}

// Starts the resting piece at `at` on its way down, or holds it while the square it would
// enter was emptied too lately. A piece without a sprite falls on at once, at most once over
// each square (portals may lead back).
void GameBoard::of_down_from(GridPos at) {
    LevelModel& model = *g->level_model;
    for (int steps = model.row_count * model.column_count; steps > 0; --steps) {
        const GridPos to = dd_find_pos_to(at.row, at.col);
        PieceSprite* sprite = piece_sprites[at.row][at.col];
        if (!model.is_inside(to.row, to.col)) {
            if (sprite) sprite->set_downing_hold(false);
            return;
        }
        if (!of_waited(vacated_at[to.row][to.col], kRestingWait)) {
            if (sprite) sprite->set_downing_hold(true);
            return;
        }
        if (sprite) sprite->set_downing_hold(false);
        PieceSprite* moved = of_down_move(at, to);
        fall_squares_.refresh(model, at);
        fall_squares_.refresh(model, to);
        if (moved) {
            of_down_launch(moved, at, to);
            return;
        }
        at = to;
    }
}

void GameBoard::update_downing_step2(float dt) {
    LevelModel& model = *g->level_model;
    // The falling pieces as they stand before the scan: a piece that moves into a later column
    // is not met again in this frame.
    in_air_.clear();
    for (int col = 0; col < model.column_count; ++col)
        for (int row = 0; row < model.row_count; ++row)
            if (PieceSprite* piece = piece_sprites[row][col]; piece && piece->downing)
                in_air_.emplace_back(GridPos(row, col), piece);
    int ended = 0;
    for (auto& [at, piece] : in_air_)
        at = of_down_step_piece(at, piece, dt, ended);
    const int moved = static_cast<int>(in_air_.size());
    const bool all_ended = moved > 0 && moved == ended;
    if ((all_ended || (moved == 0 && falling)) && is_down_ended()) {
        falling = 0;
        do_down_end();
        return;
    }
    of_mid_fall_check(ended);
}

// Returns the square the piece stands on after its step.
GridPos GameBoard::of_down_step_piece(GridPos at, PieceSprite* piece, float dt, int& ended) {
    if (piece_sprites[at.row][at.col] != piece) return at;
    if (!piece->dd_update_downing_pos(dt)) return at;
    const GridPos to = dd_find_pos_to(at.row, at.col);
    if (!g->level_model->is_inside(to.row, to.col)) {
        piece->set_downing_hold(false);
        piece->dd_land();
        ++ended;
        return at;
    }
    if (!of_waited(vacated_at[to.row][to.col], kFallingWait)) {
        piece->set_downing_hold(true);
        return at;
    }
    piece->set_downing_hold(false);
    of_down_move(at, to);
    // A straight fall that has not slid sideways goes on at its speed.
    if (move_kind(at, to) == Move::straight && piece->fall_span.x < kNoSpan)
        piece->dd_reset_downing_to(of_cell_center(to.row, to.col));
    else
        of_down_launch(piece, at, to);
    return to;
}

// The fall has ended when no spawner waits for a piece, no piece waits for a square and no
// clear chain is still running.
bool GameBoard::is_down_ended() const {
    if (clear_chains > 0) return false;
    const LevelModel& model = *g->level_model;
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col) {
            const BoardCell& cell = *model.cells[row][col];
            if (cell.map == 1 && cell.is_space() && cell.is_new) return false;
            if (const PieceSprite* piece = piece_sprites[row][col];
                piece && piece->is_downing_hold())
                return false;
        }
    return true;
}

void GameBoard::of_mid_fall_check(int ended) {
    const double now = of_now();
    if (ended < 1 || now - fall_check_time <= kMidCheckGap) return;
    fall_check_time = now;
    LevelModel& model = *g->level_model;
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col) {
            BoardCell& cell = *model.cells[row][col];
            cell.excluded = cell.tool == BoardCell::SPECIAL_BOMB && !cell.active;
        }
    // The pieces in flight now are this frame's falling pieces, each on the square its step
    // left it on: no other piece set off since they were gathered.
    const float in_air = kInAirShare * cell_size[0];
    for (const auto& [at, piece] : in_air_)
        if (piece_sprites[at.row][at.col] == piece && piece->downing &&
            is_farther_than(piece->position(), piece->fall_target, in_air))
            model.cells[at.row][at.col]->excluded = 1;
    int n = 0;
    if (mid_match_pending && !of_waited(mid_match_due, kMidMatchStale)) {
        if (of_waited(mid_match_due, 0)) {
            mid_match_pending = 0;
            n = model.match_rules->do_match(true);
        }
    } else if (model.match_rules->is_have_match()) {
        mid_match_pending = 1;
        mid_match_due = now + kMidMatchDelay;
    } else {
        mid_match_pending = 0;
    }
    for (auto& line : model.cells)
        for (auto& cell : line)
            cell->excluded = 0;
    if (n <= 0) return;
    LevelTargets& targets = *g->level_targets;
    targets.of_set(TargetSlot::fall_rounds, targets.of_get(TargetSlot::fall_rounds) + 1);
    do_clear(1);
    falling = 1;
}
