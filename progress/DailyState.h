#pragma once

#include <cstdint>

// The per-day record of the player's play, kept in a file named by the day number: one daily
// goal picked when a day's record begins, and four counters. Its users raise a counter with
// of_raise, which saves at once.
class DailyState {
public:
    DailyState() = default;

    // Reads today's record; a missing or short file begins a new day (one goal drawn, saved at
    // once). Called once by the manager's start-up.
    void of_load();
    // Writes the whole record to the file of the day number asked afresh now.
    void of_save() const;
    // One more on that counter (held at the top of the range), then a save.
    void of_raise(std::int64_t DailyState::*counter);

    // The day's file: this prefix followed by the day number in decimal.
    static constexpr const char* kFilePrefix = "_qqq_vvv_kkk_ccc_ddd_0693";

    // The daily goals; exactly one is set when a day begins (10, 7, 1 or 5).
    std::int64_t goal_1 = 0;
    std::int64_t goal_2 = 0;
    std::int64_t goal_3 = 0;
    std::int64_t goal_4 = 0;
    std::int64_t levels_ended = 0; // won or failed
    std::int64_t levels_won = 0;
    std::int64_t boosters_used = 0; // inside levels
    std::int64_t three_star_wins = 0;
    // A stored yes/no flag; only the file sets it.
    bool day_flag = false;

private:
    void of_begin_day();
};
