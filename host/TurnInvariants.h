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
class TurnInvariants {
public:
    // Takes the board as it stands as the frame before the next check (frames may have run
    // outside the checks); `new_board` also forgets the level end seen so far.
    void of_reset(const GameBoard& board, bool new_board);
    // The frame just stepped; `continue_taken` when an accepted continue may raise the
    // failure flag again.
    std::string of_check_frame(const GameBoard& board, bool continue_taken);
    // At idle: every square's sprite matches its content, nothing planned or in flight.
    static std::string of_check_idle(const GameBoard& board);

private:
    using Content = std::tuple<int, int, int>; // kind, colour, special
    // The board's contents in square order into list (its room kept: this runs every frame).
    static void contents(std::vector<Content>& list);
    static bool is_same_multiset(std::vector<Content> a, std::vector<Content> b);
    // The sprites are listed in seen (its room kept, as for contents).
    static std::string sprite_rule(const GameBoard& board, std::vector<const PieceSprite*>& seen);
    static int occupied(const GameBoard& board);

    std::vector<Content> last_contents_;
    std::vector<Content> now_contents_;
    std::vector<const PieceSprite*> seen_sprites_;
    std::int32_t last_shuffles_ = 0;
    std::int64_t last_clears_ = 0;
    std::int64_t last_settles_ = 0;
    int last_occupied_ = 0;
    std::uint8_t last_falling_ = 0;
    std::uint8_t last_fail_pending_ = 1;
    std::uint8_t last_end_done_ = 0;
    int end_changes_ = 0;
};

} // namespace host
