/*
 * Tells how much of a goal is left by reading goal and progress through the item's pointers at
 * each call, whereas done stays as computed at construction.
 */
#include "level/TargetItem.h"

#include <limits>
#include <utility>

TargetItem::TargetItem(std::string picture, const std::int64_t* goal, const std::int64_t* progress)
    : picture(std::move(picture)), goal(goal), progress(progress), done(*progress >= *goal) {}

std::int64_t TargetItem::of_get_left() const {
    if (*progress >= *goal) return 0;
    std::int64_t left = 0;
    // A very negative progress can push the difference past the int64 range; the result is then
    // held at the maximum.
    if (__builtin_sub_overflow(*goal, *progress, &left))
        return std::numeric_limits<std::int64_t>::max();
    return left;
}
