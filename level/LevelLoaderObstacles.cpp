/*
 * Places obstacles on a board whose shape, jelly and symbols are already loaded. The grid sections
 * share two helpers, one for colours and one for layer counts, which read a cell, skip it when it
 * names nothing and hand the square to a small function that stamps the obstacle. Jelly bears go
 * through stages instead: anchors are noted, checked for room, perhaps moved, and then every
 * square under a bear is pointed at its anchor. Coverings copy a square's content to the shadow
 * grid as it stands at that moment, so whatever should lie beneath has to be loaded first.
 */
#include "level/LevelLoader.h"

#include "core/RandomSource.h"
#include "level/BoardCell.h"
#include "level/LevelModel.h"

#include <algorithm>
#include <cctype>

namespace {

// Obstacle sections shorter than these are not applied.
constexpr std::size_t kObstacleMinLength = 3;
constexpr std::size_t kBigStoneMinLength = 10;
// Only a cheap first filter: "1,1,1,1" has 7 characters but four values, and is dropped by the
// count of pieces in load_s_covering.
constexpr std::size_t kCoveringMinLineLength = 7;

// Height and width of the jelly bear that a cell character anchors; false for no bear.
bool bear_size(const std::string& text, int& height, int& width) {
    // The outputs are written only when a bear is found. The two-character fill "-1" ends here, so
    // it anchors nothing.
    if (text.size() != 1) return false;
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    // Digits stand for square bears with that side: "6" is 6 by 6. The smaller squares and the
    // oblong shapes have letters.
    if (c >= '4' && c <= '9') {
        height = width = c - '0';
        return true;
    }
    struct Size {
        char letter;
        int height;
        int width;
    };
    // Each row is letter, height, width. The letters h to k are a to d turned on their side: a is
    // 1 high and 2 wide, h is 2 high and 1 wide.
    static constexpr Size kSizes[] = {{'a', 1, 2}, {'b', 2, 4}, {'c', 3, 6}, {'d', 4, 8},
                                      {'h', 2, 1}, {'i', 4, 2}, {'j', 6, 3}, {'k', 8, 4},
                                      {'u', 1, 1}, {'v', 2, 2}, {'w', 3, 3}};
    for (const Size& size : kSizes) {
        if (size.letter != c) continue;
        height = size.height;
        width = size.width;
        return true;
    }
    return false;
}

// A colour cell of the factory, charge and coloured-stone sections: 0..7, or -1 for none
// ("z"/"Z", or a value out of range).
int color_cell(const std::string& text) {
    // Answered before the conversion, so the result does not hang on how a letter reads as a
    // number. None has to be -1 because 0 is a colour.
    if (text == "z" || text == "Z") return -1;
    int color = PF::to_int(text);
    return BoardCell::is_color(color) ? color : -1;
}

// The cell as a number when it lies in lo..hi, else 0 (ignored).
int cell_in_range(const std::string& text, int lo, int hi) {
    // Out-of-range cells are dropped, not clamped: with a range of 1 to 5, "7" places nothing
    // instead of five layers.
    int value = PF::to_int(text);
    return value >= lo && value <= hi ? value : 0;
}

// The square may take a placed obstacle: in play and no part of a 2x2 stone.
bool takes_obstacle(const BoardCell& square) {
    return square.is_playable() && !square.is_stone_part() && !square.is_big_stone_part();
}

void make_blocker(BoardCell& square, int sub_kind, int hp) {
    square.kind = BoardCell::KIND_BLOCKER;
    square.sub_kind = sub_kind;
    square.hp = hp;
}

void make_plain_obstacle(BoardCell& square, int sub_kind, int hp) {
    make_blocker(square, sub_kind, hp);
    // Clears a colour that an earlier coloured section may have left on the square.
    square.obstacle_color = -1;
}

// Movable stones count layers in stone_layers; hp and sub_kind are not touched.
void make_move_stone(BoardCell& square, int layers, int type) {
    square.kind = BoardCell::KIND_STONE;
    square.stone_layers = layers;
    square.stone_type = type;
}

} // namespace

// ---- Jelly bears ----

void LevelLoader::load_d_jelly_bear(const std::string& value, const std::string& auto_move) {
    if (value.size() < kObstacleMinLength) return;
    Matrix<std::string> grid = text_grid(value, "", "-1");
    for_each_square([&](int row, int col, BoardCell& square) {
        int height = 0;
        int width = 0;
        if (square.map != 1 || !bear_size(grid[row][col], height, width)) return;
        // Room is not tested yet, so anchors noted here may still overlap or stick out until
        // validate_bears drops them.
        square.bear_anchor = 1;
        square.bear_height = height;
        square.bear_width = width;
    });
    // The marks made here are what the moves test against. Origins come last because a move
    // changes the anchor, and origins set earlier would point at the square the bear has left.
    Matrix<int> marks = validate_bears();
    if (auto_move == "true") auto_move_bears(marks);
    of_set_bear_origin();
}

