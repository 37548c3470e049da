#include "level/LevelModel.h"

#include "core/RandomSource.h"

#include <vector>

int LevelModel::of_get_rand_symbol(int row, int col) const {
    auto v = [this](int r, int c) {
        const BoardCell* square = of_get_cell(r, c);
        return square ? square->kind : -1;
    };
    const int l1 = v(row, col - 1), l2 = v(row, col - 2);
    const int r1 = v(row, col + 1), r2 = v(row, col + 2);
    const int u1 = v(row + 1, col), u2 = v(row + 2, col);
    const int d1 = v(row - 1, col), d2 = v(row - 2, col);
    const int dl = v(row - 1, col - 1), dr = v(row - 1, col + 1);
    const int ul = v(row + 1, col - 1), ur = v(row + 1, col + 1);

    std::vector<bool> allowed(color_count > 0 ? color_count : 0, true);
    auto strike = [&](int x) {
        if (x >= 0 && x < color_count) allowed[x] = false;
    };
    // Runs of three with the square at an end or in the middle, then the four 2x2 blocks.
    if (l1 >= 0 && (l1 == r1 || l1 == l2)) strike(l1);
    if (u1 >= 0 && (u1 == d1 || u1 == u2)) strike(u1);
    if (r1 >= 0 && r1 == r2) strike(r1);
    if (d1 >= 0 && d1 == d2) strike(d1);
    if (l1 >= 0 && l1 == dl && l1 == d1) strike(l1);
    if (r1 >= 0 && r1 == dr && r1 == d1) strike(r1);
    if (l1 >= 0 && l1 == ul && l1 == u1) strike(l1);
    if (r1 >= 0 && r1 == ur && r1 == u1) strike(r1);

    if (color_count <= 0) return 0;
    const int fallback = RandomSource::next_below(color_count);
    std::vector<int> candidates;
    for (int colour = 0; colour < color_count; ++colour)
        if (allowed[colour]) candidates.push_back(colour);
    if (candidates.empty()) return fallback;
    return candidates[RandomSource::next_below(static_cast<int>(candidates.size()))];
}
