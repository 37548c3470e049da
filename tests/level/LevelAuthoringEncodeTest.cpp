/*
 * Exercises the encoder that shortens a level text and scatters random filler lines in it. Default
 * 9 x 9 grids and listed zero records are removed first, then line ends are normalised and empty
 * line sections go; filler is placed before known tags. The small tests script the random draws,
 * mostly with odd values that suppress filler, so exact output can be compared. The pack tests use
 * seeds instead and check that each level text still loads into an equal model.
 */
#include "level/LevelAuthoring.h"

#include "core/RandomSource.h"
#include "level/LevelModel.h"
#include "level/LevelModelDump.h"
#include "level/LevelTestText.h"
#include "support/GameTest.h"
#include "support/ScriptedRandomTest.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Tags that may get filler, so the draws that give none are one odd value each.
constexpr int kFillerTags = 62;

// The leading line feed puts the first row on the line after the opening tag, the layout in which
// the default grids are matched.
std::string lines(int rows, const std::string& line) {
    std::string grid = "\n";
    for (int row = 0; row < rows; ++row)
        grid += line + "\n";
    return grid;
}

std::string rec(const std::string& name, const std::string& value) {
    return "[" + name + "]" + value + "[" + name + "]\n";
}

class LevelAuthoringEncodeTest : public testsupport::ScriptedRandomTest {
protected:
    // The encoding with no filler at all (every filler draw odd).
    static std::string encoded(std::string text) {
        // A tag draws once even when the text lacks it, so there is one odd value per tag, and no
        // draw for a number follows.
        RandomSource::script(std::vector<int>(kFillerTags, 1));
        LevelAuthoring::of_create_new_screen_data_encode_level(text);
        return text;
    }
    static bool keeps(const std::string& text, const std::string& part) {
        return encoded(text).find(part) != std::string::npos;
    }
};

TEST_F(LevelAuthoringEncodeTest, DefaultNineByNineGridsGoOthersStay) {
    const std::string zeros = rec("jelly", lines(9, "000000000"));
    EXPECT_EQ(encoded("[screen]\n" + zeros + "[screen]"), "[screen]\n[screen]");
    // The default grids are 9 x 9: an 8 x 8 board keeps its all-zero grid.
    const std::string small = rec("jelly", lines(8, "00000000"));
    // The encoded text loses its final line feed, so the part looked for is cut by one character.
    EXPECT_TRUE(keeps(small, small.substr(0, small.size() - 1)));
    std::string one_square = zeros;
    one_square[one_square.find('0') + 4] = '1';
    EXPECT_TRUE(keeps(one_square, "[jelly]\n0000100"));

    struct Case {
        const char* name;
        std::string grid;
    };
    const Case defaults[] = {
        {"factory_symbol", lines(9, "zzzzzzzzz")},
        {"stone_0_color", lines(9, "zzzzzzzzz")},
        {"color2", lines(9, "-1,-1,-1,-1,-1,-1,-1,-1,-1")},
        {"timer", lines(9, "0,0,0,0,0,0,0,0,0")},
        {"tool", lines(9, "0,0,0,0,0,0,0,0,0")},
        {"jelly_bear", lines(9, "000000000")},
        {"firefly", lines(9, "000000000")},
    };
    for (const Case& c : defaults)
        EXPECT_EQ(encoded("a\n" + rec(c.name, c.grid) + "b"), "a\nb") << c.name;
    // A grid is only the default of its own section.
    EXPECT_TRUE(keeps(rec("color2", lines(9, "000000000")), "[color2]\n000000000"));
    EXPECT_TRUE(keeps(rec("map", lines(9, "000000000")), "[map]"));
}

TEST_F(LevelAuthoringEncodeTest, ListedZeroRecordsGoOthersStay) {
    // target_s6 and target_s7 are not among the listed records, and target_lock goes for exactly 0
    // but stays for 00.
    const std::string text = rec("target_lock", "0") + rec("radio_tool_12", "0") +
                             rec("target_bigstone_type8", "0") + rec("target_s6", "0") +
                             rec("target_s7", "0") + rec("target_lock", "00") +
                             rec("unlisted", "0") + rec("target_s0", "1");
    EXPECT_EQ(encoded(text), "[target_s6]0[target_s6]\n[target_s7]0[target_s7]\n"
                             "[target_lock]00[target_lock]\n[unlisted]0[unlisted]\n"
                             "[target_s0]1[target_s0]");
}