// Keeps the bears that lie whole on free jelly, first come first served, and returns the marks
// of every square that is out of play, without jelly or under a kept bear.
Matrix<int> LevelLoader::validate_bears() {
    Matrix<int> marks = PF::create_matrix(rows_, cols_, 0);
    for_each_square([&](int row, int col, BoardCell& square) {
        // Jelly has to be loaded before the bears: a square with none is marked as taken, so on a
        // board without jelly no bear survives.
        marks[row][col] = square.map != 1 || square.jelly == 0;
    });
    // The scan goes from row 0 upward and from column 0, so the lower or more leftward anchor
    // wins. With 2x2 bears at (0,0) and (1,1), both need square (1,1); the first takes it and the
    // second is removed.
    for_each_square([&](int row, int col, BoardCell& anchor) {
        if (anchor.bear_anchor != 1) return;
        if (is_bear_room(marks, row, col, anchor.bear_height, anchor.bear_width)) {
            mark_bear(marks, row, col, anchor, 1);
            return;
        }
        anchor.bear_anchor = anchor.bear_height = anchor.bear_width = 0;
    });
    return marks;
}

// A rectangle that crosses the board edge is refused as well, since is_rect_all requires it to lie
// whole on the board.
bool LevelLoader::is_bear_room(const Matrix<int>& marks, int row, int col, int height,
                               int width) const {
    return is_rect_all(row, col, height, width,
                       [&](int r, int c, const BoardCell&) { return !marks[r][c]; });
}

// Takes the size from the anchor square, so the fields there must be set before the call and
// cleared only after it.
void LevelLoader::mark_bear(Matrix<int>& marks, int row, int col, const BoardCell& anchor,
                            int mark) const {
    for_each_in_rect(row, col, anchor.bear_height, anchor.bear_width,
                     [&](int r, int c, BoardCell&) { marks[r][c] = mark; });
}

// Each bear may take one step up or right onto free jelly; a bear that moves is met again at
// its new anchor later in the scan. At each bear, half the time the rest of its row is skipped.
void LevelLoader::auto_move_bears(Matrix<int>& marks) {
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            BoardCell& anchor = cell(row, col);
            if (anchor.bear_anchor != 1) continue;
            // This leaves the column loop, so the bears further along the row stay where they are
            // unless a later row meets them.
            if (RandomSource::next_below(2) == 1) break;
            const int height = anchor.bear_height;
            const int width = anchor.bear_width;
            // Only the strip the bear would newly enter is tested, because its own squares are
            // marked and would block it. For a 2x2 bear at (3,4), up needs row 5 in columns 4 and
            // 5, and right needs column 6 in rows 3 and 4.
            const bool up = is_bear_room(marks, row + height, col, 1, width);
            const bool right = is_bear_room(marks, row, col + width, height, 1);
            if (!up && !right) continue;
            // With both ways open a coin flip decides; otherwise the bear takes the open one.
            const bool go_right = up && right ? RandomSource::next_below(2) == 1 : right;
            BoardCell& moved = cell(go_right ? row : row + 1, go_right ? col + 1 : col);
            // The old rectangle is released before the new one is marked, as the two overlap for
            // larger bears and the reverse order would free squares still in use. Releasing to 0
            // is right because a kept bear stands only on playable squares with jelly.
            mark_bear(marks, row, col, anchor, 0);
            moved.bear_anchor = 1;
            moved.bear_height = height;
            moved.bear_width = width;
            // Cleared only now, since the release above still read the size from this square.
            anchor.bear_anchor = anchor.bear_height = anchor.bear_width = 0;
            mark_bear(marks, go_right ? row : row + 1, go_right ? col + 1 : col, moved, 1);
        }
    }
}

// Gives every square under a bear the position of its anchor. Squares under no bear keep the
// origin they had.
void LevelLoader::of_set_bear_origin() {
    for_each_square([&](int row, int col, BoardCell& anchor) {
        if (anchor.map != 1 || anchor.bear_anchor != 1) return;
        for_each_in_rect(row, col, anchor.bear_height, anchor.bear_width,
                         [&](int, int, BoardCell& part) {
                             part.bear_origin = GridPos{row, col};
                         });
    });
}

// ---- Coloured obstacles ----

