/*
 * Picks a level's star picture and count: an unopened level gives the locked picture and -1, and
 * stars outside 1..3 read as 0.
 */
#include "level/StageLevelEntry.h"

namespace {

bool is_star_count(std::int64_t stars) {
    return stars >= 1 && stars <= 3;
}

} // namespace

std::string StageLevelEntry::of_get_star_png() const {
    if (!opened) return "level_locked.png";
    return "level_star" + std::to_string(is_star_count(stars) ? stars : 0) + ".png";
}

std::int64_t StageLevelEntry::of_get_star_count() const {
    if (!opened) return -1;
    return is_star_count(stars) ? stars : 0;
}
