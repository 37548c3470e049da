#pragma once

#include "board/rules/GridPos.h"
#include "board/rules/ToolKind.h"

#include <cstdint>
#include <vector>

namespace plat {
class Node;
}
class LevelModel;

// One queued special-piece or booster action, left by the match rules or a cleared special for
// the board's tool rounds. Copying copies every list; the marker nodes are not owned.
struct ToolAction {
    ToolKind kind = TOOL_NONE;
    GridPos pos1;
    GridPos pos2;
    GridPos pos3;
    std::int32_t color = -1;
    std::int32_t phase = 0;
    std::int32_t color2 = -1;
    std::int32_t count = 1;
    std::vector<GridPos> fish_aims;
    std::vector<plat::Node*> markers; // the board's sprites of this action, owned by the board
    std::int32_t target_color = -1;
    std::vector<GridPos> targets;
    std::vector<GridPos> wipe_cells;
    std::int32_t style = 0;       // movie style of the line or bomb effect
    std::int64_t instant = 0;     // non-zero: fired by an instant hit
    std::uint8_t no_self_hit = 0; // 1: a line tool leaves its own square alone

    explicit ToolAction(ToolKind k = TOOL_NONE);
    // A tool of that kind fired at the square, as the turn cycle would queue it: the square's
    // colour, both positions on it, the colour tools' and the fish's aims.
    static ToolAction make_at(const LevelModel& model, ToolKind kind, GridPos at);

    // Kinds 9, 10, 11 and 17.
    bool is_color_tool() const;
    // Kinds 13..16.
    bool is_fish_tool() const;
    // Kinds 4, 6 and 12: the round that fires them shakes the board.
    bool is_big_blast() const;
};
