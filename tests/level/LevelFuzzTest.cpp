/*
 * Feeds broken level texts to the LevelModel constructor and checks each resulting model with
 * expect_consistent(). The texts are mutated pack levels, cut-off pack levels, random bytes, and
 * one text written to exceed the loader's limits. Both the text generators and RandomSource start
 * from fixed seeds, so a failing run can be repeated with the same build. The loops stop at the
 * first model whose dimensions are wrong.
 */
#include "level/LevelLoader.h"
#include "level/LevelModel.h"

#include "core/RandomSource.h"
#include "level/LevelTestText.h"
#include "support/SaveDirTest.h"

#include <gtest/gtest.h>

#include <random>

using namespace leveltext;

namespace {

// Damaged copies of the level pack go through the whole loader; none may crash, hang or leave
// a model whose containers disagree with its size (the sanitizer build checks every access).
class LevelFuzzTest : public testsupport::SaveDirTest {
protected:
    void SetUp() override {
        SaveDirTest::SetUp();
        use_package_assets();
        RandomSource::seed(99);
    }

    static bool inside(const LevelModel& m, const GridPos& p) { return m.is_inside(p.row, p.col); }

    // The limits and container sizes use ASSERT because the loops below index by row_count; going
    // on with a wrong size would read past the end. Positions and list lengths use EXPECT, so one
    // run reports each bad entry.
    static void expect_consistent(const LevelModel& m) {
        ASSERT_GE(m.row_count, LevelModel::kMinRows);
        ASSERT_LE(m.row_count, LevelModel::kMaxRows);
        ASSERT_GE(m.column_count, LevelModel::kMinColumns);
        ASSERT_LE(m.column_count, LevelModel::kMaxColumns);
        ASSERT_GE(m.color_count, LevelModel::kMinColors);
        ASSERT_LE(m.color_count, LevelModel::kMaxColors);
        const std::size_t rows = m.row_count, cols = m.column_count;
        ASSERT_EQ(m.cells.size(), rows);
        ASSERT_EQ(m.shadow_cells.size(), rows);
        ASSERT_EQ(m.help_screen.size(), rows);
        ASSERT_EQ(m.top_half.size(), cols);
        for (std::size_t r = 0; r < rows; ++r) {
            ASSERT_EQ(m.cells[r].size(), cols);
            ASSERT_EQ(m.help_screen[r].size(), cols);
            for (const auto& square : m.cells[r]) {
                for (const GridPos& p : square->from)
                    EXPECT_TRUE(inside(m, p));
                for (const GridPos& p : square->to)
                    EXPECT_TRUE(inside(m, p));
                // A covering may be no larger than the board, whatever size the text asks for.
                EXPECT_LE(square->covering_height, m.row_count);
                EXPECT_LE(square->covering_width, m.column_count);
            }
        }
        for (const auto& script : m.new_cell_data) {
            ASSERT_EQ(script.size(), rows);
            for (const auto& line : script)
                for (const auto& values : line)
                    EXPECT_LE(values.size(), LevelLoader::kMaxDropValues);
        }
        for (const auto& road : m.roads)
            for (const GridPos& p : road)
                EXPECT_TRUE(inside(m, p));
        for (const GridPos& p : m.help_points)
            EXPECT_TRUE(inside(m, p));
        for (const GridPos& p : m.helping_magic_gaming_points)
            EXPECT_TRUE(inside(m, p));
    }
};

// Pieces that make mutations reach the parser's corners.
const char* const kInserts[] = {
    "[",
    "]",
    ",",
    ":",
    "\n",
    "*",
    "REPEAT(",
    ")",
    "REPEAT(999999:REPEAT(9:X))",
    "99999999999",
    "-2147483648",
    "[screen]",
    "[symbol]",
    "[new_cell_data]",
    "[covering]",
    "[row_count]40[row_count]",
    "[help]",
    "9,9,9,9,9,9",
    "0,0,-5,99999,7,300",
    "gggg",
    "MMMM",
    "dkbc",
    "REPEAT(1000:T1)REPEAT(1000:TA)",
};

// Returns a copy of text with one to eight random edits. All choices come from gen, so the result
// depends on how often the caller has used it before.
std::string mutate(const std::string& text, std::mt19937& gen) {
    std::string out = text;
    auto pick = [&](std::size_t n) {
        // Gives an index in 0..n-1. For n = 0 the upper bound n - 1 would wrap round to the
        // largest size_t, so 0 is returned without a draw.
        return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(gen) : 0;
    };
    const int edits = 1 + static_cast<int>(pick(8));
    // An edit can leave the string empty, and then there is no character left to index, so the
    // loop ends early.
    for (int e = 0; e < edits && !out.empty(); ++e) {
        switch (pick(5)) {
        case 0:
            out[pick(out.size())] = static_cast<char>(pick(256));
            break;
        case 1:
            out.insert(pick(out.size()), kInserts[pick(std::size(kInserts))]);
            break;
        case 2:
            // The start lies inside the string, as erase requires; a count that runs past the end
            // is cut off there.
            out.erase(pick(out.size()), pick(40));
            break;
        case 3: {
            std::size_t at = pick(out.size());
            // substr makes its own copy before the insert, so moving the characters of out does
            // not disturb it. Up to 199 characters are doubled, which can repeat section markers.
            out.insert(pick(out.size()), out.substr(at, pick(200)));
            break;
        }
        default:
            // The new length is below the old one, so this cuts off at least one character and
            // possibly the whole text.
            out.resize(pick(out.size()));
            break;
        }
    }
    return out;
}

TEST_F(LevelFuzzTest, MutatedPackLevelsLoadSafely) {
    const std::vector<std::string> texts = pack_texts();
    // Guards against a pack that is missing or too small, with which the loops would pass while
    // testing little.
    ASSERT_GE(texts.size(), 12u);
    // One generator serves all levels and rounds, so a given mutation can be reproduced only by
    // running the rounds before it.
    std::mt19937 gen(20240601);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (int round = 0; round < 150; ++round) {
            LevelModel model(mutate(texts[i], gen));
            expect_consistent(model);
            // A failed ASSERT in expect_consistent() leaves only that function, so the test has to
            // ask for it and stop by itself.
            if (HasFatalFailure()) return;
        }
    }
}

