/*
 * Draws random positions from a pool; the copying take leaves the caller's pool intact, the other
 * one shrinks it.
 */
#include "level/RandomDraw.h"

#include "core/RandomSource.h"

namespace RandomDraw {

void take(std::vector<GridPos>& pool, int n, std::vector<GridPos>& out) {
    for (int drawn = 0; drawn < n && !pool.empty(); ++drawn) {
        const int at = RandomSource::next_below(static_cast<int>(pool.size()));
        out.push_back(pool[static_cast<std::size_t>(at)]);
        // Erasing keeps the remaining order: from A, B, C, drawing index 1 twice gives B, then C.
        pool.erase(pool.begin() + at);
    }
}

std::vector<GridPos> take(std::vector<GridPos> pool, int n) {
    std::vector<GridPos> out;
    take(pool, n, out);
    return out;
}

GridPos one(const std::vector<GridPos>& pool) {
    if (pool.empty()) return {};
    return pool[static_cast<std::size_t>(RandomSource::next_below(static_cast<int>(pool.size())))];
}

} // namespace RandomDraw