TEST_F(LevelAuthoringEncodeTest, EmptyLineSectionsGoOnlyWhenTheyHoldOneLineFeed) {
    // The lines that the removals leave are joined before the empty sections are matched.
    EXPECT_EQ(encoded("[radio]\n\n\n[radio]\n[new]\n[new]\nx"), "\n\nx");
    // With no line feed between the tags, or with content there, a section stays.
    EXPECT_EQ(encoded("[radio][radio]\n[exit]\n1,1\n[exit]"),
              "[radio][radio]\n[exit]\n1,1\n[exit]");
    EXPECT_EQ(encoded("[target_oil]0[target_oil]\n\n[bar]\n[bar]"), "");
}

TEST_F(LevelAuthoringEncodeTest, NormalisesOnlyBetweenTheRemovals) {
    // Carriage returns hide a default grid from the first step; the caller normalises first.
    std::string windows = "[oil]\r\n";
    for (int row = 0; row < 9; ++row)
        windows += "000000000\r\n";
    windows += "[oil]";
    EXPECT_EQ(encoded(windows), "[oil]\n000000000\n000000000\n000000000\n000000000\n000000000\n"
                                "000000000\n000000000\n000000000\n000000000\n[oil]");
}

TEST_F(LevelAuthoringEncodeTest, FillerGoesOnlyBeforeTheFirstOccurrenceOfATag) {
    // "config": filler (even draw), number 42, no second line (draw 1); "column_count": filler,
    // number 100042 (written mod 100000), a second line (draw 3) with number 7.
    std::vector<int> draws = {0, 42, 1, 2, 100042, 3, 7};
    // The seven draws above serve the first two tags; each of the other 60 gets one odd value and
    // so no filler.
    draws.resize(draws.size() + kFillerTags - 2, 1);
    RandomSource::script(draws);
    std::string text = "x\n[config]1[config]\n[column_count]9[column_count]\n[config]2[config]";
    LevelAuthoring::of_create_new_screen_data_encode_level(text);
    // The number is padded to six digits, so 42 is written 000042. The second config record gets
    // nothing before it.
    EXPECT_EQ(text, "x\n\nTINSERT_000042\n[config]1[config]\n\nTINSERT_000042\nTINSERT_000007\n"
                    "[column_count]9[column_count]\n[config]2[config]");
}

TEST_F(LevelAuthoringEncodeTest, AddlineDrawsOnceAndAddsNothingForAMissingTag) {
    // The missing symbol takes the even draw 0 and adds nothing; had it gone on to draw a number,
    // the 1 meant for map would be gone.
    RandomSource::script({0, 1});
    std::string text = "[map]1[map]";
    LevelAuthoring::of_create_new_screen_data_encode_level_addline(text, "symbol");
    LevelAuthoring::of_create_new_screen_data_encode_level_addline(text, "map");
    EXPECT_EQ(text, "[map]1[map]");
}

// Lines of a text without its filler lines and empty lines.
std::string without_filler(const std::string& text) {
    std::string out;
    // Empty lines are skipped too, because each insertion starts with a line feed that leaves one
    // behind.
    for (const std::string& line : PF::spilt(text, "\n"))
        if (!line.empty() && line.rfind("TINSERT_", 0) != 0) out += line + "\n";
    return out;
}

class LevelAuthoringPackTest : public testsupport::GameTest {
protected:
    void SetUp() override { leveltext::use_package_assets(); }

    static std::string dump(const std::string& text, unsigned seed) {
        RandomSource::seed(seed);
        std::ostringstream out;
        LevelModelDump::of_write(out, "level", LevelModel(text));
        return out.str();
    }
    static std::string stored(std::string text, unsigned seed) {
        RandomSource::seed(seed);
        // Line ends are normalised first, since a carriage return would keep a default grid from
        // being matched and removed.
        PF::format_string(text);
        LevelAuthoring::of_create_new_screen_data_encode_level(text);
        PF::format_string(text);
        return text;
    }
};

TEST_F(LevelAuthoringPackTest, EveryPackLevelEncodedLoadsIntoTheSameModel) {
    const auto texts = leveltext::pack_texts();
    ASSERT_FALSE(texts.empty());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Seed 11 chooses the filler and seed 3 the draws made while loading; the same 3 on both
        // sides leaves the text as the only difference.
        const std::string encoded = stored(texts[i], 11);
        EXPECT_EQ(dump(encoded, 3), dump(texts[i], 3)) << "level " << i + 1;
    }
}

TEST_F(LevelAuthoringPackTest, TwoEncodingsDifferOnlyInTheirFiller) {
    for (const std::string& text : leveltext::pack_texts()) {
        const std::string first = stored(text, 1);
        const std::string second = stored(text, 2);
        EXPECT_NE(first, second);
        // Filler numbers stay below 100000 and fill six digits, so the first digit is a 0.
        EXPECT_NE(first.find("TINSERT_0"), std::string::npos);
        EXPECT_EQ(without_filler(first), without_filler(second));
    }
}

} // namespace
