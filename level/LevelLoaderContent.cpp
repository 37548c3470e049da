/*
 * Fills the content fields of the board squares from grid sections, one cell of text per square.
 * The symbol section does the most: it decodes each cell to a number, writes the fixed squares,
 * then draws the random ones and lastly grows 2x2 stones out of their anchors. The other sections
 * mostly copy one number into one field of every square. Order matters between them: the colour
 * section compares its draw with the kind the symbol section left, and timers overwrite tools that
 * the tool section set before.
 */
#include "level/LevelLoader.h"

#include "level/BoardCell.h"
#include "level/LevelModel.h"

#include <cctype>

namespace {

// Whole-grid layer sections shorter than this are not applied.
constexpr std::size_t kGridMinLength = 10;

// One-letter symbol cells stand for these codes (upper and lower case alike); letters without
// a code read as 0.
int symbol_letter_code(char letter) {
    // The cast keeps a character above 127 from reaching tolower as a negative value, which is
    // undefined behaviour.
    switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'a':
        return 901;
    case 'b':
        return 902;
    case 'c':
        return 903;
    case 'd':
        return 904;
    case 'e':
        return 905;
    case 'f':
        return 910;
    case 'g':
        return 921;
    case 'm':
        return 931;
    case 'h':
        return 1001;
    case 'i':
        return 1002;
    case 'j':
        return 1101;
    case 'k':
        return 1102;
    case 'o':
        return 1103;
    case 'p':
        return 1104;
    case 'q':
        return 1105;
    case 'n':
        return 1120;
    case 'w':
        return 1140;
    case 'x':
        return 12;
    case 'y':
        return 13;
    case 'z':
        return -1;
    default:
        return 0;
    }
}

// Only a single letter goes through the table, so "x" and "12" both give 12, while a single digit
// such as "5" is read as a number.
int symbol_code(const std::string& text) {
    if (text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0])))
        return symbol_letter_code(text[0]);
    return PF::to_int(text);
}

} // namespace

// Sets the kind alone. A rejected symbol code may already have written a blocker or stone kind,
// and this overwrites it.
void LevelLoader::of_random_color(int row, int col) {
    cell(row, col).kind = model_->of_get_rand_symbol(row, col);
}

// Unlike most of the layer sections below, this one has no minimum length, so a short text is
// applied as well.
void LevelLoader::load_d_symbol(const std::string& value) {
    Matrix<std::string> grid = text_grid(value, ",", "*");
    for_each_square([&](int row, int col, BoardCell&) {
        if (grid[row][col] != "*") load_symbol_cell(row, col, grid[row][col]);
    });
    // Random colours last, so that each one sees every fixed square around it.
    for_each_square([&](int row, int col, BoardCell&) {
        if (grid[row][col] == "*") of_random_color(row, col);
    });
    // Runs after both passes because each pass writes squares by their own cells. Parts set while
    // the anchor was read would be overwritten when the scan reached the squares to the right and
    // above.
    spread_stone_squares();
}

// Numbers up to 99 are the kind itself, negative ones included, so "z" stores -1. Larger numbers
// are codes: "c" becomes 903, a stone blocker with 3 hit points.
void LevelLoader::load_symbol_cell(int row, int col, const std::string& text) {
    const int v = symbol_code(text);
    BoardCell& square = cell(row, col);
    if (v <= 99) {
        // Kinds above 13 are clamped to goods by the normalisation; levels rely on that.
        square.kind = v;
        // Set for every plain kind, not only for stones.
        square.stone_layers = 1;
        if (v == BoardCell::KIND_BLOCKER) {
            square.sub_kind = BoardCell::BLOCKER_STONE;
            square.hp = 1;
        }
        if (v == BoardCell::KIND_CHOCOLATE) square.chocolate_layers = 1;
        return;
    }
    // The room test fails on the top row and in the last column, where a 2x2 stone would leave the
    // board. On a board of 9 rows, code 921 in row 8 therefore ends as a random colour.
    if (!load_symbol_code(square, v, row < rows_ - 1 && col < cols_ - 1)) of_random_color(row, col);
}

// Blocker (9xx), chocolate (10xx) and movable stone (11xx) codes; false for any other code,
// which leaves the square to a random colour. A 2x2 stone needs room above and right.
bool LevelLoader::load_symbol_code(BoardCell& square, int v, bool has_room) {
    // The last two digits pick the variant and the hundreds pick the family: 1102 is family 11,
    // variant 2.
    const int u = v % 100;
    if (v >= 900 && v <= 999) {
        square.kind = BoardCell::KIND_BLOCKER;
        if (u >= 1 && u <= 5) {
            square.sub_kind = BoardCell::BLOCKER_STONE;
            square.hp = u;
        } else if (u == 10) {
            square.sub_kind = BoardCell::BLOCKER_OIL_STONE;
            square.hp = 1;
        } else if ((u == 21 || u == 31) && has_room) {
            square.sub_kind =
                u == 21 ? BoardCell::BLOCKER_STONE4_FIRST : BoardCell::BLOCKER_BIG4_FIRST;
            // These hit points must match the ones spread_stone_squares gives to the other three
            // parts.
            square.hp = u == 21 ? 3 : 6;
        } else {
            return false;
        }
        return true;
    }
    if (v >= 1000 && v <= 1099 && (u == 1 || u == 2)) {
        square.kind = BoardCell::KIND_CHOCOLATE;
        square.chocolate_layers = u;
        return true;
    }
    if (v < 1100 || v > 1199) return false;
    // The kind is written before the variant is known to be valid; on false the caller replaces it
    // with a random colour.
    square.kind = BoardCell::KIND_STONE;
    if (u >= 1 && u <= 5) {
        square.stone_layers = u;
        square.stone_type = BoardCell::STONE_MOVE;
    } else if (u == 20) {
        square.stone_layers = 1;
        square.stone_type = BoardCell::STONE_GHOST;
    } else if (u == 40) {
        square.stone_layers = 2;
        square.stone_type = BoardCell::STONE_BOTTLE;
        square.bottle_color = -1;
    } else {
        return false;
    }
    return true;
}

