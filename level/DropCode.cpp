/*
 * Turns one drop script value into a finished square: fill picks the value's range, the helpers
 * split its digits into fields, and of_create_cell normalises the result.
 */
#include "level/DropCode.h"

#include "level/BoardCell.h"

#include <algorithm>

namespace {

using Cell = BoardCell;

// Colours a dropped piece may have: 0..5.
constexpr int kLastDropColor = 5;
constexpr int kMaxTimerMoves = 35;

bool is_drop_color(int color) {
    return color >= 0 && color <= kLastDropColor;
}

void set_stone(Cell& cell, int stone_type, int layers) {
    cell.kind = Cell::KIND_STONE;
    cell.stone_type = stone_type;
    cell.stone_layers = layers;
}

// 8001..8999: the colour in the hundreds (6 and above give 5), the moves in the last two digits.
void set_timer_bomb(Cell& cell, int value) {
    // 8712 has hundreds digit 7, which becomes colour 5, with 12 moves; 8300 has no moves and gets
    // 1.
    cell.kind = std::min((value % 1000) / 100, kLastDropColor);
    cell.tool = Cell::SPECIAL_TIMER_BOMB;
    cell.timer = std::clamp(value % 100, 1, kMaxTimerMoves);
    cell.timer_skip = 1;
}

// 9000 + 10 x special + colour; special 5 is the colour bomb, whatever the colour digit.
bool set_special(Cell& cell, int value) {
    const int tool = (value - DropCode::kSpecialBase) / 10;
    const int color = (value - DropCode::kSpecialBase) % 10;
    // 9113 splits into special 11 and colour 3. A last digit of 6 to 9 is refused for every
    // special, the colour bomb included.
    if (!is_drop_color(color)) return false;
    switch (tool) {
    case Cell::SPECIAL_SAME:
        cell.kind = Cell::KIND_SPECIAL;
        cell.tool = Cell::SPECIAL_SAME;
        return true;
    case Cell::SPECIAL_BOMB:
        // Only the bomb needs a state; it then shares the colour and tool steps below.
        cell.bomb_state = Cell::BOMB_FRESH;
        [[fallthrough]];
    case Cell::SPECIAL_ROW:
    case Cell::SPECIAL_COL:
    case Cell::SPECIAL_FISH:
    case Cell::SPECIAL_EGG:
    case Cell::SPECIAL_LUCK_EGG:
        cell.kind = color;
        cell.tool = tool;
        return true;
    default:
        return false;
    }
}

bool fill(Cell& cell, int value) {
    using namespace DropCode;
    if (is_drop_color(value) || value == kGoods12 || value == kGoods13) {
        // The value is stored as the kind itself, so the codes for colours and goods must stay
        // equal to BoardCell's kind numbers.
        cell.kind = value;
    } else if (value == kColorBomb) {
        cell.kind = Cell::KIND_SPECIAL;
        cell.tool = Cell::SPECIAL_SAME;
    } else if (value == kMoveStone) {
        set_stone(cell, Cell::STONE_MOVE, 1);
    } else if (value >= kMoveStone2 && value <= kMoveStone2 + 3) {
        // 1103 gives 3 layers; a single layer has its own code, kMoveStone.
        set_stone(cell, Cell::STONE_MOVE, value - kMoveStone2 + 2);
    } else if (value >= kHardMoveStone && value <= kHardMoveStone + 4) {
        set_stone(cell, Cell::STONE_HARD_MOVE, value - kHardMoveStone + 1);
    } else if (value == kBottle) {
        set_stone(cell, Cell::STONE_BOTTLE, 2);
        cell.bottle_color = -1;
    } else if (value >= kTimerBombFirst && value <= kTimerBombLast) {
        set_timer_bomb(cell, value);
    } else if (value >= kSpecialBase && value < kSpecialBase + 1000) {
        return set_special(cell, value);
    } else {
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<BoardCell> DropCode::of_create_cell(int value) {
    auto cell = std::make_unique<BoardCell>();
    // A refused value discards the cell, so the caller never gets a half-filled one.
    if (!fill(*cell, value)) return nullptr;
    cell->of_format();
    return cell;
}
