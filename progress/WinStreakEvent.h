#pragma once

#include <cstdint>
#include <string>

// The 24-hour winning-streak treasure: inside its window, levels won for the first time one
// after another raise the streak, whose tier (1 to 5) grows the treasure. A lost or abandoned
// level breaks it. Kept in "_qqq_vvv_kkk_ccc_ddd_0690".
class WinStreakEvent {
public:
    WinStreakEvent() = default;

    // Reads the saved state; a missing or short file keeps the initial values (no window). The
    // streak is broken when the last started level was not the last one won.
    void of_load();
    void of_save() const;
    // True while now lies inside the window, both ends included.
    bool is_active() const;
    // The streak's tier while the window is active; 0 outside it.
    int of_get_tier() const;
    // A new window may be offered at this level number: from level 20 on, with no window
    // active and more than a day gone since the last one ended.
    bool of_need_start(int level) const;
    // Opens a window of one day from now with no streak; saves.
    void of_start();
    // Counts a won level: the next level after the last one raises the streak, any other level
    // breaks it and counts as the new last one. True when the tier rose. Saves.
    bool of_pass_level(int level);
    // Breaks the streak; saves.
    void of_fail();
    // Notes the level started now; saves.
    void of_last_start_set(int level);
    // Time left in the window ("1:00:00", "59:59"); "00:00" when it is not active.
    std::string of_get_left_second_string() const;

    static constexpr std::int64_t kWindowSeconds = 86400;

    std::string file_name = "_qqq_vvv_kkk_ccc_ddd_0690";
    std::int64_t start_time = 0;
    std::int64_t end_time = 0;
    int last_passed_level = -1; // -1: none
    int streak = 0;
    int last_started_level = -1;
};
