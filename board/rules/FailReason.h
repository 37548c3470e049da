#pragma once

#include <cstdint>

// Why a level failed. The values are stable: the fail page and the continue offer switch on
// them.
enum FailReason : std::int32_t {
    FAIL_NO_MOVES = 0,    // out of moves
    FAIL_NO_TIME = 1,     // out of time
    FAIL_NO_MATCH = 2,    // no move left after shuffling
    FAIL_TIMER_BOMB = 3,  // a timer bomb exploded
    FAIL_BUG_ESCAPED = 4, // a bug reached the exit
};