// Every 2x2 stone anchor (bottom-left) turns the three squares above, above-right and right of
// it into the other parts of its stone.
void LevelLoader::spread_stone_squares() {
    // The bounds leave out the top row and the last column, so row + 1 and col + 1 stay on the
    // board for every anchor.
    for (int row = 0; row + 1 < rows_; ++row) {
        for (int col = 0; col + 1 < cols_; ++col) {
            const BoardCell& anchor = cell(row, col);
            if (anchor.kind != BoardCell::KIND_BLOCKER) continue;
            if (anchor.sub_kind != BoardCell::BLOCKER_STONE4_FIRST &&
                anchor.sub_kind != BoardCell::BLOCKER_BIG4_FIRST)
                continue;
            // The parts are numbered from the anchor's constant: above is +1, above-right +2,
            // right +3. The BoardCell constants have to stay consecutive in that order. An anchor
            // that becomes a part of an earlier stone loses its anchor sub-kind and is not spread
            // when the scan reaches it.
            const int first = anchor.sub_kind + 1;
            const int hp = anchor.sub_kind == BoardCell::BLOCKER_STONE4_FIRST ? 3 : 6;
            const GridPos parts[] = {{row + 1, col}, {row + 1, col + 1}, {row, col + 1}};
            for (int k = 0; k < 3; ++k) {
                BoardCell& part = cell(parts[k].row, parts[k].col);
                part.kind = BoardCell::KIND_BLOCKER;
                part.sub_kind = first + k;
                part.hp = hp;
            }
        }
    }
}

void LevelLoader::load_d_tool(const std::string& value) {
    if (value.size() < kGridMinLength) return;
    Matrix<int> grid = digit_grid(value, ",");
    for_each_square([&](int row, int col, BoardCell& square) {
        // Every square is assigned, zeros included, so this wipes a timer bomb loaded earlier.
        square.tool = grid[row][col];
        if (square.tool == BoardCell::SPECIAL_BOMB) square.bomb_state = BoardCell::BOMB_FRESH;
    });
}

void LevelLoader::load_d_bomb_timer(const std::string& value) {
    if (value.size() < kGridMinLength) return;
    Matrix<int> grid = digit_grid(value, ",");
    for_each_square([&](int row, int col, BoardCell& square) {
        // Cells of 0 or less leave the square's tool as it was; only a positive number turns it
        // into a timer bomb.
        if (grid[row][col] <= 0) return;
        square.tool = BoardCell::SPECIAL_TIMER_BOMB;
        square.timer = grid[row][col];
        square.timer_skip = 0;
    });
}

// A "*" draws a colour that differs from the square's own.
void LevelLoader::load_d_color2(const std::string& value) {
    if (value.size() < kGridMinLength) return;
    Matrix<std::string> grid = text_grid(value, ",", "-1");
    for_each_square([&](int row, int col, BoardCell& square) {
        if (grid[row][col] != "*") {
            square.color2 = PF::to_int(grid[row][col]);
            return;
        }
        int color = model_->of_get_rand_symbol(row, col);
        // On a clash the colour steps down by one and wraps at 0. With 5 colours, kind 3 and draw
        // 3 give 2, and kind 0 and draw 0 give 4.
        if (color == square.kind) color = color == 0 ? model_->color_count - 1 : color - 1;
        square.color2 = color;
    });
}

// This and the similar loaders below replace the field on the whole board or, when the text is too
// short, leave it untouched.
void LevelLoader::load_d_lock(const std::string& value) {
    if (value.size() >= kGridMinLength) load_digit_field(value, &BoardCell::lock);
}

void LevelLoader::load_d_oil(const std::string& value) {
    if (value.size() >= kGridMinLength) load_digit_field(value, &BoardCell::oil);
}

void LevelLoader::load_d_coin(const std::string& value) {
    if (value.size() >= kGridMinLength) load_digit_field(value, &BoardCell::coin);
}

void LevelLoader::load_d_wind(const std::string& value) {
    if (value.size() >= kGridMinLength) load_digit_field(value, &BoardCell::wind);
}

void LevelLoader::load_d_moveoil(const std::string& value) {
    if (value.size() >= kGridMinLength) load_digit_field(value, &BoardCell::moveoil);
}

void LevelLoader::load_d_havechocolate(const std::string& value) {
    if (value.size() >= kGridMinLength) load_digit_field(value, &BoardCell::havechocolate);
}

void LevelLoader::load_d_havetool(const std::string& value) {
    if (value.size() >= kGridMinLength) load_digit_field(value, &BoardCell::havetool);
}

void LevelLoader::load_d_collect(const std::string& value) {
    if (value.size() >= kGridMinLength) load_digit_field(value, &BoardCell::collect_type);
}

void LevelLoader::load_d_haveobstacle(const std::string& value) {
    if (value.size() < kGridMinLength) return;
    Matrix<std::string> grid = text_grid(value, "", "0");
    // The cell is stored as text, without conversion to a number.
    for_each_square(
        [&](int row, int col, BoardCell& square) { square.haveobstacle = grid[row][col]; });
}

// Has no length check of its own, so even a short text replaces the field.
void LevelLoader::load_d_footcloth(const std::string& value) {
    load_digit_field(value, &BoardCell::footcloth);
}
