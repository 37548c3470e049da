#pragma once

#include <cstdint>

// What a queued tool action does when the board fires it.
enum ToolKind : std::int32_t {
    TOOL_NONE = 0,
    TOOL_ROW_LINE = 1,
    TOOL_COL_LINE = 2,
    TOOL_CROSS = 3,          // line + line, effect only
    TOOL_BOMB = 4,           // 3x3
    TOOL_BOMB_LITTLE = 5,    // the four neighbours
    TOOL_BOMB_BIG = 6,       // 5x5
    TOOL_BOMB_LINE_ROWS = 7, // bomb + line, three rows
    TOOL_BOMB_LINE_COLS = 8, // bomb + line, three columns
    TOOL_SAME = 9,           // colour-wide hit
    TOOL_SAME_LINE = 10,     // colour to lines
    TOOL_SAME_BOMB = 11,     // colour to bombs
    TOOL_WIPE = 12,          // board wipe
    TOOL_FISH = 13,
    TOOL_FISH_BOMB = 14,   // fish carrying a bomb
    TOOL_FISH_LINE = 15,   // fish carrying a line
    TOOL_FISH_FREE = 16,   // fish without a producer
    TOOL_SAME_FISH = 17,   // colour to fish
    TOOL_WHEEL_FIRST = 18, // rolling wheels, 18..23
    TOOL_WHEEL_LAST = 23,
};
