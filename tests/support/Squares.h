#pragma once

#include "level/BoardCell.h"

// Squares of one kind for rule tables: every other field keeps the record's default.
namespace testsupport {

inline BoardCell piece(int colour, int tool = 0, int bomb_state = 0) {
    BoardCell cell;
    cell.kind = colour;
    cell.tool = tool;
    cell.bomb_state = bomb_state;
    return cell;
}

inline BoardCell blocker(int sub_kind, int hp) {
    BoardCell cell;
    cell.kind = BoardCell::KIND_BLOCKER;
    cell.sub_kind = sub_kind;
    cell.hp = hp;
    return cell;
}

inline BoardCell stone(int type, int layers) {
    BoardCell cell;
    cell.kind = BoardCell::KIND_STONE;
    cell.stone_type = type;
    cell.stone_layers = layers;
    return cell;
}

inline BoardCell chocolate(int layers) {
    BoardCell cell;
    cell.kind = BoardCell::KIND_CHOCOLATE;
    cell.chocolate_layers = layers;
    return cell;
}

} // namespace testsupport
