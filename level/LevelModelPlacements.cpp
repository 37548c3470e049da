/*
 * Chooses colours and squares at random for what gets put on the board. The position methods share
 * one pattern: a filter collects the squares that qualify, and RandomDraw picks from that list, so
 * a change to what is allowed belongs in the filter. The filters differ mainly in whether empty
 * squares qualify and whether the help region is kept free. The model itself is not changed; the
 * one thing written is the caller's mask, which carries the squares already drawn from one call to
 * the next.
 */
#include "level/LevelModel.h"

#include "board/rules/PR.h"
#include "core/RandomSource.h"
#include "level/RandomDraw.h"

#include <vector>

int LevelModel::of_get_rand_symbol(int row, int col) const {
    // A colour is left out when the scan would match it at once: a run of three through the
    // square, or one of the four 2x2 blocks holding it.
    auto would_match = [&](int color) {
        // The asked square counts as having the colour, whatever it holds now, and squares off the
        // board never match.
        auto same = [&](int r, int c) {
            const BoardCell* square = of_get_cell(r, c);
            return (r == row && c == col) || (square && square->kind == color);
        };
        // For square (3,3) the blocks tried start at (3,3), (3,2), (2,3) and (2,2).
        return PR::lines_up_three(same, row, col) || PR::fills_box4_from(same, row, col) ||
               PR::fills_box4_from(same, row, col - 1) || PR::fills_box4_from(same, row - 1, col) ||
               PR::fills_box4_from(same, row - 1, col - 1);
    };

    // Without colours the answer is 0, and no random number is drawn.
    if (color_count <= 0) return 0;
    // Drawn before it is known to be needed, so a call with a candidate takes two random numbers.
    // Moving it into the empty case would change how many numbers a call uses up.
    const int fallback = RandomSource::next_below(color_count);
    std::vector<int> candidates;
    for (int color = 0; color < color_count; ++color)
        if (!would_match(color)) candidates.push_back(color);
    if (candidates.empty()) return fallback;
    return candidates[RandomSource::next_below(static_cast<int>(candidates.size()))];
}

namespace {

bool in_help_region(const LevelModel& model, const GridPos& p) {
    const auto& region = model.help_screen;
    // A negative index turns into a huge unsigned one and fails the size test, so it counts as
    // outside, as does a region smaller than the board.
    return static_cast<std::size_t>(p.row) < region.size() &&
           static_cast<std::size_t>(p.col) < region[p.row].size() && region[p.row][p.col] == 1;
}

bool is_stone4_part(const BoardCell& square) {
    return square.kind == BoardCell::KIND_BLOCKER && BoardCell::is_stone4_kind(square.sub_kind);
}

// A piece chocolate may grow over: movable, kind 0..8, no moving oil.
bool chocolate_can_take(const BoardCell& square) {
    return square.can_move() && square.is_piece() && square.moveoil <= 0;
}

// Widens mask to rows x cols with 0 entries, keeping what it holds.
void fit_mask(Matrix<int>& mask, int rows, int cols) {
    // The mask grows and is never cut: a 3x3 mask on a 9x9 board keeps its nine entries and gets 0
    // elsewhere.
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
    // The help region is kept free just while help is active and names no booster. With a booster
    // named, a starting tool may land inside it.
    const bool keep_help_free = help_active && helping_magic_gaming.empty();
    return RandomDraw::take(of_collect([&](const BoardCell& s, const GridPos& p) {
                                return s.is_plain_symbol_or_space() &&
                                       !(keep_help_free && in_help_region(*this, p));
                            }),
                            n);
}

std::vector<GridPos> LevelModel::of_get_pos_create_symbol_or_tool(int n, int color,
                                                                  Matrix<int>& mask) const {
    fit_mask(mask, row_count, column_count);
    std::vector<GridPos> drawn =
        RandomDraw::take(of_collect([&](const BoardCell& s, const GridPos& p) {
                             // Empty squares pass by the first half of the colour test, so they
                             // qualify even when `color` is itself negative and equals their kind.
                             return s.is_plain_symbol_or_space() && mask[p.row][p.col] != 1 &&
                                    (s.kind < 0 || s.kind != color);
                         }),
                         n);
    // Marking the drawn squares keeps a later call with the same mask from picking them again.
    for (const GridPos& p : drawn)
        mask[p.row][p.col] = 1;
    return drawn;
}

std::vector<GridPos> LevelModel::of_get_shuffle_cells() const {
    std::vector<GridPos> movable = of_collect([](const BoardCell& s, const GridPos&) {
        return s.can_move() && s.is_piece() && s.tool >= 0 &&
               s.tool <= BoardCell::SPECIAL_ADD_MOVES && s.moveoil <= 0;
    });
    // The count is read before the list is moved away, because its size cannot be relied on
    // afterwards.
    const int all = static_cast<int>(movable.size());
    return RandomDraw::take(std::move(movable), all);
}

std::vector<GridPos> LevelModel::of_get_wind_to_positions(int n) const {
    return RandomDraw::take(of_collect([](const BoardCell& s, const GridPos&) {
                                return s.is_playable() && s.wind == 0 && !is_stone4_part(s);
                            }),
                            n);
}

// Gathers the surroundings of all chocolate that has layers left, and of squares with map 5 when
// with_sources is set, then keeps those chocolate can take. A square beside two chocolates enters
// the list twice.
GridPos LevelModel::of_get_chocolate_position(bool with_sources) const {
    std::vector<GridPos> around;
    for (int row = 0; row < row_count; ++row)
        for (int col = 0; col < column_count; ++col) {
            const BoardCell& s = *cells[row][col];
            const bool chocolate =
                s.is_playable() && s.kind == BoardCell::KIND_CHOCOLATE && s.chocolate_layers > 0;
            if (!chocolate && !(with_sources && s.map == 5)) continue;
            for (const GridPos& p : GridPos::get_around(row, col))
                around.push_back(p);
        }
    // Pieces without a special go first. If three squares are kept and one of them is plain, the
    // draw is made from that one alone; the others come into play when no plain square is left.
    std::vector<GridPos> kept, preferred;
    for (const GridPos& p : around) {
        const BoardCell* square = of_get_cell(p.row, p.col);
        if (!square || !chocolate_can_take(*square)) continue;
        kept.push_back(p);
        if (square->tool == BoardCell::SPECIAL_NONE) preferred.push_back(p);
    }
    return RandomDraw::one(preferred.empty() ? kept : preferred);
}
