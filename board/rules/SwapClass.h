#pragma once

#include <cstdint>

// The class of a move: whether a swap or a tap may be played and which pair of specials it
// joins. The values are stable: the board, the goals and the effects all switch on them.
enum SwapClass : std::int32_t {
    SWAP_NONE = 0,     // not a move: the swap goes back and costs nothing
    SWAP_ORDINARY = 1, // a swap that matches, a tappable special, a tap, a cascade
    SWAP_LINE_LINE = 2,
    SWAP_BOMB_BOMB = 3,
    SWAP_LINE_BOMB = 4,
    SWAP_SAME_PIECE = 5, // colour bomb with a coloured piece
    SWAP_SAME_LINE = 6,
    SWAP_SAME_BOMB = 7,
    SWAP_SAME_SAME = 8,
    SWAP_FISH_SAME = 9,
    SWAP_FISH_LINE = 10,
    SWAP_FISH_BOMB = 11,
    SWAP_FISH_FISH = 12,
    SWAP_WHEEL_PIECE = 13,
    SWAP_WHEEL_LINE = 14,
    SWAP_WHEEL_BOMB = 15,
    SWAP_WHEEL_SAME = 16,
    SWAP_WHEEL_FISH = 17,
    SWAP_WHEEL_WHEEL = 18,
    SWAP_CAKE_BOMB = 19, // only the board's cake-bomb blast uses it
};
