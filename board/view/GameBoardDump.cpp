/*
 * Turns a board's picture matrices into text, one named matrix or all of them in turn. A table
 * pairs each name with a function that gives the text of one square; both public calls build that
 * table afresh and run the chosen function over the whole board. The functions read the board
 * through references, so it must stay alive until the grid is built.
 */
#include "board/view/GameBoardDump.h"

#include "board/view/GameBoard.h"
#include "board/view/PieceSprite.h"

#include <functional>
#include <ostream>

namespace {

using CellText = std::function<std::string(int row, int col)>;

// The function holds the matrix by reference, so it must not outlive the board.
template <class T> CellText marks(const Matrix<T*>& matrix) {
    return [&matrix](int row, int col) { return matrix[row][col] ? "x" : "."; };
}

struct Named {
    const char* name;
    CellText text;
};

// The pieces entry has to stay first: of_write prints the first grid even when it is blank.
std::vector<Named> matrices(const GameBoard& b) {
    return {
        {"pieces",
         [&b](int row, int col) {
             const PieceSprite* piece = b.piece_sprites[row][col];
             return piece ? std::to_string(piece->kind) : ".";
         }},
        {"jelly", marks(b.jelly_sprites)},
        {"bears", marks(b.bear_frames)},
        {"locks", marks(b.lock_sprites)},
        {"oil", marks(b.oil_sprites)},
        {"wind_base", marks(b.wind_base_sprites)},
        {"wind", marks(b.wind_sprites)},
        {"footcloth", marks(b.footcloth_nodes)},
        {"coverings", marks(b.covering_nodes)},
        {"bigstones", marks(b.bigstone_nodes)},
    };
}

std::vector<std::string> grid_of(const GameBoard& board, const CellText& text) {
    std::vector<std::string> lines;
    // Row 0 is the bottom row, so counting down puts the top one first: 3 rows are read as 2, 1,
    // 0, and no rows give no lines.
    for (int row = board.of_rows(); row-- > 0;) {
        std::string line;
        for (int col = 0; col < board.of_columns(); ++col)
            line += (col ? " " : "") + text(row, col);
        lines.push_back(line);
    }
    return lines;
}

// A grid with no lines counts as blank too.
bool is_blank(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (line.find_first_not_of(". ") != std::string::npos) return false;
    return true;
}

} // namespace

std::vector<std::string> GameBoardDump::of_grid(const GameBoard& board, const std::string& matrix) {
    for (const Named& named : matrices(board))
        if (matrix == named.name) return grid_of(board, named.text);
    return {};
}

void GameBoardDump::of_write(std::ostream& out, const GameBoard& board) {
    bool first = true;
    for (const Named& named : matrices(board)) {
        const std::vector<std::string> lines = grid_of(board, named.text);
        if (!first && is_blank(lines)) continue;
        first = false;
        out << named.name << ":\n";
        for (const std::string& line : lines)
            out << "  " << line << '\n';
    }
}
