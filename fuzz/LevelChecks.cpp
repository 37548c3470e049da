/*
 * Walks a loaded LevelModel and aborts through check at the first promise that does not hold.
 * Sizes are compared before contents, because the loop over the squares indexes the grids by the
 * model's own row count.
 */
#include "fuzz/LevelChecks.h"

#include "fuzz/FuzzTarget.h"
#include "level/LevelLoader.h"
#include "level/LevelModel.h"

#include <vector>

namespace fuzz {
namespace {

// An empty list passes, so features a level does not use need no special case.
void check_on_board(const LevelModel& m, const std::vector<GridPos>& points, const char* what) {
    for (const GridPos& p : points)
        check(m.is_inside(p.row, p.col), what);
}

} // namespace

void check_level(const LevelModel& m) {
    check(m.row_count >= LevelModel::kMinRows && m.row_count <= LevelModel::kMaxRows,
          "row count within bounds");
    check(m.column_count >= LevelModel::kMinColumns && m.column_count <= LevelModel::kMaxColumns,
          "column count within bounds");
    check(m.color_count >= LevelModel::kMinColors && m.color_count <= LevelModel::kMaxColors,
          "colour count within bounds");
    const std::size_t rows = m.row_count, cols = m.column_count;
    // This has to stay ahead of the loop below, which indexes cells and help_screen up to rows and
    // would read past the end of a shorter grid.
    check(m.cells.size() == rows && m.shadow_cells.size() == rows && m.help_screen.size() == rows,
          "grids have the board's rows");
    check(m.top_half.size() == cols, "top half has the board's columns");
    for (std::size_t r = 0; r < rows; ++r) {
        check(m.cells[r].size() == cols && m.help_screen[r].size() == cols,
              "grid rows have the board's columns");
        for (const auto& square : m.cells[r]) {
            check_on_board(m, square->from, "spawner sources on the board");
            check_on_board(m, square->to, "portal ends on the board");
            // Only the covering's size is compared, not where it starts: on a board of 9 rows a
            // height of 9 passes from any square and 10 fails.
            check(square->covering_height <= m.row_count &&
                      square->covering_width <= m.column_count,
                  "coverings fit the board");
        }
    }
    for (const auto& script : m.new_cell_data) {
        // Each script needs one line per board row. How many value lists a line holds is not
        // checked, only the length of each list.
        check(script.size() == rows, "drop scripts have the board's rows");
        for (const auto& line : script)
            for (const auto& values : line)
                check(values.size() <= LevelLoader::kMaxDropValues, "drop scripts within cap");
    }
    for (const auto& road : m.roads)
        check_on_board(m, road, "roads on the board");
    check_on_board(m, m.help_points, "help points on the board");
    check_on_board(m, m.helping_magic_gaming_points, "help moves on the board");
}

} // namespace fuzz
