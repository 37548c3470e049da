/*
 * Tests how of_get_rand_symbol picks a colour for square (2, 2) without completing a match. Boards
 * are written as level text from a map of pieces, loaded, and asked for a colour while
 * RandomSource replays scripted draws. The expected colour then follows from which candidates the
 * neighbours strike out.
 */
#include "level/LevelModel.h"

#include "core/RandomSource.h"
#include "level/LevelTestText.h"
#include "support/SaveDirTest.h"

#include <gtest/gtest.h>

#include <map>

using namespace leveltext;

namespace {

// Two positions are the same key exactly when row and column both agree, which is what find and
// the overwriting of pieces rely on.
struct RowMajor {
    bool operator()(const GridPos& a, const GridPos& b) const {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    }
};
using Pieces = std::map<GridPos, std::string, RowMajor>;

class LevelModelPlacementsTest : public testsupport::SaveDirTest {
protected:
    // A 5x5 board of three colours, empty but for the given pieces; it loads without draws.
    static LevelModel board(const Pieces& pieces) {
        std::vector<std::string> lines;
        // Level text lists the top row first, so the rows run from 4 down to 0. Offsets (0, -1)
        // and (0, 1) with code "0" give "z,0,z,0,z" for row 2.
        for (int r = 4; r >= 0; --r) {
            std::string line;
            for (int c = 0; c < 5; ++c) {
                auto it = pieces.find(GridPos(r, c));
                line += (c ? "," : "") + (it == pieces.end() ? std::string("z") : it->second);
            }
            lines.push_back(line);
        }
        return LevelModel(
            level(5, 5, 3, rec("map", uniform(5, "11111")) + rec("symbol", grid(lines))));
    }

    // Pieces of one code at the given offsets from (2,2).
    static Pieces around(const std::vector<GridPos>& offsets, const std::string& code) {
        Pieces pieces;
        for (const GridPos& d : offsets)
            pieces[GridPos(2 + d.row, 2 + d.col)] = code;
        return pieces;
    }

    // The colour drawn at (2,2) with the given scripted draws; checks that all were used.
    static int draw(const LevelModel& m, const std::vector<int>& draws) {
        RandomSource::script(draws);
        int color = m.of_get_rand_symbol(2, 2);
        // A script ends with its last value, so still being scripted means a draw was left over.
        // EXPECT is used since ASSERT cannot return from a function with a result.
        EXPECT_FALSE(RandomSource::is_scripted());
        RandomSource::clear_script();
        return color;
    }
};

TEST_F(LevelModelPlacementsTest, EachRuleStrikesTheColorThatWouldMatch) {
    // Offsets from the drawn square: runs of three with it in the middle or at an end, then the
    // four 2x2 squares it can close.
    const std::vector<std::vector<GridPos>> patterns = {
        {{0, -1}, {0, 1}},
        {{0, -1}, {0, -2}},
        {{1, 0}, {-1, 0}},
        {{1, 0}, {2, 0}},
        {{0, 1}, {0, 2}},
        {{-1, 0}, {-2, 0}},
        {{0, -1}, {-1, -1}, {-1, 0}},
        {{0, 1}, {-1, 1}, {-1, 0}},
        {{0, -1}, {1, -1}, {1, 0}},
        {{0, 1}, {1, 1}, {1, 0}},
    };
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        LevelModel m = board(around(patterns[i], "0"));
        // Candidates 1 and 2 are left; the second draw picks among them.
        EXPECT_EQ(draw(m, {0, 0}), 1) << i;
        EXPECT_EQ(draw(m, {0, 1}), 2) << i;
    }
}

TEST_F(LevelModelPlacementsTest, NeighboursThatMakeNoMatchStrikeNothing) {
    const std::vector<std::vector<GridPos>> patterns = {
        {{0, -1}, {1, 1}}, {{0, -1}, {-1, -1}}, {{1, 1}, {-1, -1}}, {{0, -2}, {0, 2}}, {}};
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        LevelModel m = board(around(patterns[i], "0"));
        // The first draw would give colour 1 if it were used; the second, 0, picks the first of
        // three candidates. Had colour 0 been struck, the answer would be 1.
        EXPECT_EQ(draw(m, {1, 0}), 0) << i;
    }
    // Kinds beyond the colour count (stones, goods) strike nothing either.
    LevelModel stones = board(around({{0, -1}, {0, -2}, {-1, 0}, {-2, 0}}, "a"));
    EXPECT_EQ(draw(stones, {1, 0}), 0);
}

TEST_F(LevelModelPlacementsTest, TwoColorsStruckLeaveTheThirdAfterTwoDraws) {
    Pieces pieces = around({{0, -1}, {0, -2}}, "0");
    pieces[GridPos(1, 2)] = pieces[GridPos(0, 2)] = "1";
    LevelModel m = board(pieces);
    // One candidate is left, so each second draw is reduced to index 0, however large.
    for (int second : {0, 5, 12345})
        EXPECT_EQ(draw(m, {0, second}), 2);
}

TEST_F(LevelModelPlacementsTest, EveryColorStruckFallsBackToTheFirstDraw) {
    Pieces pieces = around({{0, -1}, {0, -2}}, "0");
    pieces[GridPos(1, 2)] = pieces[GridPos(0, 2)] = "1";
    pieces[GridPos(2, 3)] = pieces[GridPos(2, 4)] = "2";
    LevelModel m = board(pieces);
    // With no candidate left, the first draw modulo the three colours is the answer: 4 gives 1,
    // and 8 gives 2.
    EXPECT_EQ(draw(m, {4}), 1); // completes the run 1,1,1 below
    EXPECT_EQ(draw(m, {8}), 2);
}

TEST_F(LevelModelPlacementsTest, SquaresAtTheEdgesSeeNothingBeyondTheBoard) {
    LevelModel m = board(Pieces{});
    // The last position is off the board both ways and must behave like an empty corner: three
    // candidates, of which index 1 is taken.
    for (const GridPos p : {GridPos(0, 0), GridPos(4, 4), GridPos(0, 4), GridPos(-3, 9)}) {
        RandomSource::script({2, 1});
        EXPECT_EQ(m.of_get_rand_symbol(p.row, p.col), 1);
        RandomSource::clear_script();
    }
}

} // namespace
