#pragma once

#include <string>

// The open star box as the displays show it: the first star task not yet rewarded.
struct StarTaskInfo {
    static constexpr int kBoxWins = 15;

    int all_rewarded = 1;       // 1 when no star task is open (or there is none), else 0
    int target = 0;             // 0 when all are rewarded
    int wins_needed = kBoxWins; // wins from one star box to the next
    std::string reward_content;
};
