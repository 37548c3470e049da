/*
 * Reserves the hit lists, looks hits up and works out the effect delay, which depends on the hits
 * already recorded when it is set.
 */
#include "level/ClearRecord.h"

#include "board/rules/HitKind.h"

#include <algorithm>
#include <cmath>

void ClearRecord::of_reserve() {
    // A scan hit, one from each neighbour's clear, and room to spare for tools.
    constexpr std::size_t kRoom = 8;
    hits.reserve(kRoom);
    hit_types.reserve(kRoom);
}

bool ClearRecord::of_has_hit(std::int32_t hit) const {
    return std::find(hits.begin(), hits.end(), hit) != hits.end();
}

void ClearRecord::of_set_effect_time_post(const GridPos& source, const GridPos& target,
                                          std::int32_t hit) {
    const double dr = static_cast<double>(source.row) - target.row;
    const double dc = static_cast<double>(source.col) - target.col;
    const double step = (hit == HIT_LINE || hit == HIT_BOMB) ? 0.03 : 0.1;
    // Over 3 rows and 4 columns the distance is 5: a line hit gives 0.05 seconds, a colour hit
    // 0.4.
    const float d = static_cast<float>(std::max(0.0, step * std::sqrt(dr * dr + dc * dc) - 0.1));
    if (delay > d) delay = d;
    const bool only_area_hits = std::all_of(hits.begin(), hits.end(), [](std::int32_t h) {
        return h == HIT_LINE || h == HIT_BOMB || h == HIT_COLOR || h == HIT_STONE_GROUP;
    });
    // A delay near zero counts as not yet set, since the minimum above could never raise it.
    if (only_area_hits && delay < 0.0001f) delay = d;
}
