#pragma once

#include "support/ClearPhaseTest.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class PieceSprite;

namespace testsupport {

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
    // Checks one frame's invariants.
    void check_frame();
    // Idle, or a turn ended since `turn_before` and nothing falls.
    bool is_settled(std::int32_t turn_before) const;
    int pieces_on_board() const;
    std::string board_dump() const;

    bool check_contents = true; // off where a clear runs during the frames
    int frames_checked = 0;
};

} // namespace testsupport
