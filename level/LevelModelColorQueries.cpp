/*
 * Answers colour and hit questions by scanning the whole board row by row. Nothing is cached, so a
 * result is outdated once the squares or clear records change. Shadow squares are not consulted.
 */
#include "level/LevelModel.h"

#include <algorithm>

Matrix<int> LevelModel::of_get_color_matrix() const {
    Matrix<int> colors = PF::create_matrix(row_count, column_count, -1);
    for (int row = 0; row < row_count; ++row)
        for (int col = 0; col < column_count; ++col)
            colors[row][col] = cells[row][col]->of_get_color();
    return colors;
}

int LevelModel::of_count_cells_to_clear() const {
    int count = 0;
    // Counts squares, not hits: a record with three hits adds 1.
    for (const auto& line : clear_records)
        count += static_cast<int>(std::count_if(
            line.begin(), line.end(), [](const ClearRecord& r) { return !r.hits.empty(); }));
    return count;
}

std::vector<GridPos> LevelModel::of_get_same_aims(int color, const GridPos& pos1,
                                                  const GridPos& pos2) const {
    std::vector<GridPos> aims;
    // No colour names no square: an empty square is never a colour target.
    if (color < 0) return aims;
    for (int row = 0; row < row_count; ++row)
        for (int col = 0; col < column_count; ++col) {
            const GridPos p(row, col);
            const BoardCell& cell = *cells[row][col];
            if (p == pos1 || p == pos2 || !cell.is_playable() || cell.kind != color) continue;
            const auto hits = static_cast<int>(clear_records[row][col].hits.size());
            // A square already hit must have exactly as many hits as layers: with lock 1, oil 1
            // and moveoil 0, two hits pass and three do not.
            if (hits == 0 || hits - cell.lock - cell.oil == cell.moveoil) aims.push_back(p);
        }
    return aims;
}
