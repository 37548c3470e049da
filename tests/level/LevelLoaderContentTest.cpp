/*
 * Loads small written levels and checks what each section of the screen text leaves on the
 * BoardCell squares: symbols, tools, timers, second colours and the layer grids. Most tests place
 * codes on a 5x5 board and read single squares back through m.cells[row][col], where row 0 is the
 * last line of the text. Tests of one exact colour choice script RandomSource, while tests of a
 * general rule repeat the load over many seeds.
 */
#include "level/LevelModel.h"

#include "core/RandomSource.h"
#include "level/LevelTestText.h"
#include "support/SaveDirTest.h"

#include <gtest/gtest.h>

using namespace leveltext;

namespace {

// The map section shared by the 5x5 boards below: five lines of ones.
const std::string kFullMap5 = rec("map", uniform(5, "11111"));

class LevelLoaderContentTest : public testsupport::SaveDirTest {
protected:
    void SetUp() override {
        SaveDirTest::SetUp();
        // A fixed seed after the base set-up makes the random colours the same on each run.
        RandomSource::seed(17);
    }

    // A 5x5 board of empty squares but the one cell at (row, col).
    static LevelModel with_symbol(const std::string& cell, int row = 2, int col = 2,
                                  const std::string& extra = "") {
        std::vector<std::string> lines(5);
        for (int r = 4; r >= 0; --r) {
            std::string& line = lines[4 - r];
            for (int c = 0; c < 5; ++c)
                line += (c ? "," : "") + (r == row && c == col ? cell : std::string("z"));
        }
        return LevelModel(level(5, 5, 5, kFullMap5 + rec("symbol", grid(lines)) + extra));
    }
};

TEST_F(LevelLoaderContentTest, SymbolCodesGiveTheirContent) {
    struct Case {
        std::string cell;
        int kind, sub_kind, hp, stone_layers, stone_type, chocolate_layers;
    };
    // Longer numbers carry the kind in front and the strength in the last digit: 905 is kind 9
    // with 5 hp, and 1105 is kind 11 with 5 stone layers. The letters a to e reach the same stones
    // as hp 1 to 5. Negative numbers end as -1 whatever their size, and l, R, v and # load like a
    // written 0.
    const Case cases[] = {
        {"l", 0, 0, 0, 0, 0, 0},
        {"R", 0, 0, 0, 0, 0, 0},
        {"v", 0, 0, 0, 0, 0, 0},
        {"#", 0, 0, 0, 0, 0, 0},
        {"0", 0, 0, 0, 0, 0, 0},
        {"4", 4, 0, 0, 0, 0, 0},
        {"z", -1, 0, 0, 0, 0, 0},
        {"Z", -1, 0, 0, 0, 0, 0},
        {"-1", -1, 0, 0, 0, 0, 0},
        {"-7", -1, 0, 0, 0, 0, 0},
        {"9", 9, 0, 1, 0, 0, 0},
        {"10", 10, 0, 0, 0, 0, 1},
        {"11", 11, 0, 0, 1, 0, 0},
        {"12", 12, 0, 0, 0, 0, 0},
        {"x", 12, 0, 0, 0, 0, 0},
        {"Y", 13, 0, 0, 0, 0, 0},
        // Numbers 14..99 are kinds too, clamped to goods by the normalisation.
        {"50", 13, 0, 0, 0, 0, 0},
        {"a", 9, 0, 1, 0, 0, 0},
        {"B", 9, 0, 2, 0, 0, 0},
        {"c", 9, 0, 3, 0, 0, 0},
        {"d", 9, 0, 4, 0, 0, 0},
        {"e", 9, 0, 5, 0, 0, 0},
        {"905", 9, 0, 5, 0, 0, 0},
        {"f", 9, 1, 1, 0, 0, 0},
        {"h", 10, 0, 0, 0, 0, 1},
        {"I", 10, 0, 0, 0, 0, 2},
        {"j", 11, 0, 0, 1, 0, 0},
        {"k", 11, 0, 0, 2, 0, 0},
        {"o", 11, 0, 0, 3, 0, 0},
        {"p", 11, 0, 0, 4, 0, 0},
        {"q", 11, 0, 0, 5, 0, 0},
        {"n", 11, 0, 0, 1, 1, 0},
        {"w", 11, 0, 0, 2, 4, 0},
        {"1105", 11, 0, 0, 5, 0, 0},
    };
    for (const Case& c : cases) {
        LevelModel m = with_symbol(c.cell);
        // Row 2, column 2 is where with_symbol() puts the cell by default; the squares around it
        // are empty and cannot influence it.
        const BoardCell& s = *m.cells[2][2];
        EXPECT_EQ(s.kind, c.kind) << c.cell;
        EXPECT_EQ(s.sub_kind, c.sub_kind) << c.cell;
        EXPECT_EQ(s.hp, c.hp) << c.cell;
        EXPECT_EQ(s.stone_layers, c.stone_layers) << c.cell;
        EXPECT_EQ(s.stone_type, c.stone_type) << c.cell;
        EXPECT_EQ(s.chocolate_layers, c.chocolate_layers) << c.cell;
    }
}

TEST_F(LevelLoaderContentTest, UnknownCodesGiveRandomColors) {
    // 906 is one past the known 905, and 99999999999 does not fit a 32-bit integer. Such codes
    // must end as one of the five colours 0..4, not as a special kind or an empty square.
    for (const std::string cell :
         {"*", "906", "999", "1003", "1150", "150", "899", "1200", "99999999999", "g", "m"}) {
        // "g" and "m" at the top row have no room for their 2x2 stone.
        LevelModel m = with_symbol(cell, 4, 1);
        const BoardCell& s = *m.cells[4][1];
        EXPECT_GE(s.kind, 0) << cell;
        EXPECT_LT(s.kind, 5) << cell;
        EXPECT_EQ(s.sub_kind, 0) << cell;
    }
    // Here the row has space above it, but column 4 is the last, so the stone lacks its right
    // half.
    LevelModel last_column = with_symbol("g", 1, 4);
    EXPECT_GE(last_column.cells[1][4]->kind, 0);
    EXPECT_LT(last_column.cells[1][4]->kind, 5);
}

// An unknown code takes its random colour in the first pass, in row order, so it sees only
// the squares set before it: here the run of 1s on its left strikes 1, while the 2s on its
// right are not set yet and strike nothing.
TEST_F(LevelLoaderContentTest, UnknownCodesDrawWhileTheFirstPassReachesThem) {
    const std::string symbol =
        grid({"z,z,z,z,z", "z,z,z,z,z", "z,z,z,z,z", "z,z,z,z,z", "1,1,906,2,2"});
    RandomSource::script({0, 1}); // fallback, then the second of the candidates 0 and 2
    LevelModel m(level(5, 5, 3, kFullMap5 + rec("symbol", symbol)));
    // The script being used up shows that the square took both draws, the fallback and the choice
    // among the candidates.
    EXPECT_FALSE(RandomSource::is_scripted());
    // Colour 2 completes a run of three with the 2s in columns 3 and 4, which could not happen had
    // they been taken into account.
    EXPECT_EQ(m.cells[0][2]->kind, 2);
    EXPECT_EQ(m.cells[0][2]->sub_kind, 0);
}

TEST_F(LevelLoaderContentTest, TwoByTwoStonesAreAnchoredBottomLeft) {
    struct Case {
        std::string cell;
        int first, hp;
    };
    for (const Case& c : {Case{"g", 10, 3}, Case{"M", 20, 6}, Case{"931", 20, 6}}) {
        LevelModel m = with_symbol(c.cell, 0, 0);
        // The parts are numbered clockwise from the bottom left: up, right, then down. For g the
        // sub_kinds are 10 at (0,0), 11 at (1,0), 12 at (1,1) and 13 at (0,1). Each part carries
        // the full hp of the stone, not a quarter of it.
        const GridPos parts[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k) {
            const BoardCell& s = *m.cells[parts[k].row][parts[k].col];
            EXPECT_EQ(s.kind, 9) << c.cell << k;
            EXPECT_EQ(s.sub_kind, c.first + k) << c.cell << k;
            EXPECT_EQ(s.hp, c.hp) << c.cell << k;
        }
        // The square right of the stone stays empty, so the stone covers just two columns.
        EXPECT_EQ(m.cells[0][2]->kind, -1);
    }
}

TEST_F(LevelLoaderContentTest, TimerOverridesToolOnItsSquares) {
    // Two squares appear in both grids: (2,2) with tool 4 and timer 12, and (0,4) with tool 3 and
    // timer 50. On both the timer wins and the tool becomes 10. The other tools of row 0 have a
    // timer of 0 and keep their values.
    const std::string tool =
        grid({"0,0,0,0,0", "0,0,0,0,0", "0,0,4,0,0", "0,0,0,0,0", "1,2,4,6,3"});
    const std::string timer =
        grid({"0,0,0,0,0", "0,0,0,0,0", "0,0,12,0,0", "0,0,0,0,0", "0,0,0,0,50"});
    LevelModel m(level(5, 5, 5, kFullMap5 + rec("tool", tool) + rec("timer", timer)));
    const BoardCell& bomb = *m.cells[2][2];
    EXPECT_EQ(bomb.tool, 10);
    EXPECT_EQ(bomb.timer, 12);
    EXPECT_EQ(bomb.timer_skip, 0);
    EXPECT_EQ(m.cells[0][0]->tool, 1);
    EXPECT_EQ(m.cells[0][1]->tool, 2);
    EXPECT_EQ(m.cells[0][2]->tool, 4);
    EXPECT_EQ(m.cells[0][2]->bomb_state, 1);
    EXPECT_EQ(m.cells[0][3]->tool, 6);
    EXPECT_EQ(m.cells[0][4]->tool, 10);
    EXPECT_EQ(m.cells[0][4]->timer, 30); // clamped by the normalisation
    EXPECT_EQ(m.cells[1][1]->tool, 0);
    // A 0 in the timer grid still leaves its mark: the square gets timer_skip 1, while the bomb
    // above has 0.
    EXPECT_EQ(m.cells[1][1]->timer_skip, 1);
}

TEST_F(LevelLoaderContentTest, RandomSecondColorNeverEqualsTheSquaresOwn) {
    const std::string color2 = uniform(5, "*,*,*,*,*");
    // The own colours are random as well, so many seeds are needed to bring up cases where the two
    // draws would agree.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        RandomSource::seed(seed);
        LevelModel m(level(5, 5, 3, kFullMap5 + rec("color2", color2)));
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 5; ++col) {
                const BoardCell& s = *m.cells[row][col];
                EXPECT_GE(s.color2, 0);
                EXPECT_LT(s.color2, 3);
                EXPECT_NE(s.color2, s.kind) << seed << " " << row << "," << col;
            }
    }
    // Written second colours are not held to the three colours of the level: 7 is accepted and 9
    // is lowered to 7, while the random ones above stay below 3. The first column cannot expect a
    // fixed number, because its own colour is random.
    LevelModel fixed(level(5, 5, 3, kFullMap5 + rec("color2", uniform(5, "2,-1,7,9,x"))));
    EXPECT_EQ(fixed.cells[0][1]->color2, -1);
    EXPECT_EQ(fixed.cells[0][3]->color2, 7); // clamped
    const BoardCell& own = *fixed.cells[0][0];
    EXPECT_EQ(own.color2, own.kind == 2 ? 1 : 2); // equal to the own colour: one below it
}

