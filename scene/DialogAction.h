/*
 * Gives the dialogs and their listeners one shared set of action numbers, so `LayerGame` can pick
 * its reaction to any of them in a single switch.
 */
#pragma once

#include <cstdint>

// The codes every dialog reports through `DialogActionListener::doDialogAction`. Codes 3, 4 and
// 23 are not assigned.
struct DialogAction {
    // An unscoped enum, so a code passes as the plain int that `doDialogAction` takes, without a
    // cast.
    enum : std::int32_t {
        start_level = 0,
        close_start_dialog = 1,
        shop_closed = 2,
        retry_level = 5,
        next_level = 6,
        resume = 7,
        leave_level = 8,
        quit_from_pause = 9,
        buy_magic_closed = 10,
        give_up = 11,
        continue_level = 12,
        skip_level = 13,
        show_rate = 14,
        show_rate_2 = 15,
        rate_closed = 16,
        magic_bought = 17,
        award_closed = 18,
        level_done = 19,
        rank_start_closed = 20,
        snowman_closed = 21,
        sevenday_closed = 22,
        treasure_started = 24,
        spin_closed = 25,
        role_chosen = 26,
    };
};
