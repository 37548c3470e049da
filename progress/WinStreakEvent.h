#pragma once

#include <cstdint>
#include <string>

// The 24-hour winning-streak treasure: inside its window, levels won one after another raise
// the streak. Kept in "_qqq_vvv_kkk_ccc_ddd_0690".
class WinStreakEvent {
public:
    WinStreakEvent() = default;

    // Reads the window; a missing or short file keeps the initial values (no window).
    void of_load();
    // True while now lies inside the window, both ends included.
    bool is_active() const;

    std::string file_name = "_qqq_vvv_kkk_ccc_ddd_0690";
    std::int64_t start_time = 0;
    std::int64_t end_time = 0;
};
