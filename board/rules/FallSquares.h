#pragma once

#include "board/rules/GridPos.h"

#include <cstdint>
#include <vector>

class BoardCell;
class LevelModel;

// What the fall's frame scan asks of each square, one byte a square in one block framed by a
// border of closed squares: read off the model once when the scan starts, and brought up to
// date by the scan for every square it changes, so that squares where nothing can happen are
// passed over without reaching their records.
class FallSquares {
public:
    // Reads every square of the model.
    void fill(const LevelModel& model);
    // Reads one square again after its content changed.
    void refresh(const LevelModel& model, GridPos p);

    // An empty spawner in play: it takes a new piece.
    bool is_refill(int row, int col) const { return has(row, col, kRefill); }
    // Movable content that may fall (BoardCell::can_move).
    bool can_move(int row, int col) const { return has(row, col, kMovable); }
    // Some square the piece at (row, col) might fall into is open, walls aside: one of its
    // portal exits or of the three squares below. When not, GameBoard::dd_find_pos_to keeps it
    // where it is without a draw.
    bool is_any_way_down(const LevelModel& model, int row, int col) const;

private:
    static constexpr std::uint8_t kRefill = 1;
    static constexpr std::uint8_t kMovable = 2;
    static constexpr std::uint8_t kOpen = 4;  // empty, in play and not a spawner
    static constexpr std::uint8_t kExits = 8; // has portal exits

    int index(int row, int col) const { return (row + 1) * (cols_ + 2) + col + 1; }
    bool has(int row, int col, std::uint8_t flag) const {
        return (flags_[static_cast<std::size_t>(index(row, col))] & flag) != 0;
    }
    static std::uint8_t read(const BoardCell& cell);

    int rows_ = 0;
    int cols_ = 0;
    std::vector<std::uint8_t> flags_;
};
