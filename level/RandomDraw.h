#pragma once

#include "board/rules/GridPos.h"

#include <vector>

// Random picks of board positions, every draw through RandomSource.
namespace RandomDraw {

// Draws up to n positions from pool without repeats, appending them to out in drawing order:
// each draw takes pool[next_below(size)] and removes it; stops early when the pool is empty.
void take(std::vector<GridPos>& pool, int n, std::vector<GridPos>& out);

// The same into a fresh list.
std::vector<GridPos> take(std::vector<GridPos> pool, int n);

// One position of pool at random; (-1, -1) without a draw when pool is empty.
GridPos one(const std::vector<GridPos>& pool);

} // namespace RandomDraw