// A random second colour equal to the square's own colour steps one down, and from colour 0
// to the last colour of the level.
TEST_F(LevelLoaderContentTest, RandomSecondColorEqualToTheOwnStepsDown) {
    // The empty squares between the three pieces keep them from forming runs, so each has all
    // three colours as candidates.
    const std::string symbol =
        grid({"z,z,z,z,z", "z,z,z,z,z", "z,z,z,z,z", "z,z,z,z,z", "0,z,2,z,1"});
    const std::string color2 = grid(
        {"-1,-1,-1,-1,-1", "-1,-1,-1,-1,-1", "-1,-1,-1,-1,-1", "-1,-1,-1,-1,-1", "*,-1,*,-1,*"});
    // Per square: the fallback draw, then the candidate; nothing around strikes a colour.
    RandomSource::script({0, 0, 0, 2, 0, 0});
    LevelModel m(level(5, 5, 3, kFullMap5 + rec("symbol", symbol) + rec("color2", color2)));
    EXPECT_FALSE(RandomSource::is_scripted());
    // The first piece draws 0, equal to its own 0, and wraps to 2. The second draws 2, equal to
    // its own, and steps to 1. The third draws 0, which differs from its own 1 and stays.
    EXPECT_EQ(m.cells[0][0]->color2, 2);
    EXPECT_EQ(m.cells[0][2]->color2, 1);
    EXPECT_EQ(m.cells[0][4]->color2, 0);
}

