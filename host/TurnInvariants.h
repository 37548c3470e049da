#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

class GameBoard;
class PieceSprite;

namespace host {

// The turn cycle's rules that must hold on every frame of a level in play, checked against
// what the frame before left: each check returns the first rule broken, or "" when all hold.
//
// It also keeps the turn ledger: every turn-ending event opens a turn, which exactly one
// end-of-turn check closes, or the success sequence once the level has passed. The events are
// the moves the board accepted (whichever line played them), the level start's first clear,
// the ones the host reports (a booster or a continue whose clear follows, the gift) and the
// shuffles that clear or leave a move.
class TurnInvariants {
public:
    // Takes the board as it stands as the frame before the next check. `new_board` also
    // forgets the level end seen so far and opens the level start's turn while its first
    // clear runs. Checks or a success on frames that ran outside the checks are taken as they
    // stand: the ledger is not judged again before the board next settles unlocked.
    void of_reset(const GameBoard& board, bool new_board);
    // A turn-ending event the host caused. `on_clear`: one that ends a turn only when a clear
    // follows it, before any end-of-turn check or shuffle (a booster, a continue).
    void of_event(bool on_clear);
    // The frame just stepped; `continue_taken` when an accepted continue may raise the
    // failure flag again.
    std::string of_check_frame(const GameBoard& board, bool continue_taken);
    // The board has settled: no turn-ending event is left without its check.
    std::string of_check_settled(const GameBoard& board);
    // At idle: every square's sprite matches its content, nothing planned or in flight.
    static std::string of_check_idle(const GameBoard& board);

private:
    using Content = std::tuple<int, int, int>; // kind, colour, special
    // The board's contents, sorted, into list; the lists below keep their room, as the checks
    // run every frame.
    static void contents(std::vector<Content>& list);
    static std::string sprite_rule(const GameBoard& board, std::vector<const PieceSprite*>& seen);
    static bool is_shuffle_answered();
    std::string fall_rule(const GameBoard& board, const std::vector<Content>& now) const;
    std::string ledger_rule(const GameBoard& board, std::int64_t clears);
    bool is_seen(const GameBoard& board) const;
    // Takes the board's counters and flags as the frame before the next check.
    void remember(const GameBoard& board);

    std::vector<Content> last_contents_;
    std::vector<Content> now_contents_;
    std::vector<const PieceSprite*> seen_sprites_;
    std::int32_t last_shuffles_ = 0;
    std::int64_t last_clears_ = 0;
    std::int64_t last_settles_ = 0;
    std::int64_t last_refills_ = 0;
    std::int32_t last_turn_ = 0;
    std::int64_t last_moves_used_ = 0;
    std::uint8_t last_passed_ = 0;
    std::uint8_t last_falling_ = 0;
    std::uint8_t last_fail_pending_ = 1;
    std::uint8_t last_end_done_ = 0;
    int end_changes_ = 0;
    int open_turns_ = 0; // turn-ending events still without their check
    int on_clear_ = 0;   // events that open a turn when a clear follows
    bool judged_ = true; // false after checks on frames the ledger did not see
};

} // namespace host
