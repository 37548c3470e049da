/*
 * Compares a running board with the state remembered from the frame before and words the rule that
 * broke. of_reset sets the starting state, of_check_frame then runs after each stepped frame, and
 * of_check_settled and of_check_idle run at the calmer points. Two things are carried between
 * frames: the sorted contents of the board, which show pieces lost or made, and a ledger of open
 * turns, which shows a turn ended twice or not at all. Each frame check ends by remembering the
 * board, so frames stepped without a check need an of_reset before the next one.
 */
#include "host/TurnInvariants.h"

#include "board/rules/MatchRules.h"
#include "board/view/GameBoard.h"
#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "level/BoardCell.h"
#include "level/ClearRecord.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace host {
namespace {

std::string at(int row, int col) {
    return "(" + std::to_string(row) + "," + std::to_string(col) + ")";
}

// Without level targets each counter reads 0, so it never seems to move between frames.
std::int64_t target(TargetSlot slot) {
    return g->level_targets ? g->level_targets->of_get(slot) : 0;
}

} // namespace

// Positions are left out on purpose: a piece that falls or is shuffled to another square gives the
// same list. Only squares with map 1 and a kind of 0 or more count.
void TurnInvariants::contents(std::vector<Content>& list) {
    list.clear();
    if (!g->level_model) return;
    for (const auto& line : g->level_model->cells)
        for (const auto& cell : line)
            if (cell->map == 1 && cell->kind >= 0)
                list.emplace_back(cell->kind, cell->of_get_color(), cell->tool);
    // fall_rule needs sorted lists for its set difference, and the shuffle rule compares the lists
    // element by element.
    std::sort(list.begin(), list.end());
}

// No sprite stands on two squares.
std::string TurnInvariants::sprite_rule(const GameBoard& board,
                                        std::vector<const PieceSprite*>& seen) {
    seen.clear();
    for (const auto& line : board.piece_sprites)
        for (const PieceSprite* piece : line)
            if (piece) seen.push_back(piece);
    // Sorting brings equal pointers side by side, where adjacent_find can see them. The order
    // itself means nothing.
    std::sort(seen.begin(), seen.end());
    if (std::adjacent_find(seen.begin(), seen.end()) != seen.end())
        return "one piece sprite on two squares";
    return "";
}

// A shuffle that leaves a match to clear or a move to play ends in an end-of-turn check; one
// that leaves neither shuffles again or fails. Seen in the frame the shuffle placed the pieces,
// before its clear runs.
bool TurnInvariants::is_shuffle_answered() {
    const LevelModel* model = g->level_model;
    if (!model || !model->match_rules) return false;
    return model->of_count_cells_to_clear() > 0 || !model->match_rules->of_get_hint_move().empty();
}

// False when an end-of-turn check, a success or a shuffle happened since the last remembered
// frame, because the ledger then missed what opened or closed a turn.
bool TurnInvariants::is_seen(const GameBoard& board) const {
    return board.turn == last_turn_ && board.passed == last_passed_ &&
           board.shuffle_tries <= last_shuffles_;
}

// For a board already being followed, only the difference since the last remembered frame is taken
// in, so last_ values must still be the old ones until the final call to remember.
void TurnInvariants::of_reset(const GameBoard& board, bool new_board) {
    if (new_board) {
        end_changes_ = 0;
        on_clear_ = 0;
        // The level start's first clear ends in the first end-of-turn check.
        const bool first_clear = board.turn == 0 && board.locked && !board.passed;
        open_turns_ = first_clear ? 1 : 0;
        // A new board that is locked for another reason, for example at turn 3, is joined in
        // mid-turn, so its ledger is not judged yet.
        judged_ = first_clear || !board.locked;
    } else {
        // Counted here too, so a change on an unchecked frame still makes the next one the second.
        if (board.end_done != last_end_done_) ++end_changes_;
        // Moves played since the last frame seen, by the bot or by a host line.
        open_turns_ += static_cast<int>(g->moves_used - last_moves_used_);
        if (!is_seen(board)) {
            judged_ = false;
            open_turns_ = on_clear_ = 0;
        }
    }
    contents(last_contents_);
    remember(board);
}

void TurnInvariants::remember(const GameBoard& board) {
    last_shuffles_ = board.shuffle_tries;
    last_clears_ = target(TargetSlot::combo_count);
    last_settles_ = target(TargetSlot::fall_rounds);
    last_refills_ = board.refills;
    last_turn_ = board.turn;
    last_moves_used_ = g->moves_used;
    last_passed_ = board.passed;
    last_falling_ = board.falling;
    last_fail_pending_ = board.fail_pending;
    last_end_done_ = board.end_done;
}

// An event that waits for a clear is parked in on_clear_ and moves to open_turns_ only when
// ledger_rule sees the clear count rise.
void TurnInvariants::of_event(bool on_clear) {
    ++(on_clear ? on_clear_ : open_turns_);
}

