#pragma once

#include <cstdint>

// The per-day record of the player's play, kept in a file named by the day number. Its users
// raise the counters directly and then call of_save.
class DailyState {
public:
    DailyState() = default;

    // Reads today's record; called once by the manager's start-up.
    void of_load();
    // Writes the record to today's file.
    void of_save();

    // Boosters used inside levels today.
    std::int64_t boosters_used = 0;
};
