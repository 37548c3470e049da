#include "level/LevelModel.h"

#include "core/RandomSource.h"
#include "level/RandomDraw.h"

#include <vector>

int LevelModel::of_get_rand_symbol(int row, int col) const {
    auto v = [this](int r, int c) {
        const BoardCell* square = of_get_cell(r, c);
        return square ? square->kind : -1;
    };
    const int l1 = v(row, col - 1), l2 = v(row, col - 2);
    const int r1 = v(row, col + 1), r2 = v(row, col + 2);
    const int u1 = v(row + 1, col), u2 = v(row + 2, col);
    const int d1 = v(row - 1, col), d2 = v(row - 2, col);
    const int dl = v(row - 1, col - 1), dr = v(row - 1, col + 1);
    const int ul = v(row + 1, col - 1), ur = v(row + 1, col + 1);

    std::vector<bool> allowed(color_count > 0 ? color_count : 0, true);
    auto strike = [&](int x) {
        if (x >= 0 && x < color_count) allowed[x] = false;
    };
    // Runs of three with the square at an end or in the middle, then the four 2x2 blocks.
    if (l1 >= 0 && (l1 == r1 || l1 == l2)) strike(l1);
    if (u1 >= 0 && (u1 == d1 || u1 == u2)) strike(u1);
    if (r1 >= 0 && r1 == r2) strike(r1);
    if (d1 >= 0 && d1 == d2) strike(d1);
    if (l1 >= 0 && l1 == dl && l1 == d1) strike(l1);
    if (r1 >= 0 && r1 == dr && r1 == d1) strike(r1);
    if (l1 >= 0 && l1 == ul && l1 == u1) strike(l1);
    if (r1 >= 0 && r1 == ur && r1 == u1) strike(r1);

    if (color_count <= 0) return 0;
    const int fallback = RandomSource::next_below(color_count);
    std::vector<int> candidates;
    for (int colour = 0; colour < color_count; ++colour)
        if (allowed[colour]) candidates.push_back(colour);
    if (candidates.empty()) return fallback;
    return candidates[RandomSource::next_below(static_cast<int>(candidates.size()))];
}

namespace {

bool in_help_region(const LevelModel& model, const GridPos& p) {
    const auto& region = model.help_screen;
    return static_cast<std::size_t>(p.row) < region.size() &&
           static_cast<std::size_t>(p.col) < region[p.row].size() && region[p.row][p.col] == 1;
}

bool is_stone4_part(const BoardCell& square) {
    return square.kind == BoardCell::KIND_BLOCKER &&
           square.sub_kind >= BoardCell::BLOCKER_STONE4_FIRST &&
           square.sub_kind <= BoardCell::BLOCKER_STONE4_LAST;
}

// A piece chocolate may grow over: movable, kind 0..8, no moving oil.
bool chocolate_can_take(const BoardCell& square) {
    return square.can_move() && square.kind >= 0 && square.kind <= BoardCell::KIND_SPECIAL &&
           square.moveoil <= 0;
}

// Widens mask to rows x cols with 0 entries, keeping what it holds.
void fit_mask(Matrix<int>& mask, int rows, int cols) {
    if (mask.size() < static_cast<std::size_t>(rows)) mask.resize(static_cast<std::size_t>(rows));
    for (auto& line : mask)
        if (line.size() < static_cast<std::size_t>(cols))
            line.resize(static_cast<std::size_t>(cols), 0);
}

} // namespace

std::vector<GridPos> LevelModel::of_get_finish_succ_tool_create(int n) const {
    return RandomDraw::take(of_collect([this](const BoardCell& s, const GridPos& p) {
                                return s.is_plain_symbol() &&
                                       !(help_active && in_help_region(*this, p));
                            }),
                            n);
}

std::vector<GridPos> LevelModel::of_get_start_game_tool_create(int n) const {
    const bool keep_help_free = help_active && helping_magic_gaming.empty();
    return RandomDraw::take(of_collect([&](const BoardCell& s, const GridPos& p) {
                                return s.is_plain_symbol_or_space() &&
                                       !(keep_help_free && in_help_region(*this, p));
                            }),
                            n);
}

std::vector<GridPos> LevelModel::of_get_pos_create_symbol_or_tool(int n, int colour,
                                                                  Matrix<int>& mask) const {
    fit_mask(mask, row_count, column_count);
    std::vector<GridPos> drawn =
        RandomDraw::take(of_collect([&](const BoardCell& s, const GridPos& p) {
                             return s.is_plain_symbol_or_space() && mask[p.row][p.col] != 1 &&
                                    (s.kind < 0 || s.kind != colour);
                         }),
                         n);
    for (const GridPos& p : drawn)
        mask[p.row][p.col] = 1;
    return drawn;
}

std::vector<GridPos> LevelModel::of_get_shuffle_cells() const {
    std::vector<GridPos> movable = of_collect([](const BoardCell& s, const GridPos&) {
        return s.can_move() && s.kind >= 0 && s.kind <= BoardCell::KIND_SPECIAL && s.tool >= 0 &&
               s.tool <= BoardCell::SPECIAL_ADD_MOVES && s.moveoil <= 0;
    });
    const int all = static_cast<int>(movable.size());
    return RandomDraw::take(std::move(movable), all);
}

std::vector<GridPos> LevelModel::of_get_wind_to_positions(int n) const {
    return RandomDraw::take(of_collect([](const BoardCell& s, const GridPos&) {
                                return s.map == 1 && s.wind == 0 && !is_stone4_part(s);
                            }),
                            n);
}

GridPos LevelModel::of_get_chocolate_position(bool with_sources) const {
    std::vector<GridPos> around;
    for (int row = 0; row < row_count; ++row)
        for (int col = 0; col < column_count; ++col) {
            const BoardCell& s = *cells[row][col];
            const bool chocolate =
                s.map == 1 && s.kind == BoardCell::KIND_CHOCOLATE && s.chocolate_layers > 0;
            if (!chocolate && !(with_sources && s.map == 5)) continue;
            for (const GridPos& p : GridPos::get_around(row, col))
                around.push_back(p);
        }
    std::vector<GridPos> kept, preferred;
    for (const GridPos& p : around) {
        const BoardCell* square = of_get_cell(p.row, p.col);
        if (!square || !chocolate_can_take(*square)) continue;
        kept.push_back(p);
        if (square->tool == BoardCell::SPECIAL_NONE) preferred.push_back(p);
    }
    return RandomDraw::one(preferred.empty() ? kept : preferred);
}
