#pragma once

#include <memory>

class BoardCell;

// Values of the level's drop scripts: each value names the square that a refill puts on a
// spawner (0..5 are plain pieces of that colour). The loader writes them, the refill reads them.
namespace DropCode {

constexpr int kColorBomb = 8;
constexpr int kMoveStone = 11;
constexpr int kGoods12 = 12;
constexpr int kGoods13 = 13;
// Move stones of 2..5 layers: kMoveStone2 + layers - 2.
constexpr int kMoveStone2 = 1102;
// Hard move stones of 1..5 layers: kHardMoveStone + layers - 1.
constexpr int kHardMoveStone = 1131;
constexpr int kBottle = 1140;
// Timer bombs 8001..8999: colour in the hundreds, moves in the last two digits.
constexpr int kTimerBombFirst = 8001;
constexpr int kTimerBombLast = 8999;
// Pieces carrying a special: 9000 + 10 x special + colour; 9050..9055 are colour bombs.
constexpr int kSpecialBase = 9000;

constexpr int timer_bomb(int color, int moves) {
    return 8000 + 100 * color + moves;
}
constexpr int special(int tool, int color) {
    return kSpecialBase + 10 * tool + color;
}

// The normalised square that a refill drops for one value; null for a value that no code
// covers (the refill then falls through to the spawner or the generator).
std::unique_ptr<BoardCell> of_create_cell(int value);

} // namespace DropCode
