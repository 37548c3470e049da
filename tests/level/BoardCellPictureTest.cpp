/*
 * Checks which picture, skeleton, overlay and tool names a board square yields, and when a special
 * piece pays a coin. The name test walks one table: each row's setup fills a fresh BoardCell, and
 * five results are compared with the row's strings, an empty string meaning that no name is given.
 * The coin tests load the random source with a script just before the call, so each award depends
 * on a known draw.
 */
#include "level/BoardCell.h"
#include "support/ScriptedRandomTest.h"
#include "support/Squares.h"

#include <functional>
#include <string>

namespace {

using testsupport::becomes;
using testsupport::blocker;
using testsupport::CellSetup;
using testsupport::piece;
using testsupport::stone;

// The strings are filled by position, so their order here must match the columns of the table.
// symbol is expected from of_get_tex_file_symbol(false) and piece_symbol from the same call with
// true; the two differ just for the row and column specials, as in row3.png against f3.png.
struct PictureCase {
    CellSetup setup;
    std::string symbol, piece_symbol, spine, overlay, tool_tex;
};

const PictureCase kPictures[] = {
    // symbol, symbol when piece_only, skeleton, overlay, tool picture
    {becomes(piece(3, 0)), "f3.png", "f3.png", "", "", ""},
    {becomes(piece(3, 1)), "row3.png", "f3.png", "qvk_xxx_row_1", "", "row3.png"},
    {becomes(piece(0, 2)), "col0.png", "f0.png", "qvk_xxx_col_2", "", "col0.png"},
    {becomes(piece(5, 4)), "bomb5.png", "bomb5.png", "bomb5", "", "bomb5.png"},
    {becomes(piece(7, 4)), "bomb7.png", "bomb7.png", "bomb7", "", ""},
    {becomes(piece(2, 6)), "fish2.png", "fish2.png", "qvk_xxx_tool_6", "", "fish2.png"},
    {becomes(piece(1, 8)), "f1.png", "f1.png", "", "add5seconds.png", ""},
    {becomes(piece(1, 9)), "f1.png", "f1.png", "", "add5moves.png", ""},
    {[](BoardCell& c) {
         // The timer value becomes part of the overlay name: 12 gives num12.png, while the base
         // picture still follows the kind, f4.png.
         c.kind = 4;
         c.tool = 10;
         c.timer = 12;
     },
     "f4.png", "f4.png", "", "num12.png", ""},
    {becomes(piece(6, 11)), "egg6.png", "egg6.png", "", "", ""},
    {becomes(piece(2, 12)), "luck2.png", "luck2.png", "", "", ""},
    {becomes(piece(2, 3)), "", "", "", "", ""},
    {becomes(piece(2, 5)), "", "", "", "", ""},
    {becomes(piece(2, -1)), "", "", "", "", ""},
    {becomes(piece(2, 13)), "", "", "", "", ""},
    {becomes(piece(8, 5)), "same.png", "same.png", "qvk_xxx_same_5", "", "same.png"},
    {becomes(piece(8, 7)), "wheel.png", "wheel.png", "wheel", "", "wheel.png"},
    {becomes(piece(8, 1)), "", "", "", "", ""},
    {becomes(blocker(0, 3)), "stone3.png", "stone3.png", "", "", ""},
    {becomes(blocker(0, 2, 4)), "stone_color4_2.png", "stone_color4_2.png", "", "", ""},
    {becomes(blocker(0, 0)), "", "", "", "", ""},
    {becomes(blocker(1, 1)), "stone_oil.png", "stone_oil.png", "", "", ""},
    {becomes(blocker(60, 4)), "hardstone4.png", "hardstone4.png", "", "", ""},
    {becomes(blocker(70, 2)), "mushroom2.png", "mushroom2.png", "", "", ""},
    {becomes(blocker(90, 0)), "lotus0.png", "lotus0.png", "", "", ""},
    {becomes(blocker(11, 2)), "batch_back_128.png", "batch_back_128.png", "", "", ""},
    {becomes(blocker(23, 1)), "batch_back_128.png", "batch_back_128.png", "", "", ""},
    {becomes(blocker(30, 2, 1)), "batch_back_128.png", "batch_back_128.png", "", "", ""},
    {becomes(blocker(40, 9)), "batch_back_128.png", "batch_back_128.png", "", "", ""},
    {becomes(blocker(50, 9)), "batch_back_128.png", "batch_back_128.png", "", "", ""},
    {becomes(blocker(80, 1)), "batch_back_128.png", "batch_back_128.png", "", "", ""},
    {becomes(blocker(100, 3)), "batch_back_128.png", "batch_back_128.png", "", "", ""},
    {becomes(blocker(5, 3)), "", "", "", "", ""},
    {[](BoardCell& c) { c.kind = 10; }, "batch_back_128.png", "batch_back_128.png", "", "", ""},
    {[](BoardCell& c) { c.kind = 12; }, "batch_back_128.png", "batch_back_128.png", "", "", ""},
    {becomes(stone(0, 2)), "move_stone2.png", "move_stone2.png", "", "", ""},
    {becomes(stone(2, 1)), "move_static_stone1.png", "move_static_stone1.png", "", "", ""},
    {becomes(stone(3, 3)), "hard_move_stone3.png", "hard_move_stone3.png", "", "", ""},
    {becomes(stone(0, 0)), "", "", "", "", ""},
    {becomes(stone(1, 1)), "batch_back_128.png", "batch_back_128.png", "", "", ""},
    {becomes(stone(1, 2)), "", "", "", "", ""},
    {becomes(stone(4, 2)), "bottle_empty.png", "bottle_empty.png", "", "", ""},
    {becomes(stone(4, 1, 3)), "bottle3.png", "bottle3.png", "", "", ""},
    {[](BoardCell&) {}, "", "", "", "", ""},
    {[](BoardCell& c) {
         // map 0 takes the square out of play, so a kind and a tool that are both set still give
         // no name from any of the calls.
         c.kind = 2;
         c.tool = 1;
         c.map = 0;
     },
     "", "", "", "", ""},
};

TEST(BoardCellPicture, NamesBySquare) {
    // Rows have no names, so failures report the zero-based position in kPictures; inserting a row
    // shifts the numbers after it.
    int row = 0;
    for (const PictureCase& p : kPictures) {
        BoardCell c;
        p.setup(c);
        EXPECT_EQ(c.of_get_tex_file_symbol(false), p.symbol) << "row " << row;
        EXPECT_EQ(c.of_get_tex_file_symbol(true), p.piece_symbol) << "row " << row;
        EXPECT_EQ(c.of_get_spine_symbol(), p.spine) << "row " << row;
        EXPECT_EQ(c.of_get_tex_overlay(), p.overlay) << "row " << row;
        EXPECT_EQ(c.of_get_tool_tex(), p.tool_tex) << "row " << row;
        ++row;
    }
}

class BoardCellCoinAward : public testsupport::ScriptedRandomTest {};

TEST_F(BoardCellCoinAward, BySpecialWhenTheBitIsSet) {
    struct Case {
        int kind, tool, coins;
    };
    // Specials outside 1..7, the cleared tool -1 among them, award nothing.
    const Case cases[] = {{2, 1, 1}, {2, 2, 1}, {2, 3, 0}, {2, 4, 1},  {8, 5, 1},  {2, 6, 1},
                          {8, 7, 1}, {2, 0, 0}, {2, 8, 0}, {2, 12, 0}, {2, -1, 0}, {9, 1, 0}};
    for (const Case& c : cases) {
        BoardCell cell;
        cell.kind = c.kind;
        cell.tool = c.tool;
        RandomSource::script({1});
        EXPECT_EQ(cell.of_get_coin_award(), c.coins) << c.kind << "/" << c.tool;
        // 4 is non-zero but has its lowest bit clear, so this separates a test of that bit from a
        // test for any non-zero draw.
        RandomSource::script({4});
        EXPECT_EQ(cell.of_get_coin_award(), 0) << "an even draw awards nothing";
    }
}

// Kind 2 with tool 1 earns a coin on a draw of 1 in the test above, so map 0 is the sole reason
// for the 0 here.
TEST_F(BoardCellCoinAward, DrawsOnlyOnPlayableSquares) {
    BoardCell cell;
    cell.kind = 2;
    cell.tool = 1;
    cell.map = 0;
    RandomSource::script({1});
    EXPECT_EQ(cell.of_get_coin_award(), 0);
    // The scripted value must still be waiting: an award of 0 reached after drawing would shift
    // the random results that follow.
    EXPECT_TRUE(RandomSource::is_scripted());
    // The unused value is dropped by hand, so it can't be handed to a later draw.
    RandomSource::clear_script();
}

} // namespace
