#pragma once

#include "board/rules/GridPos.h"

#include <cstdint>
#include <vector>

// The hits planned for one board square in one clear step, with what the clear spreads there
// and when its effect plays. The level model keeps one per board position.
struct ClearRecord {
    std::vector<std::int32_t> hits;      // HitKind values, in the order they were planned
    std::vector<std::int32_t> hit_types; // content kind each scan hit found, -1 where none
    std::int32_t footcloth = 0;          // 1: the clear spreads footcloth to this square
    float delay = 0.0f;                  // seconds before the square's area light
    std::int32_t follow_tool = 0;        // 14 or 15 when a carrying fish landed here
    GridPos follow_pos;                  // where that carried special acts

    // Back to the defaults above, as before each clear plan; the lists keep their room, so
    // planning again does not allocate.
    void of_reset() {
        hits.clear();
        hit_types.clear();
        footcloth = 0;
        delay = 0.0f;
        follow_tool = 0;
        follow_pos = GridPos();
    }
    // Room for the hits of a scan and the damage around it, made once with the board.
    void of_reserve();
    // Appends a hit; a cleared type of 0 or more is stored at the index of the hit, earlier
    // missing types filled with -1.
    void of_add_hit(std::int32_t hit, std::int32_t cleared_type = -1) {
        hits.push_back(hit);
        if (cleared_type < 0) return;
        const std::size_t index = hits.size() - 1;
        if (hit_types.size() < index) hit_types.resize(index, -1);
        if (hit_types.size() == index)
            hit_types.push_back(cleared_type);
        else
            hit_types[index] = cleared_type;
    }
    bool of_has_hit(std::int32_t hit) const;
    // Lowers the effect delay toward the one of a hit travelling from source to target.
    void of_set_effect_time_post(const GridPos& source, const GridPos& target, std::int32_t hit);
};
