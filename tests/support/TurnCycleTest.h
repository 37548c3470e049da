#pragma once

#include "support/ClearPhaseTest.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class PieceSprite;

namespace testsupport {

// Nine lines of seven squares, top row first: the given bottom rows under lines `above`.
std::vector<std::string> bottom_rows(const std::vector<std::string>& rows,
                                     const char* above = ". . . . . . .");
// The running level's model, the board's picture grids and its turn state, as text.
std::string board_dump(const GameBoard& board);
// Idle, or a turn ended since `turn_before` and nothing falls (a board without a move left then
// waits for its shuffle).
bool is_board_settled(const GameBoard& board, std::int32_t turn_before);
// Steps the harness until the board has settled, at most `limit` simulated seconds; past the
// limit the test fails with the board's dump. Returns whether it got there.
bool run_board_until_idle(plat::testkit::Harness& harness, const GameBoard& board, double limit);

// Whole-turn tests on the clear-phase fixture board: the level layer is started (the per-frame
// update runs), the clock is stepped frame by frame with the fall's invariants checked on
// every frame, and a turn is run until the board is idle under a watchdog.
class TurnCycleTest : public ClearPhaseTest {
protected:
    // Starts a level whose goal is never reached, lays the lines (as open_board) and starts the
    // layer, with or without its first clear.
    void start_board(const std::vector<std::string>& lines, bool first_clear = false);
    // Steps until the board is idle, or its turn has ended without a move left (the shuffle
    // then waits), at most `limit` simulated seconds; past the limit the test fails with a
    // dump of the board. Returns whether it got there.
    bool run_until_idle(double limit = 30);
    // The same, frame by frame with step_checked.
    bool run_checked_until_idle(double limit = 30);
    // Steps frames, checking the fall on each: contents are conserved (pieces before plus
    // refills equal pieces after, while no clear runs), every sprite matches its square's
    // piece, and no falling piece advances twice in one frame.
    void step_checked(int frames = 1);
    // The board as a move leaves it: spawners off, locked, `start` now.
    void open_turn(const std::vector<std::string>& lines);
    // Content written over a laid square, its pictures rebuilt.
    void make_bug(int row, int col) const;
    void make_blocker(int row, int col, int sub_kind, int hp) const;
    // Checks one frame's invariants.
    void check_frame();
    // Idle, or a turn ended since `turn_before` and nothing falls.
    bool is_settled(std::int32_t turn_before) const;
    int pieces_on_board() const;
    std::string board_dump() const { return testsupport::board_dump(board()); }

    bool check_contents = true; // off where a clear runs during the frames
    int frames_checked = 0;
};

} // namespace testsupport
