/*
 * Parses the values of level sections into the cells and lists of a LevelModel. Most loaders split
 * a value into lines and comma pieces, check the squares against the board size and skip a bad
 * line without stopping. The model must already hold a cell for each square. load_s_from and
 * load_s_bar accept only squares whose map is 1, so load_s_map has to run before them.
 */
#include "level/LevelLoader.h"

#include "level/BoardCell.h"
#include "level/LevelModel.h"

#include <cstdlib>

namespace {

// Gives one number per piece, so a size check on the pieces also covers the indexes used on the
// result.
std::vector<int> to_numbers(const std::vector<std::string>& pieces) {
    std::vector<int> numbers;
    numbers.reserve(pieces.size());
    for (const std::string& piece : pieces)
        numbers.push_back(PF::to_int(piece));
    return numbers;
}

// True only for squares that share an edge; diagonal squares and a square paired with itself fail.
bool is_neighbour(int r1, int c1, int r2, int c2) {
    return (r1 == r2 && std::abs(c1 - c2) == 1) || (c1 == c2 && std::abs(r1 - r2) == 1);
}

} // namespace

LevelLoader::LevelLoader(int rows, int cols, LevelModel* model)
    : rows_(rows), cols_(cols), model_(model) {}

// The length is tested before the split. The shortest pair, "0,0", has 3 characters, so a minimum
// of 3 drops blank lines; with 0 the caller must check the piece count itself.
std::vector<std::vector<std::string>> LevelLoader::section_lines(const std::string& value,
                                                                 std::size_t min_length) {
    std::vector<std::vector<std::string>> lines;
    for (const std::string& line : PF::spilt(value, "\n"))
        if (line.size() >= min_length) lines.push_back(PF::spilt(line, ","));
    return lines;
}

bool LevelLoader::is_valid(int row, int col) const {
    return row >= 0 && row < rows_ && col >= 0 && col < cols_;
}

// Does no range check, so positions read from text must pass is_valid first.
BoardCell& LevelLoader::cell(int row, int col) const {
    return *model_->cells[row][col];
}

Matrix<int> LevelLoader::digit_grid(const std::string& value, const std::string& separator) const {
    return PF::parse_matrix(value, separator, rows_, cols_, 0);
}

Matrix<std::string> LevelLoader::text_grid(const std::string& value, const std::string& separator,
                                           const std::string& fill) const {
    return PF::parse_matrix_string(value, separator, rows_, cols_, fill);
}

void LevelLoader::load_s_map(const std::string& value) {
    load_digit_field(value, &BoardCell::map);
    // Goes down from the highest row while rows have no playable square. With rows 8 and 7 empty,
    // top_row ends as 7; if the highest row is playable, top_row keeps its earlier value.
    for (int row = rows_ - 1; row >= 0; --row) {
        for (int col = 0; col < cols_; ++col)
            if (cell(row, col).is_playable()) return;
        model_->top_row = row;
    }
}

void LevelLoader::load_s_map_top_half(const std::string& value) {
    Matrix<int> grid = PF::parse_matrix(value, "", 1, cols_, 0);
    for (int col = 0; col < cols_ && col < static_cast<int>(model_->top_half.size()); ++col)
        model_->top_half[col] = grid[0][col];
}

void LevelLoader::load_s_jelly(const std::string& value) {
    load_digit_field(value, &BoardCell::jelly);
}

void LevelLoader::load_s_new(const std::string& value) {
    // Too short for a "row,col" line, so the default applies: every column gets new pieces in its
    // highest row.
    if (value.size() <= 2) {
        for (int col = 0; col < cols_; ++col) {
            BoardCell& square = cell(rows_ - 1, col);
            square.is_new = 1;
            square.new_type_a = 0;
            square.new_rate_a = 1;
        }
        return;
    }
    for (const auto& pieces : section_lines(value, 3)) {
        // A line has either 2 pieces or at least 7. The short form "8,3" only marks the square and
        // leaves its types and rate as they are.
        if (pieces.size() != 2 && pieces.size() < 7) continue;
        int row = PF::to_int(pieces[0]);
        int col = PF::to_int(pieces[1]);
        if (!is_valid(row, col)) continue;
        BoardCell& square = cell(row, col);
        square.is_new = 1;
        if (pieces.size() == 2) continue;
        // For "8,3,0,0,5,70,true" this sets type a to 0, type b to 5, the rate to 70 and the
        // sequence flag. A negative type a becomes 0.
        square.new_type_a = std::max(0, PF::to_int(pieces[2]));
        square.new_type_b = PF::to_int(pieces[4]);
        square.new_rate_a = PF::to_int(pieces[5]);
        if (pieces[6] == "true") square.new_sequence = 1;
    }
}

