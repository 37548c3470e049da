/*
 * Turns small text grids into level models and turns model data back into text, so that rule tests
 * can state boards and results as strings. make_board splits each line into tokens, and
 * apply_token sets the base of a square first and then its specials. Unknown codes are reported as
 * test failures without stopping the build of the board.
 */
#include "support/BoardFixture.h"

#include "core/RandomSource.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace testsupport {

namespace {

std::vector<std::string> tokens_of(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;)
        tokens.push_back(token);
    return tokens;
}

// Writes only the tool, so the colour set by the base code stays. An unknown code leaves the cell
// as it was. A bomb also needs its state, since the tool alone does not make it fresh.
void set_special(BoardCell& cell, char code) {
    static const std::pair<char, int> kSpecials[] = {
        {'r', BoardCell::SPECIAL_ROW},         {'c', BoardCell::SPECIAL_COL},
        {'b', BoardCell::SPECIAL_BOMB},        {'f', BoardCell::SPECIAL_FISH},
        {'s', BoardCell::SPECIAL_ADD_SECONDS}, {'m', BoardCell::SPECIAL_ADD_MOVES},
        {'t', BoardCell::SPECIAL_TIMER_BOMB},  {'e', BoardCell::SPECIAL_EGG},
        {'l', BoardCell::SPECIAL_LUCK_EGG},
    };
    const auto it = std::find_if(std::begin(kSpecials), std::end(kSpecials),
                                 [code](const auto& entry) { return entry.first == code; });
    if (it == std::end(kSpecials)) {
        ADD_FAILURE() << "unknown special code '" << code << "'";
        return;
    }
    cell.tool = it->second;
    if (cell.tool == BoardCell::SPECIAL_BOMB) cell.bomb_state = BoardCell::BOMB_FRESH;
}

void set_base(BoardCell& cell, char code) {
    // Squares start as in play, and '#' alone takes that back.
    cell.map = 1;
    switch (code) {
    case '#':
        cell.map = 0;
        break;
    case '.':
        break;
    case 'S':
        cell.kind = BoardCell::KIND_SPECIAL;
        cell.tool = BoardCell::SPECIAL_SAME;
        break;
    case 'W':
        cell.kind = BoardCell::KIND_SPECIAL;
        cell.tool = BoardCell::SPECIAL_WHEEL;
        break;
    case 'G':
        cell.kind = BoardCell::KIND_GOODS_12;
        break;
    case 'H':
        cell.kind = BoardCell::KIND_GOODS_13;
        break;
    case 'K':
        cell.kind = BoardCell::KIND_BLOCKER;
        cell.sub_kind = 0;
        cell.hp = 1;
        break;
    case 'C':
        cell.kind = BoardCell::KIND_CHOCOLATE;
        cell.chocolate_layers = 1;
        break;
    default:
        if (code >= '0' && code <= '7')
            cell.kind = code - '0';
        else
            ADD_FAILURE() << "unknown square code '" << code << "'";
    }
}

// "3r*" gives a piece of kind 3 with the row special and the triggered mark. The token must not be
// empty, which tokens_of ensures because it splits at blanks.
void apply_token(BoardCell& cell, const std::string& token) {
    set_base(cell, token.front());
    for (char code : token.substr(1))
        if (code == '*')
            cell.triggered = 1;
        else
            set_special(cell, code);
}

} // namespace

std::unique_ptr<LevelModel> make_board(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> grid;
    std::size_t width = 0;
    for (const std::string& line : lines) {
        grid.push_back(tokens_of(line));
        width = std::max(width, grid.back().size());
    }
    // A smaller grid is padded up to the model's minimum size. The extra rows lie above the text
    // and the extra columns to its right, as filling starts at row 0 and column 0.
    const int rows = std::max<int>(LevelModel::kMinRows, static_cast<int>(grid.size()));
    const int cols = std::max<int>(LevelModel::kMinColumns, static_cast<int>(width));
    auto model = std::make_unique<LevelModel>(PF::create_key("row_count", rows) +
                                              PF::create_key("column_count", cols));
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const int row = static_cast<int>(grid.size() - 1 - i);
        for (std::size_t col = 0; col < grid[i].size(); ++col)
            apply_token(*model->cells[row][col], grid[i][col]);
    }
    return model;
}

// at() throws on a position outside the board, so a wrong coordinate in a test ends in an
// exception instead of a stray access.
BoardCell& cell_at(LevelModel& model, int row, int col) {
    return *model.cells.at(row).at(col);
}

ClearRecord& record_at(LevelModel& model, int row, int col) {
    return model.clear_records.at(row).at(col);
}

std::vector<std::int32_t> hits_at(const LevelModel& model, int row, int col) {
    return model.clear_records.at(row).at(col).hits;
}

std::vector<std::string> grid_text(const Matrix<int>& matrix) {
    std::vector<std::string> lines;
    for (auto row = matrix.rbegin(); row != matrix.rend(); ++row) {
        std::string line;
        // A row holding 0, 3 and 12 becomes ". 3 12", with no blank at either end.
        for (int value : *row)
            line += (line.empty() ? "" : " ") + (value == 0 ? "." : std::to_string(value));
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> hit_count_text(const LevelModel& model) {
    Matrix<int> counts = PF::create_matrix(model.row_count, model.column_count, 0);
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col)
            counts[row][col] = static_cast<int>(model.clear_records[row][col].hits.size());
    return grid_text(counts);
}

void BoardTest::TearDown() {
    // Draws a test scripted but did not use would otherwise be served to the next one.
    RandomSource::clear_script();
}

} // namespace testsupport