TEST_F(LevelLoaderContentTest, LayerGridsCopyEachCell) {
    // Each grid repeats one line on all five rows, so only the column matters for the expected
    // value. Columns 0 to 2 hold stones (a, b, c) and columns 3 and 4 hold the plain pieces 1 and
    // 2, which lets one board test the rules for both.
    const std::string sections =
        rec("oil", uniform(5, "12000")) + rec("coin", uniform(5, "00120")) +
        rec("moveoil", uniform(5, "20001")) + rec("collect_type", uniform(5, "90005")) +
        rec("symbol", uniform(5, "a,b,c,1,2")) + rec("havechocolate", uniform(5, "21000")) +
        rec("havetool", uniform(5, "39000")) + rec("haveobstacle", uniform(5, "BZ0A0"));
    LevelModel m(level(5, 5, 5, kFullMap5 + sections));
    const BoardCell& stone_a = *m.cells[3][0];
    EXPECT_EQ(stone_a.havechocolate, 2);
    EXPECT_EQ(stone_a.havetool, 0); // 3 becomes 0
    EXPECT_EQ(stone_a.haveobstacle, "B");
    const BoardCell& stone_b = *m.cells[3][1];
    // The written 9 is lowered to 7, the highest value kept here, unlike the 3 next to it, which
    // is removed.
    EXPECT_EQ(stone_b.havetool, 7);
    EXPECT_EQ(stone_b.haveobstacle, "0"); // "Z" is no obstacle code
    EXPECT_EQ(stone_b.moveoil, 0);
    EXPECT_EQ(m.cells[3][3]->oil, 0);
    EXPECT_EQ(m.cells[3][3]->coin, 2);
    const BoardCell& piece = *m.cells[3][3];
    // The text has obstacle A in this column, but the square holds a plain piece, so the code is
    // cleared to "0".
    EXPECT_EQ(piece.haveobstacle, "0"); // hidden content survives only under stones
    EXPECT_EQ(m.cells[3][2]->coin, 0);  // coins only on pieces
    EXPECT_EQ(m.cells[1][4]->moveoil, 1);
    EXPECT_EQ(m.cells[1][4]->collect_type, 5);
    EXPECT_EQ(m.cells[1][3]->coin, 2);
}

