#pragma once

#include "level/BoardCell.h"

#include <functional>

// Squares of one kind for rule tables: every other field keeps the record's default.
namespace testsupport {

// Makes a record's content a blocker or a movable stone, keeping its other fields.
inline void set_blocker(BoardCell& cell, int sub_kind, int hp) {
    cell.kind = BoardCell::KIND_BLOCKER;
    cell.sub_kind = sub_kind;
    cell.hp = hp;
}

inline void set_stone(BoardCell& cell, int type, int layers) {
    cell.kind = BoardCell::KIND_STONE;
    cell.stone_type = type;
    cell.stone_layers = layers;
}

inline BoardCell piece(int color, int tool = 0, int bomb_state = 0) {
    BoardCell cell;
    cell.kind = color;
    cell.tool = tool;
    cell.bomb_state = bomb_state;
    return cell;
}

inline BoardCell blocker(int sub_kind, int hp, int obstacle_color = -1) {
    BoardCell cell;
    set_blocker(cell, sub_kind, hp);
    cell.obstacle_color = obstacle_color;
    return cell;
}

inline BoardCell stone(int type, int layers, int bottle_color = -1) {
    BoardCell cell;
    set_stone(cell, type, layers);
    cell.bottle_color = bottle_color;
    return cell;
}

inline BoardCell chocolate(int layers) {
    BoardCell cell;
    cell.kind = BoardCell::KIND_CHOCOLATE;
    cell.chocolate_layers = layers;
    return cell;
}

// A table step that turns a fresh record into the given square.
using CellSetup = std::function<void(BoardCell&)>;
inline CellSetup becomes(const BoardCell& square) {
    return [square](BoardCell& cell) { cell = square; };
}

} // namespace testsupport