void LevelLoader::load_s_from(const std::string& value) {
    std::string text = value;
    // Turns "1,2:3,4" into four pieces, a link between (1,2) and (3,4).
    PF::replaceall(text, ":", ",");
    for (const auto& pieces : section_lines(text, 3)) {
        if (pieces.size() < 4) continue;
        std::vector<int> n = to_numbers(pieces);
        if (!is_valid(n[0], n[1]) || !is_valid(n[2], n[3])) continue;
        if (n[0] == n[2] && n[1] == n[3]) continue;
        BoardCell& source = cell(n[0], n[1]);
        BoardCell& target = cell(n[2], n[3]);
        if (source.map != 1 || target.map != 1) continue;
        // The link is stored at both ends so that it can be followed either way; a line given
        // twice is stored twice.
        source.from.push_back(GridPos{n[2], n[3]});
        source.has_from = 1;
        target.to.push_back(GridPos{n[0], n[1]});
        target.has_to = 1;
    }
}

void LevelLoader::load_s_exit(const std::string& value) {
    // Without a list, every square of row 0 is an exit.
    if (value.size() <= 2) {
        for (int col = 0; col < cols_; ++col)
            cell(0, col).exit = 1;
        return;
    }
    for (const auto& pieces : section_lines(value, 3)) {
        if (pieces.size() < 2) continue;
        int row = PF::to_int(pieces[0]);
        int col = PF::to_int(pieces[1]);
        if (is_valid(row, col)) cell(row, col).exit = 1;
    }
}

void LevelLoader::load_s_bar(const std::string& value) {
    for (const auto& pieces : section_lines(value, 3)) {
        if (pieces.size() < 4) continue;
        std::vector<int> n = to_numbers(pieces);
        if (!is_valid(n[0], n[1]) || !is_valid(n[2], n[3])) continue;
        if (!is_neighbour(n[0], n[1], n[2], n[3])) continue;
        BoardCell& first = cell(n[0], n[1]);
        BoardCell& second = cell(n[2], n[3]);
        if (first.map != 1 || second.map != 1) continue;
        // Neighbours differ in one coordinate by one, so exactly one of these four tests holds,
        // and the bar is set on both squares. For "2,3,3,3" it is bar_up of (2,3) and bar_down of
        // (3,3).
        if (n[1] < n[3]) first.bar_right = second.bar_left = 1;
        if (n[3] < n[1]) first.bar_left = second.bar_right = 1;
        if (n[0] < n[2]) first.bar_up = second.bar_down = 1;
        if (n[2] < n[0]) first.bar_down = second.bar_up = 1;
    }
}

void LevelLoader::load_s_road(const std::string& value) {
    for (const auto& pieces : section_lines(value, 3)) {
        if (pieces.size() < 4) continue;
        std::vector<int> n = to_numbers(pieces);
        std::vector<GridPos> path;
        // Reads pairs and ignores an odd last number: "0,0,0,1,5" gives two points. A pair off the
        // board is dropped and its neighbours in the list become adjacent.
        for (std::size_t k = 0; 2 * k + 1 < n.size(); ++k)
            if (is_valid(n[2 * k], n[2 * k + 1])) path.push_back(GridPos{n[2 * k], n[2 * k + 1]});
        if (path.size() < 2) continue;
        for (const GridPos& point : path)
            cell(point.row, point.col).road = 1;
        // The move empties path, so the squares are marked before it.
        model_->roads.push_back(std::move(path));
    }
}

void LevelLoader::load_help_screen(const std::string& value) {
    if (value.size() < 10) return;
    model_->help_screen = digit_grid(value, "");
}

void LevelLoader::load_help_points(const std::string& value) {
    read_points(value, 3, model_->help_points);
}

void LevelLoader::load_help_booster_points(const std::string& value) {
    read_points(value, 0, model_->helping_magic_gaming_points);
}

// Adds to the points already in out, in text order and without removing duplicates.
void LevelLoader::read_points(const std::string& value, std::size_t min_length,
                              std::vector<GridPos>& out) const {
    for (const auto& pieces : section_lines(value, min_length)) {
        if (pieces.size() < 2) continue;
        int row = PF::to_int(pieces[0]);
        int col = PF::to_int(pieces[1]);
        if (is_valid(row, col)) out.push_back(GridPos{row, col});
    }
}

// The member pointer picks which int field of each square receives the grid, so map and jelly
// share one reader.
void LevelLoader::load_digit_field(const std::string& value, int BoardCell::*field) {
    Matrix<int> grid = digit_grid(value, "");
    for_each_square([&](int row, int col, BoardCell& square) { square.*field = grid[row][col]; });
}