TEST_F(LevelLoaderContentTest, RandomColorsCompleteNoMatchWhileAColorRemains) {
    // Five colours: the eight rules strike at most four, so a colour always remains. Fixed
    // pieces in a pattern make the random squares work against their neighbours.
    std::vector<std::string> lines;
    // Squares where (r + c) is a multiple of 3 get a fixed colour, so no two fixed squares share a
    // side. For r = 1, c = 2 the colour is (7 + 2) % 5 = 4. Here r counts text lines from the top,
    // so line r is board row 8 - r.
    for (int r = 0; r < 9; ++r) {
        std::string line;
        for (int c = 0; c < 9; ++c)
            line += std::string(c ? "," : "") +
                    ((r + c) % 3 == 0 ? std::to_string((r * 7 + c) % 5) : "*");
        lines.push_back(line);
    }
    const std::string screen = rec("map", uniform(9, "111111111")) + rec("symbol", grid(lines));
    // One load could avoid matches by luck; sixty seeds give the rule many different
    // neighbourhoods.
    for (unsigned seed = 1; seed <= 60; ++seed) {
        RandomSource::seed(seed);
        LevelModel m(level(9, 9, 5, screen));
        auto kind = [&](int r, int c) {
            // Off the board the kind is -1. Since k is at least 0, a window that reaches over the
            // edge cannot count as a match.
            return r < 0 || r >= 9 || c < 0 || c >= 9 ? -1 : m.cells[r][c]->kind;
        };
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                // Fixed squares are skipped, because the loader does not choose their colours.
                // Each cell is one character plus a comma, so cell c starts at position 2 * c, and
                // 8 - r turns the board row back into its text line.
                if (lines[8 - r].substr(2 * c, 1) != "*") continue;
                const int k = kind(r, c);
                ASSERT_GE(k, 0);
                // Slides a window of three over the square so that it is the last, the middle and
                // the first member in turn. For c = 4 the windows are columns 2..4, 3..5 and 4..6;
                // the same offsets serve for the rows.
                for (int d = -2; d <= 0; ++d) {
                    EXPECT_FALSE(kind(r, c + d) == k && kind(r, c + d + 1) == k &&
                                 kind(r, c + d + 2) == k)
                        << "row run at " << r << "," << c << " seed " << seed;
                    EXPECT_FALSE(kind(r + d, c) == k && kind(r + d + 1, c) == k &&
                                 kind(r + d + 2, c) == k)
                        << "column run at " << r << "," << c << " seed " << seed;
                }
                // The four 2x2 blocks that contain the square, given by their bottom-left corner.
                // Four equal colours in a block count as a match too, even without a run of three.
                for (int dr = -1; dr <= 0; ++dr)
                    for (int dc = -1; dc <= 0; ++dc)
                        EXPECT_FALSE(kind(r + dr, c + dc) == k && kind(r + dr + 1, c + dc) == k &&
                                     kind(r + dr, c + dc + 1) == k &&
                                     kind(r + dr + 1, c + dc + 1) == k)
                            << "2x2 at " << r << "," << c << " seed " << seed;
            }
        }
    }
}

} // namespace