// Across a frame that only advanced the fall (no clear, no settle step, no shuffle) the
// contents stay the same multiset, plus the pieces the spawners made in it.
std::string TurnInvariants::fall_rule(const GameBoard& board,
                                      const std::vector<Content>& now) const {
    const std::vector<Content>& before = last_contents_;
    std::vector<Content> lost;
    // Duplicates count: two equal pieces before and one now leave one lost. A piece that changed
    // colour shows up here as its old content.
    std::set_difference(before.begin(), before.end(), now.begin(), now.end(),
                        std::back_inserter(lost));
    if (!lost.empty()) {
        const auto& [kind, colour, special] = lost.front();
        return "a fall step lost or changed a piece (kind " + std::to_string(kind) + ", colour " +
               std::to_string(colour) + ", special " + std::to_string(special) + ")";
    }
    // Nothing was lost at this point, so the growth is exactly the new pieces. From 60 to 62
    // pieces, refills must have risen by 2.
    const std::int64_t spawned = board.refills - last_refills_;
    const auto made =
        static_cast<std::int64_t>(now.size()) - static_cast<std::int64_t>(before.size());
    if (made != spawned)
        return "a fall step made " + std::to_string(made) + " pieces, " + std::to_string(spawned) +
               " of them from spawners";
    return "";
}

// Events open turns, end-of-turn checks and the level's success close them: never more
// closed than opened.
std::string TurnInvariants::ledger_rule(const GameBoard& board, std::int64_t clears) {
    // Openings are added before closings are taken off, so a move and its check in the same frame
    // balance. One move makes 0 into 1 and its check brings it back to 0; a second check gives -1
    // and breaks the rule.
    open_turns_ += static_cast<int>(g->moves_used - last_moves_used_);
    if (on_clear_ > 0 && clears > last_clears_) {
        open_turns_ += on_clear_;
        on_clear_ = 0;
    }
    // A shuffle cancels events still waiting for a clear, and opens a turn itself only when it
    // leaves something to clear or play.
    if (board.shuffle_tries > last_shuffles_) {
        on_clear_ = 0;
        if (is_shuffle_answered()) ++open_turns_;
    }
    std::string broken;
    const int checks = board.turn - last_turn_;
    open_turns_ -= checks;
    if (checks > 0 && open_turns_ < 0) broken = "two end-of-turn checks for one turn-ending event";
    // The success closes a turn just as a check does. The decrement runs only on the frame where
    // passed first turns on.
    if (board.passed && !last_passed_ && --open_turns_ < 0)
        broken = "the success sequence and an end-of-turn check for one turn-ending event";
    // Only the balance is forgiven while unjudged. The test on the next line stands after it, so a
    // check after the success is always reported.
    if (!judged_) broken.clear();
    if (checks > 0 && last_passed_) broken = "an end-of-turn check after the level passed";
    // Back to 0 after a break, so one surplus check is not reported again on later frames.
    open_turns_ = std::max(open_turns_, 0);
    return broken;
}

// Later tests overwrite earlier ones, so when several rules break in one frame the last one tested
// is returned.
std::string TurnInvariants::of_check_frame(const GameBoard& board, bool continue_taken) {
    std::string broken = sprite_rule(board, seen_sprites_);
    if (g->moves_total >= 1 && g->moves_left < 0) broken = "moves left below 0";
    // The counter grows only on a frame where end_done differs from the remembered value.
    if (board.end_done != last_end_done_ && ++end_changes_ > 1)
        broken = "the level end changed twice";
    if (board.fail_pending > last_fail_pending_ && !continue_taken)
        broken = "a failure raised again without an accepted continue";
    const std::int64_t clears = target(TargetSlot::combo_count);
    const std::int64_t settles = target(TargetSlot::fall_rounds);
    // Called even when a rule above has broken, because it also keeps the ledger up to date.
    if (const std::string turn = ledger_rule(board, clears); !turn.empty()) broken = turn;
    // The contents are followed while a turn runs: the fall and the shuffle only happen then.
    if (board.locked || board.falling) {
        std::vector<Content>& now = now_contents_;
        contents(now);
        // Falling must hold in both frames and all three counters must stand still; a clear or a
        // settle step may rightly change the contents.
        const bool only_fell = last_falling_ && board.falling && clears == last_clears_ &&
                               settles == last_settles_ && board.shuffle_tries == last_shuffles_;
        if (only_fell)
            if (const std::string fall = fall_rule(board, now); !fall.empty()) broken = fall;
        if (board.shuffle_tries > last_shuffles_ && now != last_contents_)
            broken = "a shuffle changed the contents";
        // Swapped after both comparisons. The old list becomes the next frame's buffer and keeps
        // its memory.
        last_contents_.swap(now);
    }
    // Has to come last, as the tests above compare with the values it overwrites.
    remember(board);
    return broken;
}

// Events still waiting for a clear are dropped without complaint, since none came.
std::string TurnInvariants::of_check_settled(const GameBoard& board) {
    on_clear_ = 0;
    if (!judged_) {
        // Every turn has ended once the board takes touches again.
        if (!board.locked) judged_ = true;
        open_turns_ = 0;
        return "";
    }
    // Emptied as it is read, so a missing check is reported once.
    const int open = std::exchange(open_turns_, 0);
    if (open == 1) return "a turn-ending event without its end-of-turn check";
    if (open > 1)
        return std::to_string(open) + " turn-ending events without their end-of-turn checks";
    return "";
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
            // The records may not be built yet, so the outer list is tested before it is indexed.
            if (!model->clear_records.empty() && !model->clear_records[row][col].hits.empty())
                return "hits left in the clear record at " + at(row, col);
            const bool drawn = cell.map == 1 && cell.kind >= 0;
            // A row or column beyond the sprite table counts as no sprite, so a piece there is
            // reported instead of read out of range.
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
