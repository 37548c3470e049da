#include "board/rules/ToolAction.h"

ToolAction::ToolAction(ToolKind k) : kind(k) {}

bool ToolAction::is_color_tool() const {
    return kind == TOOL_SAME || kind == TOOL_SAME_LINE || kind == TOOL_SAME_BOMB ||
           kind == TOOL_SAME_FISH;
}

bool ToolAction::is_fish_tool() const {
    return kind >= TOOL_FISH && kind <= TOOL_FISH_FREE;
}

bool ToolAction::is_big_blast() const {
    return kind == TOOL_BOMB || kind == TOOL_BOMB_BIG || kind == TOOL_WIPE;
}