TEST_F(LevelFuzzTest, TruncatedLevelsLoadSafely) {
    const std::vector<std::string> texts = pack_texts();
    for (const std::string& text : texts) {
        // Starts with the empty text. The step of 13 puts the cuts at varying places, in the
        // middle of markers as well as of data.
        for (std::size_t length = 0; length < text.size(); length += 13) {
            LevelModel model(text.substr(0, length));
            expect_consistent(model);
            if (HasFatalFailure()) return;
        }
    }
}

TEST_F(LevelFuzzTest, RandomBytesLoadSafely) {
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        // Lengths run from 0 to 255 * 16 = 4080 bytes, in steps of 16.
        std::string text(static_cast<std::size_t>(byte(gen) * 16), '\0');
        for (char& c : text)
            c = static_cast<char>(byte(gen));
        // Give some of them the frame of a level so the sections are reached.
        if (round % 2)
            text = "[row_count]9[row_count][column_count]9[column_count][screen][map]" + text +
                   "[map][symbol]" + text + "[symbol][screen]";
        LevelModel model(text);
        expect_consistent(model);
        if (HasFatalFailure()) return;
    }
}

TEST_F(LevelFuzzTest, HostileSectionsStayWithinTheirCaps) {
    std::string drops = "\r\n";
    // All 50 lines aim at square 0,0. The nested REPEAT is a form the loader drops, while the last
    // one asks for a thousand values and has to be cut to the cap.
    for (int i = 0; i < 50; ++i)
        drops += "0,0," + std::string(200, 'R') + "REPEAT(1000:REPEAT(1000:X)),REPEAT(1000:TC)\r\n";
    // The map is one line of 30 characters, and the covering and bar use the largest and smallest
    // 32-bit integers, where adding to a position before limiting the size would overflow.
    std::string screen = "[map]\r\n" + std::string(30, '1') + "\r\n[map]" +
                         "[covering]\r\n0,0,2147483647,2147483647,1,1\r\n[covering]" +
                         "[bar]\r\n0,0,-2147483648,2147483647\r\n[bar]" + "[new_cell_data]" +
                         drops + "[new_cell_data]";
    LevelModel model("[row_count]2147483647[row_count][column_count]-9[column_count]"
                     "[charge_screen_tool_need]2147483647[charge_screen_tool_need]"
                     "[screen]" +
                     screen + "[screen]");
    expect_consistent(model);
    // Sizes out of range are moved to the nearest limit: the huge row count to the maximum, and -9
    // columns to the minimum. The covering at 0,0 is then cut to the full height of that board.
    EXPECT_EQ(model.row_count, LevelModel::kMaxRows);
    EXPECT_EQ(model.column_count, LevelModel::kMinColumns);
    EXPECT_EQ(model.new_cell_data[0][0][0].size(), LevelLoader::kMaxDropValues);
    EXPECT_EQ(model.cells[0][0]->covering_height, LevelModel::kMaxRows);
}

} // namespace