template <class Apply> void LevelLoader::load_color_grid(const std::string& value, Apply apply) {
    if (value.size() < kObstacleMinLength) return;
    // The fill "Z" reads as no colour, so filled cells leave their squares alone.
    Matrix<std::string> grid = text_grid(value, "", "Z");
    for_each_square([&](int row, int col, BoardCell& square) {
        const int color = color_cell(grid[row][col]);
        if (color >= 0) apply(row, col, square, color);
    });
}

void LevelLoader::load_d_factory_symbol(const std::string& value) {
    load_color_grid(value, [](int, int, BoardCell& square, int color) {
        if (!takes_obstacle(square)) return;
        make_blocker(square, BoardCell::BLOCKER_FACTORY, 4);
        square.obstacle_color = color;
        // A tool loaded earlier would otherwise stay on the blocker, so the tool section has to
        // come before this one.
        square.tool = 0;
    });
}

void LevelLoader::load_d_charge_need_color(const std::string& value,
                                           const std::string& charge_tool) {
    Matrix<std::string> tools = text_grid(charge_tool, "", "0");
    // The block's hit points are clamped to 201 later; capping here keeps the sum in range.
    const int hp = std::min(model_->charge_screen_tool_need, 200) + 1;
    load_color_grid(value, [&](int row, int col, BoardCell& square, int color) {
        if (!takes_obstacle(square)) return;
        const int tool = PF::to_int(tools[row][col]);
        // A need of 30 gives 31 hit points; a need of 500 is cut to 200 and gives 201.
        make_blocker(square, BoardCell::BLOCKER_CHARGE, hp);
        square.obstacle_color = color;
        // Only 1 and 2 are taken as written; other values, 0 included, select the bomb.
        square.charge_tool = tool == 1 || tool == 2 ? tool : BoardCell::SPECIAL_BOMB;
        square.tool = 0;
    });
}

void LevelLoader::load_d_stone_0_color(const std::string& value) {
    load_color_grid(value, [](int, int, BoardCell& square, int color) {
        // Places nothing itself: it colours plain stone blockers already on the board and keeps
        // their hit points, so the symbols must be loaded first.
        if (square.is_playable() && square.kind == BoardCell::KIND_BLOCKER &&
            square.sub_kind == BoardCell::BLOCKER_STONE)
            square.obstacle_color = color;
    });
}

// ---- Layered obstacles ----

template <class Read, class Apply>
void LevelLoader::load_obstacle_grid(const std::string& value, Read read, Apply apply) {
    if (value.size() < kObstacleMinLength) return;
    Matrix<std::string> grid = text_grid(value, "", "0");
    for_each_square([&](int row, int col, BoardCell& square) {
        const int layers = read(grid[row][col]);
        // A positive count is not enough: the square must also be able to take an obstacle, and
        // otherwise keeps its content and its tool.
        if (layers <= 0 || !takes_obstacle(square)) return;
        apply(square, layers);
        square.tool = 0;
    });
}

void LevelLoader::load_d_firefly(const std::string& value) {
    auto read = [](const std::string& text) {
        // The letter gives 200 hit points, far beyond the 9 that a digit can reach.
        return text == "M" || text == "m" ? 200 : cell_in_range(text, 1, 9);
    };
    load_obstacle_grid(value, read, [](BoardCell& s, int hp) {
        make_plain_obstacle(s, BoardCell::BLOCKER_FIREFLY, hp);
    });
}

void LevelLoader::load_d_mushroom(const std::string& value) {
    auto read = [](const std::string& text) { return cell_in_range(text, 1, 2); };
    load_obstacle_grid(value, read, [](BoardCell& s, int hp) {
        make_plain_obstacle(s, BoardCell::BLOCKER_MUSHROOM, hp);
    });
}

void LevelLoader::load_d_hardstone(const std::string& value) {
    auto read = [](const std::string& text) { return cell_in_range(text, 1, 5); };
    load_obstacle_grid(value, read, [](BoardCell& s, int hp) {
        make_plain_obstacle(s, BoardCell::BLOCKER_HARDSTONE, hp);
    });
}

void LevelLoader::load_d_move_static_stone(const std::string& value) {
    auto read = [](const std::string& text) { return cell_in_range(text, 1, 5); };
    load_obstacle_grid(value, read, [](BoardCell& s, int n) {
        make_move_stone(s, n, BoardCell::STONE_MOVE_STATIC);
    });
}

void LevelLoader::load_d_hard_move_stone(const std::string& value) {
    auto read = [](const std::string& text) { return cell_in_range(text, 1, 5); };
    load_obstacle_grid(value, read, [](BoardCell& s, int n) {
        make_move_stone(s, n, BoardCell::STONE_HARD_MOVE);
    });
}

