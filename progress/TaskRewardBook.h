#pragma once

#include "progress/RewardTask.h"
#include "progress/StarTaskInfo.h"

#include <string>

// Star tasks (a box every 15 first-time wins), success boxes (one-time awards of given levels)
// and the counters behind them. The ladders come from the package's task table; their rewarded
// flags are saved in "task_reward_progress.json". The counters are kept in one-number files in
// the writable directory and rewritten at each raise.
class TaskRewardBook {
public:
    TaskRewardBook() = default;

    // The table, the win, video and booster counters, then the saved flags; called once by the
    // manager's start-up.
    void of_load();
    void of_load_config();
    void of_load_win_count();
    void of_load_video_count();
    void of_load_magic_use_count();
    // Takes the saved flags over; a missing progress file is created from the table.
    void of_load_progress();
    // Writes the progress file from both ladders.
    void of_save() const;

    // One more first-time win, one more booster used, one more rewarded video; each written at
    // once.
    void of_add_win_count();
    void of_add_magic_use_count();
    void of_add_video_count();
    int of_get_win_count() const { return win_count; }

    // The target of the last rewarded star task in rising order; 0 when none is.
    int of_get_max_rewarded_star_target() const;
    // The first star task not yet rewarded; {1, 0, 15, ""} when there is none.
    StarTaskInfo of_is_star_task_finished() const;
    // Every star task rewarded (also when there are none).
    bool is_all_star_task_rewarded() const;
    // Sets the flag of the star task of that target and saves; false (nothing written) when
    // there is no such task.
    bool of_update_star_task_status(int target, bool rewarded);

    // A success box of that level number waits to be given.
    bool of_is_have_succ_box_award(int level) const;
    // The award string of that level's success box; "" when it has none.
    std::string of_get_succ_box_award(int level) const;
    // Sets the flag of that level's success box and saves; nothing when it has none.
    void of_update_succ_box_task_status(int level, bool rewarded);
    RewardTaskMap of_get_succ_box_data() const { return succ_box_tasks; }

    static constexpr const char* kConfigAsset = "config/task_reward.json";
    static constexpr const char* kProgressFile = "task_reward_progress.json";
    static constexpr const char* kWinCountFile = "_qqq_vvv_kkk_ccc_ddd_0686";
    static constexpr const char* kMagicUseCountFile = "_qqq_vvv_kkk_ccc_ddd_0685";
    static constexpr const char* kVideoCountFile = "_qqq_vvv_kkk_ccc_ddd_0684";

    RewardTaskMap star_tasks;     // by win-count target
    RewardTaskMap succ_box_tasks; // by level number
    // Levels won for the first time while a star task was still open.
    int win_count = 0;
    int magic_use_count = 0; // boosters used
    int video_count = 0;     // rewarded videos started
};
