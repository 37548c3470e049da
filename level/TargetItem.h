#pragma once

#include <cstdint>
#include <string>

// One goal as the panels show it: its picture and where its goal and its progress live. The
// two pointers lead into the slots of the LevelTargets that made the item, so an item is valid
// as long as those targets are.
class TargetItem {
public:
    TargetItem(std::string picture, const std::int64_t* goal, const std::int64_t* progress);

    // What is still to do: goal - progress, never below 0.
    std::int64_t of_get_left() const;

    std::string picture;
    const std::int64_t* goal;
    const std::int64_t* progress;
    bool done; // progress had reached the goal when the item was made
};