void LevelLoader::load_s_lotus(const std::string& value) {
    auto read = [](const std::string& text) { return cell_in_range(text, 1, 2); };
    load_obstacle_grid(value, read, [](BoardCell& s, int hp) {
        make_plain_obstacle(s, BoardCell::BLOCKER_LOTUS, hp);
        // Resets the hit field too, so a newly placed lotus starts from zero.
        s.lotus_hit = 0;
    });
}

// ---- Big stones ----

void LevelLoader::load_d_bigstone(const std::string& value) {
    if (value.size() < kBigStoneMinLength) return;
    Matrix<int> grid = digit_grid(value, "");
    for_each_square([&](int row, int col, BoardCell& anchor) {
        const int type = grid[row][col];
        if (type < 1 || type > 8) return;
        // Types 1 to 4 cover 2x2 squares and types 5 to 8 cover 3x3, so type 6 at (2,3) takes rows
        // 2 to 4 and columns 3 to 5.
        const int size = type <= 4 ? 2 : 3;
        // The whole area is tested before any square changes, so a stone is placed complete or not
        // at all. The sub-kind test keeps it off a big stone placed earlier in the scan.
        const bool free = is_rect_all(row, col, size, size, [](int, int, const BoardCell& s) {
            return takes_obstacle(s) && s.sub_kind != BoardCell::BLOCKER_BIGSTONE;
        });
        if (!free) return;
        for_each_in_rect(row, col, size, size, [&](int, int, BoardCell& part) {
            make_blocker(part, BoardCell::BLOCKER_BIGSTONE, 1);
            part.bigstone_type = type;
            part.bigstone_height = part.bigstone_width = size;
            // Every part stores the anchor's position, so the stone can be found from any of its
            // squares.
            part.bigstone_row = row;
            part.bigstone_col = col;
            part.bigstone_anchor = 0;
        });
        // Set after the loop, which also visits the anchor square and resets its flag to 0.
        anchor.bigstone_anchor = 1;
        // The stone's strength is kept on the anchor alone, 9 or 16; the hp of 1 on each part does
        // not depend on size.
        anchor.bigstone_hp = size == 2 ? 9 : 16;
    });
}

// ---- Coverings ----

void LevelLoader::load_s_covering(const std::string& value) {
    for (const auto& pieces : section_lines(value, kCoveringMinLineLength)) {
        if (pieces.size() < 6) continue;
        const int row = PF::to_int(pieces[0]);
        const int col = PF::to_int(pieces[1]);
        // place_covering relies on this check: with the anchor on the board, both upper limits it
        // clamps to are at least 1, and std::clamp needs its upper limit not to be below the lower
        // one.
        if (!is_valid(row, col)) continue;
        place_covering(row, col, PF::to_int(pieces[2]), PF::to_int(pieces[3]),
                       PF::to_int(pieces[4]), PF::to_int(pieces[5]));
    }
}

// A covering takes its rectangle, clipped to the board, unless part of it already lies under
// an earlier covering; each covered square's content moves to the shadow grid.
void LevelLoader::place_covering(int row, int col, int height, int width, int a, int b) {
    // On a board of 9 rows, a height of 5 at row 7 becomes 2; a negative height becomes 0.
    height = std::clamp(height, 0, rows_ - row);
    width = std::clamp(width, 0, cols_ - col);
    // The anchor is covered even by a covering of no height or width.
    const int rows = std::max(height, 1);
    const int cols = std::max(width, 1);
    // After the clipping the rectangle fits the board, so only an earlier covering can refuse it.
    // The later line is then dropped whole, not trimmed.
    if (!is_rect_all(row, col, rows, cols, [](int, int, const BoardCell& s) { return !s.covered; }))
        return;
    for_each_in_rect(row, col, rows, cols, [&](int r, int c, BoardCell& part) {
        // The copy must come before the lines below, or the shadow square would receive the
        // covering instead of the content it hides.
        BoardCell::of_copy_dynamic(&part, model_->shadow_cells[r][c].get());
        part.covered = 1;
        part.covering_anchor = 0;
        part.covering_row = row;
        part.covering_col = col;
        make_blocker(part, BoardCell::BLOCKER_COVERING, 1);
    });
    BoardCell& anchor = cell(row, col);
    anchor.covering_anchor = 1;
    // The clipped sizes are stored, not the raised ones, so a covering with height 0 keeps 0 here
    // although its anchor square is covered.
    anchor.covering_height = height;
    anchor.covering_width = width;
    anchor.covering_a = std::clamp(a, 0, 7);
    anchor.covering_b = std::clamp(b, 0, 300);
}
