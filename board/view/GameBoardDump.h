#pragma once

#include <iosfwd>
#include <string>
#include <vector>

class GameBoard;

// A board's picture matrices as text grids, top row first like the level dump: the piece
// sprites (the sprite's kind where one stands, "." where none), then every other matrix that
// holds anything ("x" where a picture stands). Used by the host and the tests.
class GameBoardDump {
public:
    // The grid of the named matrix ("pieces", "jelly", "bears", "locks", "oil", "wind_base",
    // "wind", "footcloth", "coverings", "bigstones"), blank-separated, top row first; empty
    // for an unknown name.
    static std::vector<std::string> of_grid(const GameBoard& board, const std::string& matrix);
    static void of_write(std::ostream& out, const GameBoard& board);
};
