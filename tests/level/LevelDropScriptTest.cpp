/*
 * Checks how drop scripts turn into lists of piece values. LevelLoader first expands REPEAT in the
 * text of a line, then turns each item into a number, and LevelModel stores the list under
 * new_cell_data[step][row][column]. The tests follow these stages: the text alone through
 * expanded(), single items through of_drop_item_value, and whole sections through board(). Where a
 * value depends on chance, RandomSource is given the draws in advance.
 */
#include "level/LevelLoader.h"

#include "core/RandomSource.h"
#include "level/LevelModel.h"
#include "level/LevelTestText.h"
#include "support/SaveDirTest.h"

#include <gtest/gtest.h>

using namespace leveltext;

namespace {

class LevelDropScriptTest : public testsupport::SaveDirTest {
protected:
    // A 5x5 board of empty squares (no random draws while it loads) with drop scripts.
    static LevelModel board(const std::string& sections, int colors = 5) {
        return LevelModel(level(5, 5, colors,
                                rec("map", uniform(5, "11111")) +
                                    rec("symbol", uniform(5, "z,z,z,z,z")) + sections));
    }

    static std::string expanded(std::string line) {
        // The loader rewrites the string in place, so the parameter is taken by value and the
        // changed copy is returned.
        LevelLoader::of_load_data_new_replace_repeat(line);
        return line;
    }
};

TEST_F(LevelDropScriptTest, RepeatExpandsIntoCopiesEachFollowedByAComma) {
    // The first two numbers of a line are the row and column. REPEAT(n:text) becomes n copies of
    // text, each with a comma after it, so REPEAT(2:1,2) gives "1,2,1,2,". A count of zero or
    // less, a missing colon or a second colon gives no copies, and the text behind the REPEAT is
    // kept.
    const std::pair<std::string, std::string> cases[] = {
        {"0,3,REPEAT(3:X)", "0,3,X,X,X,"},
        {"0,3,REPEAT(3:X)5", "0,3,X,X,X,5"},
        {"0,0,REPEAT(2:1,2)REPEAT(1:*)", "0,0,1,2,1,2,*,"},
        {"0,0,REPEAT(0:X)7", "0,0,7"},
        {"0,0,REPEAT(-2:X)7", "0,0,7"},
        {"0,0,REPEAT(2:X:Y)7", "0,0,7"},
        {"0,0,REPEAT(2)7", "0,0,7"},
        {"0,0,1,2", "0,0,1,2"},
        // Malformed: without "(" or ")", or repeating another REPEAT (through the ")" of its
        // own "("), the REPEAT is dropped; standing alone as an item it takes a comma along.
        {"0,0,REPEAT3:X),5", "0,0,5"},
        {"0,0,REPEAT(3:X,5,6", "0,0,5,6"},
        {"0,0,REPEAT(3:X", "0,0"},
        {"0,0,4,REPEAT", "0,0,4"},
        {"0,0,REPEAT3:X)REPEAT3:Y),5", "0,0,5"},
        {"0,0,REPEAT3:X),REPEAT3:Y)", "0,0"},
        {"0,0,REPEAT(2:X),REPEAT3:Y)", "0,0,X,X,"},
        {"0,0,7REPEAT3:X)", "0,0,7"},
        {"0,0,REPEAT3:X)8", "0,0,8"},
        {"0,0,REPEAT(2:REPEATX)9", "0,0,9"},
        {"0,0,REPEAT(2:REPEAT(3:X))9", "0,0,9"},
        {"0,0,REPEAT(2:REPEAT(3:X)),9", "0,0,9"},
        {"0,0,REPEAT(2:REPEAT(3:X)9", "0,0,9"},
        {"0,0,)REPEAT(2:Y)", "0,0,)Y,Y,"},
        {"REPEAT", ""},
        {"REPEAT3:X),0,0,5", "0,0,5"},
    };
    for (const auto& [line, want] : cases)
        EXPECT_EQ(expanded(line), want) << line;
}

// What a square's list holds after its line, item for item: a well-formed REPEAT leaves the
// empty item of its last comma (a colour-0 piece), a dropped one leaves nothing.
TEST_F(LevelDropScriptTest, RepeatLinesGiveTheirExactValues) {
    // In the third case the text becomes "0,3,Y,Y,J,,W": the comma of the last copy meets the
    // written one, and the empty item between them is the 0 before 1140. REPEAT(0:X) makes no
    // copy, but its place before the comma still counts as an empty item, hence {0, 7}.
    const std::pair<std::string, std::vector<std::int32_t>> cases[] = {
        {"0,3,REPEAT(3:X)", {12, 12, 12, 0}},
        {"0,3,REPEAT(3:X)5", {12, 12, 12, 5}},
        {"0,3,REPEAT(2:Y)REPEAT(1:J),W", {13, 13, 11, 0, 1140}},
        {"0,3,REPEAT(0:X),7", {0, 7}},
        {"0,3,REPEAT(2:REPEAT(3:X)),7", {7}},
        {"0,3,REPEAT(2:REPEAT(3:X))7", {7}},
        {"0,3,REPEAT3:X),7", {7}},
        {"0,3,7,REPEAT(3:X", {7}},
        {"0,3,REPEAT(3:X,7,K", {7, 1102}},
    };
    for (const auto& [line, values] : cases) {
        LevelModel m = board(rec("new_cell_data", "\r\n" + line + "\r\n"));
        EXPECT_EQ(m.new_cell_data[0][0][3], values) << line;
    }
    // A line left with no item at all is skipped: the square keeps what an earlier line gave.
    LevelModel m = board(rec("new_cell_data", "\r\n0,3,5\r\n0,3,REPEAT(2:REPEAT(1:X))\r\n"));
    EXPECT_EQ(m.new_cell_data[0][0][3], (std::vector<std::int32_t>{5}));
}

TEST_F(LevelDropScriptTest, RepeatCountsAndGrowthAreCapped) {
    const std::size_t copies = LevelLoader::kMaxRepeatCount;
    // "0,0," takes 4 characters and each copy "7," takes 2, so the length shows how many copies
    // were made.
    EXPECT_EQ(expanded("0,0,REPEAT(999999999:7)").size(), 4 + 2 * copies);
    // Each REPEAT asks for 1000 copies of 6 characters, so 200 of them would come to 1,200,000
    // characters. The count cap works on one REPEAT; the growth cap has to hold for the whole
    // line.
    std::string many = "0,0";
    for (int i = 0; i < 200; ++i)
        many += ",REPEAT(1000:12345)";
    EXPECT_LE(expanded(many).size(), many.size() + LevelLoader::kMaxRepeatGrowth);

    LevelModel m = board(rec("new_cell_data", "\r\n" + many + "\r\n"));
    // The same line goes through the full loader, where the list for one square ends at its own
    // cap.
    EXPECT_EQ(m.new_cell_data[0][0][0].size(), LevelLoader::kMaxDropValues);
}

TEST_F(LevelDropScriptTest, ItemsGiveTheirValues) {
    // With colour 3, T items give 9000 + 10 * number + colour, so T11 is 9000 + 110 + 3 = 9113. B
    // items give 8000 + 100 * colour + number, with the number held to 5..30: B3 becomes 8305 and
    // B50 becomes 8330. TA, TB and TC pick their number by a further draw. A written T5 gives 0,
    // although TC can produce 9053.
    struct Case {
        std::string item;
        std::vector<int> draws; // scripted random values after the item's colour draw
        int value;
    };
    // Every item draws its colour first; the scripted colour draw is 13, colour 13 % 5 = 3.
    const Case cases[] = {
        {"*", {}, 3},      {"J", {}, 11},     {"K", {}, 1102},   {"O", {}, 1103},
        {"P", {}, 1104},   {"Q", {}, 1105},   {"R", {}, 1131},   {"S", {}, 1132},
        {"T", {}, 1133},   {"U", {}, 1134},   {"V", {}, 1135},   {"W", {}, 1140},
        {"X", {}, 12},     {"Y", {}, 13},     {"T1", {}, 9013},  {"T2", {}, 9023},
        {"T4", {}, 9043},  {"T6", {}, 9063},  {"T11", {}, 9113}, {"T12", {}, 9123},
        {"TA", {4}, 9013}, {"TA", {5}, 9023}, {"TB", {2}, 9063}, {"TB", {7}, 9043},
        {"TC", {8}, 9043}, {"TC", {4}, 9053}, {"B3", {}, 8305},  {"B50", {}, 8330},
        {"B", {}, 8305},   {"B12", {}, 8312}, {"x", {}, 0},      {"T5", {}, 0},
        {"", {}, 0},       {"17", {}, 17},    {"-4", {}, -4},    {"9025", {}, 9025},
    };
    for (const Case& c : cases) {
        std::vector<int> script = {13};
        script.insert(script.end(), c.draws.begin(), c.draws.end());
        RandomSource::script(script);
        EXPECT_EQ(LevelLoader::of_drop_item_value(c.item, 5), c.value) << c.item;
        // A script that is still active would mean the item took fewer draws than listed. Clearing
        // it afterwards keeps a failed case from feeding its leftovers to the next one.
        EXPECT_FALSE(RandomSource::is_scripted()) << c.item;
        RandomSource::clear_script();
    }
}

TEST_F(LevelDropScriptTest, LinesFillTheSquaresOfTheirStep) {
    // Besides good lines this holds a square outside the 5x5 board (9,9), a line without items
    // (2,2) and a negative row. They must be passed over without stopping the lines after them.
    const std::string first = "\r\n0,3,REPEAT(3:X)\r\n1,1,B3,B50,4\r\n9,9,1,2\r\n2,2\r\n"
                              "4,4,1\r\n4,4,2,3\r\n-1,0,5\r\n";
    const std::string later = "\r\n3,0,REPEAT(3:X)5\r\n";
    // The number in a section name is divided by 5 to get the index: step_15 is read back at 3,
    // step_30 at 6 and step_5 at 1. The section without a number is index 0.
    LevelModel m =
        board(rec("new_cell_data", first) + rec("new_cell_data_step_15", later) +
              rec("new_cell_data_step_30", "\r\n0,0,1\r\n") + rec("new_cell_data_step_5", "0,0,"));
    EXPECT_EQ(m.new_cell_data[0][0][3], (std::vector<std::int32_t>{12, 12, 12, 0}));
    ASSERT_EQ(m.new_cell_data[0][1][1].size(), 3u);
    // The colour is random here, so only the last two digits and the thousands are compared: 3 was
    // raised to 5 and 50 lowered to 30.
    EXPECT_EQ(m.new_cell_data[0][1][1][0] % 100, 5);
    EXPECT_EQ(m.new_cell_data[0][1][1][1] % 100, 30);
    EXPECT_EQ(m.new_cell_data[0][1][1][0] / 1000, 8);
    EXPECT_EQ(m.new_cell_data[0][1][1][2], 4);
    EXPECT_TRUE(m.new_cell_data[0][2][2].empty());
    EXPECT_EQ(m.new_cell_data[0][4][4], (std::vector<std::int32_t>{2, 3})); // the later line
    EXPECT_EQ(m.new_cell_data[3][3][0], (std::vector<std::int32_t>{12, 12, 12, 5}));
    EXPECT_TRUE(m.new_cell_data[3][0][3].empty());
    EXPECT_EQ(m.new_cell_data[6][0][0], (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(m.new_cell_data[1][0][0].empty()); // shorter than five characters
    for (int step : {2, 4, 5})
        for (const auto& line : m.new_cell_data[step])
            for (const auto& values : line)
                EXPECT_TRUE(values.empty()) << step;
}

TEST_F(LevelDropScriptTest, RandomColorsComeFromTheLevelsColorCount) {
    // With four colours the draws 7, 8, 9 and 10 give their remainders 3, 0, 1 and 2, in the order
    // of the items.
    RandomSource::script({7, 8, 9, 10});
    LevelModel m = board(rec("new_cell_data", "\r\n0,0,*,*,*,*\r\n"), 4);
    EXPECT_EQ(m.new_cell_data[0][0][0], (std::vector<std::int32_t>{3, 0, 1, 2}));
}

} // namespace
