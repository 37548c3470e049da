#pragma once

#include <map>
#include <string>

// One star task or success box: its target (the win count that completes a star box, or the
// level number of a success box), whether its award was given, and the award string.
struct RewardTask {
    int target = 0;
    bool have_reward = false;
    std::string reward_content;
};

// Tasks by target, in rising order.
using RewardTaskMap = std::map<int, RewardTask>;
