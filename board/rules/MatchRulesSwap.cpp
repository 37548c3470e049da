#include "board/rules/MatchRules.h"

#include "board/rules/PR.h"
#include "level/LevelModel.h"

#include <cstdlib>
#include <utility>

namespace {

// One row of the pair table: two effective specials and the class they make together.
struct SpecialPair {
    int first;
    int second;
    SwapClass swap_class;
};

constexpr int kLine = BoardCell::SPECIAL_ROW;
constexpr int kBomb = BoardCell::SPECIAL_BOMB;
constexpr int kSame = BoardCell::SPECIAL_SAME;
constexpr int kFish = BoardCell::SPECIAL_FISH;
constexpr int kWheel = BoardCell::SPECIAL_WHEEL;

// Tested in this order; the first pair that fits wins.
constexpr SpecialPair kPairs[] = {
    {kLine, kLine, SWAP_LINE_LINE},     {kBomb, kBomb, SWAP_BOMB_BOMB},
    {kSame, kSame, SWAP_SAME_SAME},     {kLine, kBomb, SWAP_LINE_BOMB},
    {kSame, kLine, SWAP_SAME_LINE},     {kSame, kBomb, SWAP_SAME_BOMB},
    {kLine, kFish, SWAP_FISH_LINE},     {kBomb, kFish, SWAP_FISH_BOMB},
    {kSame, kFish, SWAP_FISH_SAME},     {kFish, kFish, SWAP_FISH_FISH},
    {kLine, kWheel, SWAP_WHEEL_LINE},   {kBomb, kWheel, SWAP_WHEEL_BOMB},
    {kSame, kWheel, SWAP_WHEEL_SAME},   {kFish, kWheel, SWAP_WHEEL_FISH},
    {kWheel, kWheel, SWAP_WHEEL_WHEEL},
};

// The special a square brings into a swap: none once triggered or for a bomb that is not
// fresh; row and column lines count alike.
int effective_special(const BoardCell& cell) {
    if (cell.triggered) return 0;
    if (cell.tool == BoardCell::SPECIAL_BOMB && cell.bomb_state != BoardCell::BOMB_FRESH) return 0;
    return cell.tool == BoardCell::SPECIAL_COL ? BoardCell::SPECIAL_ROW : cell.tool;
}

// The class of the specials and colours of two squares, in either order; none when only a
// trial swap can decide.
SwapClass pair_class(const BoardCell& a, const BoardCell& b) {
    const int sa = effective_special(a);
    const int sb = effective_special(b);
    if (sa == 0 && sb == 0) return SWAP_NONE;
    for (const SpecialPair& pair : kPairs)
        if ((sa == pair.first && sb == pair.second) || (sa == pair.second && sb == pair.first))
            return pair.swap_class;
    for (const auto& [special, partner] :
         {std::pair(kSame, SWAP_SAME_PIECE), std::pair(kWheel, SWAP_WHEEL_PIECE)})
        if ((sa == special && BoardCell::is_color(b.of_get_color())) ||
            (sb == special && BoardCell::is_color(a.of_get_color())))
            return partner;
    return SWAP_NONE;
}

bool are_neighbours(int row1, int col1, int row2, int col2) {
    return std::abs(row1 - row2) + std::abs(col1 - col2) == 1;
}

} // namespace

SwapClass MatchRules::of_get_action(int row1, int col1, int row2, int col2) const {
    if (row1 == row2 && col1 == col2) {
        const BoardCell* cell = model->of_get_cell(row1, col1);
        return cell && cell->can_touch() && cell->is_tap_tool() ? SWAP_ORDINARY : SWAP_NONE;
    }
    Matrix<int> colors = model->of_get_color_matrix();
    return of_get_action(colors, row1, col1, row2, col2, false);
}

SwapClass MatchRules::of_get_action(Matrix<int>& colors, int row1, int col1, int row2, int col2,
                                    bool check) const {
    PR::MatrixGrid grid{colors, row_count, column_count};
    return classify(grid, row1, col1, row2, col2, check);
}

template <class Grid>
SwapClass MatchRules::classify(Grid& colors, int row1, int col1, int row2, int col2,
                               bool check) const {
    const BoardCell* a = model->of_get_cell(row1, col1);
    const BoardCell* b = model->of_get_cell(row2, col2);
    if (!a || !b || !are_neighbours(row1, col1, row2, col2) || !colors.is_inside(row1, col1) ||
        !colors.is_inside(row2, col2))
        return SWAP_NONE;
    if (check && (!a->can_touch() || !b->can_touch() || of_exists_bar(row1, col1, row2, col2)))
        return SWAP_NONE;
    if (const SwapClass special = pair_class(*a, *b); special != SWAP_NONE) return special;

    // The trial swap, undone before returning.
    const int first = colors.get(row1, col1);
    const int second = colors.get(row2, col2);
    colors.set(row1, col1, second);
    colors.set(row2, col2, first);
    // Both squares are known to lie on the board and the grid.
    const bool matches = model->pub_auto_match &&
                         (matches_shape(colors, row1, col1) || matches_shape(colors, row2, col2));
    colors.set(row1, col1, first);
    colors.set(row2, col2, second);
    return matches || a->is_tap_tool() || b->is_tap_tool() ? SWAP_ORDINARY : SWAP_NONE;
}

bool MatchRules::of_exists_bar(int row1, int col1, int row2, int col2) const {
    const BoardCell* a = model->of_get_cell(row1, col1);
    if (!a || !model->is_inside(row2, col2) || !are_neighbours(row1, col1, row2, col2)) return true;
    if (row2 == row1 - 1) return a->bar_down;
    if (row2 == row1 + 1) return a->bar_up;
    if (col2 == col1 + 1) return a->bar_right;
    return a->bar_left;
}

std::vector<GridPos> MatchRules::of_get_hint_move() const {
    std::vector<GridPos> move;
    of_get_hint_move(move);
    return move;
}

void MatchRules::of_get_hint_move(std::vector<GridPos>& move) const {
    move.clear();
    if (model->help_active && !model->help_points.empty()) {
        move = model->help_points;
        return;
    }
    const std::vector<GridPos>& booster_points = model->helping_magic_gaming_points;
    if (!model->helping_magic_gaming.empty() && !booster_points.empty()) {
        move = booster_points;
        if (booster_points.size() == 1) move.push_back(booster_points.front());
        return;
    }
    // Each square's colour and touch test once; a pair is then classified only when both its
    // squares can be touched and no wall stands between them, as the checked class asks.
    for (int row = 0; row < row_count; ++row)
        for (int col = 0; col < column_count; ++col) {
            const BoardCell& cell = *model->cells[row][col];
            query_colors_.set(row, col, cell.of_get_color());
            touchable_.set(row, col, cell.can_touch());
        }
    const auto playable = [&](int row1, int col1, int row2, int col2) {
        return query_colors_.is_inside(row2, col2) && touchable_.get(row1, col1) &&
               touchable_.get(row2, col2) && !of_exists_bar(row1, col1, row2, col2) &&
               classify(query_colors_, row1, col1, row2, col2, false) != SWAP_NONE;
    };
    for (int row = 0; row < row_count; ++row)
        for (int col = 0; col < column_count; ++col) {
            for (const GridPos& other : {GridPos(row, col + 1), GridPos(row + 1, col)})
                if (playable(row, col, other.row, other.col)) {
                    move.assign({{row, col}, other});
                    return;
                }
            if (touchable_.get(row, col) && model->cells[row][col]->is_tap_tool()) {
                move.emplace_back(row, col);
                return;
            }
        }
}
