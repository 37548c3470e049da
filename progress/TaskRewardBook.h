#pragma once

// Star tasks, success boxes and the counters behind them. The counters are kept in one-number
// files in the writable directory and rewritten at each raise.
class TaskRewardBook {
public:
    TaskRewardBook() = default;

    // Reads the book's saved state; called once by the manager's start-up.
    void of_load();
    void of_load_video_count();
    void of_load_magic_use_count();
    // One more rewarded video started; written at once.
    void of_add_video_count();
    // One more booster used; written at once.
    void of_add_magic_use_count();

    // Rewarded videos started; file "_qqq_vvv_kkk_ccc_ddd_0684".
    int video_count = 0;
    // Boosters used; file "_qqq_vvv_kkk_ccc_ddd_0685".
    int magic_use_count = 0;
};
