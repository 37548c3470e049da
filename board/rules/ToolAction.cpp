/*
 * Builds the action of a tool used on one square and sorts tool kinds into groups. make_at settles
 * the colour before it asks the model for targets, since that query takes the colour.
 */
#include "board/rules/ToolAction.h"

#include "level/BoardCell.h"
#include "level/LevelModel.h"

ToolAction::ToolAction(ToolKind k) : kind(k) {}

ToolAction ToolAction::make_at(const LevelModel& model, ToolKind kind, GridPos at) {
    ToolAction tool(kind);
    tool.pos1 = tool.pos2 = at;
    const BoardCell* cell = model.of_get_cell(at.row, at.col);
    // A position without a cell gives colour -1.
    tool.color = tool.target_color = cell ? cell->of_get_color() : -1;
    if (tool.is_color_tool()) tool.targets = model.of_get_same_aims(tool.target_color, at, at);
    if (tool.is_fish_tool()) tool.fish_aims = model.of_get_fish_positions(at, at, 1, kind);
    return tool;
}

bool ToolAction::is_color_tool() const {
    return kind == TOOL_SAME || kind == TOOL_SAME_LINE || kind == TOOL_SAME_BOMB ||
           kind == TOOL_SAME_FISH;
}

bool ToolAction::is_fish_tool() const {
    // This range test needs the fish kinds to stay contiguous in the enum.
    return kind >= TOOL_FISH && kind <= TOOL_FISH_FREE;
}

bool ToolAction::is_big_blast() const {
    return kind == TOOL_BOMB || kind == TOOL_BOMB_BIG || kind == TOOL_WIPE;
}
