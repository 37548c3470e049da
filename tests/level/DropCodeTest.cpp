/*
 * Decodes integer drop codes into board squares and compares each result with a square built by
 * hand. The table holds a code, a label for failure output and a function that sets fields on a
 * default square, which is then normalised as the decoder's result must be. Values between and
 * beyond the code ranges must give a null pointer, and codes made by the encoding helpers must
 * decode to their arguments.
 */
#include "level/DropCode.h"

#include "level/BoardCell.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Cell = BoardCell;

struct CoveredCase {
    int value;
    const char* what;
    std::function<void(Cell&)> expect; // sets the fields the value gives on a default square
};

Cell expected(const CoveredCase& c) {
    Cell cell;
    c.expect(cell);
    // Normalising here lets a table row list just the fields its code decides; whatever of_format
    // derives from them is filled in before the comparison.
    cell.of_format();
    return cell;
}

// The digits carry the fields: 8312 is 8000 + 3 * 100 + 12, colour 3 and 12 moves, and 9124 is
// 9000 + 12 * 10 + 4, tool 12 and colour 4. For tool 5 the last digit makes no difference, so 9050
// and 9055 give the same colour bomb.
const CoveredCase kCovered[] = {
    {0, "colour 0", [](Cell& c) { c.kind = 0; }},
    {5, "colour 5", [](Cell& c) { c.kind = 5; }},
    {8, "colour bomb", [](Cell& c) { c.kind = 8, c.tool = 5; }},
    {11, "move stone", [](Cell& c) { c.kind = 11, c.stone_layers = 1, c.stone_type = 0; }},
    {12, "goods 12", [](Cell& c) { c.kind = 12; }},
    {13, "goods 13", [](Cell& c) { c.kind = 13; }},
    {1102, "move stone of 2", [](Cell& c) { c.kind = 11, c.stone_layers = 2; }},
    {1105, "move stone of 5", [](Cell& c) { c.kind = 11, c.stone_layers = 5; }},
    {1131, "hard move stone of 1",
     [](Cell& c) { c.kind = 11, c.stone_layers = 1, c.stone_type = 3; }},
    {1135, "hard move stone of 5",
     [](Cell& c) { c.kind = 11, c.stone_layers = 5, c.stone_type = 3; }},
    {1140, "bottle",
     [](Cell& c) { c.kind = 11, c.stone_layers = 2, c.stone_type = 4, c.bottle_color = -1; }},
    {8312, "timer bomb of colour 3, 12 moves",
     [](Cell& c) { c.kind = 3, c.tool = 10, c.timer = 12, c.timer_skip = 1; }},
    {8700, "timer bomb: colour 7 gives 5, 0 moves give 1",
     [](Cell& c) { c.kind = 5, c.tool = 10, c.timer = 1, c.timer_skip = 1; }},
    {8099, "timer bomb: above 35 moves gives 35",
     [](Cell& c) { c.kind = 0, c.tool = 10, c.timer = 35, c.timer_skip = 1; }},
    {9012, "row special of colour 2", [](Cell& c) { c.kind = 2, c.tool = 1; }},
    {9025, "column special of colour 5", [](Cell& c) { c.kind = 5, c.tool = 2; }},
    {9041, "bomb of colour 1", [](Cell& c) { c.kind = 1, c.tool = 4, c.bomb_state = 1; }},
    {9063, "fish of colour 3", [](Cell& c) { c.kind = 3, c.tool = 6; }},
    {9110, "egg of colour 0", [](Cell& c) { c.kind = 0, c.tool = 11; }},
    {9124, "luck egg of colour 4", [](Cell& c) { c.kind = 4, c.tool = 12; }},
    {9050, "colour bomb from the specials", [](Cell& c) { c.kind = 8, c.tool = 5; }},
    {9055, "colour bomb, last code", [](Cell& c) { c.kind = 8, c.tool = 5; }},
};

TEST(DropCodeTest, EveryCoveredValueGivesItsNormalisedSquare) {
    for (const CoveredCase& c : kCovered) {
        std::unique_ptr<Cell> cell = DropCode::of_create_cell(c.value);
        ASSERT_NE(cell, nullptr) << c.what;
        EXPECT_EQ(*cell, expected(c)) << c.what;
    }
}

TEST(DropCodeTest, ValuesNoCodeCoversGiveNothing) {
    // Many of these sit just outside a range: 1101 and 1106 enclose 1102 to 1105, and 9056 follows
    // the last colour bomb code.
    for (int value : {-1,   6,    7,    9,    10,   14,   1101, 1106, 1130, 1136, 1139, 1141, 8000,
                      9000, 9006, 9016, 9030, 9035, 9056, 9070, 9076, 9100, 9130, 9999, 10000})
        EXPECT_EQ(DropCode::of_create_cell(value), nullptr) << value;
}

TEST(DropCodeTest, CodesWrittenByTheLoaderDecodeToWhatTheyName) {
    auto cell = DropCode::of_create_cell(DropCode::timer_bomb(2, 30));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->kind, 2);
    EXPECT_EQ(cell->timer, 30);
    cell = DropCode::of_create_cell(DropCode::special(Cell::SPECIAL_COL, 4));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->kind, 4);
    EXPECT_EQ(cell->tool, Cell::SPECIAL_COL);
}

} // namespace
