/*
 * Sizes the work space of the match rules once for the whole board, so later scans can reuse it.
 */
#include "board/rules/MatchRules.h"

#include <algorithm>

MatchRules::MatchRules(int rows, int cols, LevelModel* model)
    : row_count(rows), column_count(cols), model(model), scan_colors_(rows, cols),
      query_colors_(rows, cols), touchable_(rows, cols),
      matched_colors_(PF::create_matrix(rows, cols, 0)),
      footcloth_(PF::create_matrix(rows, cols, 0)), scan_runs_(rows, cols) {
    // Clamped because a negative size would turn into a huge unsigned count.
    const auto squares = static_cast<std::size_t>(std::max(rows, 0) * std::max(cols, 0));
    marks_by_content_.assign(squares, 0);
    fill_.marks = PF::create_matrix(rows, cols, 0);
    // A fill pushes each square at most once per neighbour that reaches it.
    fill_.stack.reserve(4 * squares + 1);
    region_.reserve(squares);
    // Room for the longest straight line: 9 on a board of 9 by 7.
    line_.reserve(static_cast<std::size_t>(std::max({rows, cols, 0})));
    cross_line_.reserve(line_.capacity());
}
