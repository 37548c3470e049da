#include "host/TurnInvariants.h"

#include "board/view/GameBoard.h"
#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "level/BoardCell.h"
#include "level/ClearRecord.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"

#include <algorithm>

namespace host {
namespace {

std::string at(int row, int col) {
    return "(" + std::to_string(row) + "," + std::to_string(col) + ")";
}

std::int64_t target(TargetSlot slot) {
    return g->level_targets ? g->level_targets->of_get(slot) : 0;
}

} // namespace

void TurnInvariants::contents(std::vector<Content>& list) {
    list.clear();
    if (!g->level_model) return;
    for (const auto& line : g->level_model->cells)
        for (const auto& cell : line)
            if (cell->map == 1 && cell->kind >= 0)
                list.emplace_back(cell->kind, cell->of_get_color(), cell->tool);
}

// Sorted only when a shuffle is to be checked, not every frame.
bool TurnInvariants::is_same_multiset(std::vector<Content> a, std::vector<Content> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

int TurnInvariants::occupied(const GameBoard&) {
    int n = 0;
    if (!g->level_model) return n;
    for (const auto& line : g->level_model->cells)
        for (const auto& cell : line)
            n += cell->map == 1 && cell->kind >= 0;
    return n;
}

// No sprite stands on two squares.
std::string TurnInvariants::sprite_rule(const GameBoard& board,
                                        std::vector<const PieceSprite*>& seen) {
    seen.clear();
    for (const auto& line : board.piece_sprites)
        for (const PieceSprite* piece : line)
            if (piece) seen.push_back(piece);
    std::sort(seen.begin(), seen.end());
    if (std::adjacent_find(seen.begin(), seen.end()) != seen.end())
        return "one piece sprite on two squares";
    return "";
}

void TurnInvariants::of_reset(const GameBoard& board, bool new_board) {
    contents(last_contents_);
    last_shuffles_ = board.shuffle_tries;
    last_clears_ = target(TargetSlot::combo_count);
    last_settles_ = target(TargetSlot::fall_rounds);
    last_occupied_ = occupied(board);
    last_falling_ = board.falling;
    last_fail_pending_ = board.fail_pending;
    if (new_board)
        end_changes_ = 0;
    else if (board.end_done != last_end_done_)
        ++end_changes_;
    last_end_done_ = board.end_done;
}

std::string TurnInvariants::of_check_frame(const GameBoard& board, bool continue_taken) {
    std::string broken = sprite_rule(board, seen_sprites_);
    if (g->moves_total >= 1 && g->moves_left < 0) broken = "moves left below 0";
    if (board.end_done != last_end_done_ && ++end_changes_ > 1)
        broken = "the level end changed twice";
    if (board.fail_pending > last_fail_pending_ && !continue_taken)
        broken = "a failure raised again without an accepted continue";
    const int now_occupied = occupied(board);
    const std::int64_t clears = target(TargetSlot::combo_count);
    const std::int64_t settles = target(TargetSlot::fall_rounds);
    const bool only_fell = last_falling_ && board.falling && clears == last_clears_ &&
                           settles == last_settles_ && board.shuffle_tries == last_shuffles_;
    if (only_fell && now_occupied < last_occupied_)
        broken = "a fall step lost a piece (" + std::to_string(last_occupied_) + " to " +
                 std::to_string(now_occupied) + ")";
    // A shuffle only happens on a locked board; the contents are kept only while it may come.
    if (board.locked) {
        contents(now_contents_);
        if (board.shuffle_tries > last_shuffles_ &&
            !is_same_multiset(now_contents_, last_contents_))
            broken = "a shuffle changed the contents";
        last_contents_.swap(now_contents_);
    }
    last_shuffles_ = board.shuffle_tries;
    last_clears_ = clears;
    last_settles_ = settles;
    last_occupied_ = now_occupied;
    last_falling_ = board.falling;
    last_fail_pending_ = board.fail_pending;
    last_end_done_ = board.end_done;
    return broken;
}

std::string TurnInvariants::of_check_idle(const GameBoard& board) {
    const LevelModel* model = g->level_model;
    if (!model) return "";
    if (board.same_pending != 0) return "same_pending " + std::to_string(board.same_pending);
    if (board.arrows_in_flight != 0)
        return std::to_string(board.arrows_in_flight) + " arrows in flight";
    for (int row = 0; row < model->row_count; ++row)
        for (int col = 0; col < model->column_count; ++col) {
            const BoardCell& cell = *model->cells[row][col];
            if (!model->clear_records.empty() && !model->clear_records[row][col].hits.empty())
                return "hits left in the clear record at " + at(row, col);
            const bool drawn = cell.map == 1 && cell.kind >= 0;
            const bool has_sprite =
                static_cast<std::size_t>(row) < board.piece_sprites.size() &&
                static_cast<std::size_t>(col) < board.piece_sprites[row].size() &&
                board.piece_sprites[row][col];
            if (drawn != has_sprite)
                return std::string(drawn ? "no sprite on the piece" : "a sprite on no piece") +
                       " at " + at(row, col);
        }
    std::vector<const PieceSprite*> seen;
    return sprite_rule(board, seen);
}

} // namespace host
