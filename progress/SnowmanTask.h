#pragma once

#include <cstdint>
#include <string>

// The snowman building event: inside a one-day window the player adds one step per first win
// until the snowman of 12 steps stands. Kept in a small key-record file of its own.
class SnowmanTask {
public:
    SnowmanTask() = default;

    // Reads the saved task; a missing or short file keeps the defaults (no window).
    void of_load();
    void of_save() const;
    // True while now lies inside the task's window, both ends included.
    bool is_active() const;
    // The window is active and the snowman still lacks steps.
    bool can_build() const { return is_active() && steps < kMaxSteps; }
    // A new task may be offered now. Nothing in the game opens one yet, so this stays no in
    // play; tests set `new_task_open`.
    bool can_open_new_task() const { return new_task_open; }

    static constexpr int kMaxSteps = 12;

    std::string file_name = "_qqq_vvv_kkk_ccc_ddd_0691";
    std::int64_t start_time = 0;
    std::int64_t end_time = 0;
    int steps = 0;
    bool new_task_open = false; // not saved
};
