/*
 * Checks LevelLoader::parse_tmx_standard1, which finds a named layer in a tile map text and
 * rewrites its CSV data as a level section. Each case wraps its data with tmx() and runs the
 * parser through converted().
 */
#include "level/LevelLoader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A tile map with one CSV layer of that name, laid out as the map editor writes it.
std::string tmx(const std::string& layer, const std::string& csv) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map width=\"9\" height=\"9\">\n"
           " <layer name=\"" +
           layer + "\" width=\"9\" height=\"9\">\n  <data encoding=\"csv\">\n" + csv +
           "\n</data>\n </layer>\n</map>\n";
}

std::string converted(const std::string& layer, const std::string& text) {
    // The known starting word shows whether the parser wrote anything at all.
    std::string output = "untouched";
    LevelLoader::parse_tmx_standard1(output, layer, text);
    return output;
}

TEST(LevelLoaderTmxTest, LayersBecomeTheirLevelSections) {
    struct Case {
        const char* layer;
        const char* csv;
        const char* section;
    };
    // In lock data the text 23 becomes 1 even inside a longer number, so 123,23,3 gives 11, 1 and
    // 3. Jelly turns 3 into 1 in the same way, so 13 gives 11.
    const Case cases[] = {
        // Tile 3 is not in the table: it leaves only its comma.
        {"symbol", "4,12,0,\r\n9,11,3", "0,H,-1,\n5,*,,"},
        {"symbol", "5,6,7,8,\n16,17,18,19,\n20,21,22,10,", "1,2,3,4,\nM,X,J,A,\nB,C,N,-1,"},
        {"color2", "4,12,0,\n9,11,3", "0,H,-1,\n5,*,,"},
        // Rows under three characters are skipped.
        {"symbol", "4,\n4,5,", "0,1,"},
        {"map", "1,1,1,\n0,1,0", "111\n010"},
        {"map", "1,1,0,", "110"},
        {"jelly", "3,0,13", "1011"},
        {"lock", "23,0,1", "101"},
        {"lock", "123,23,3", "1113"},
        {"tool", "1, 2,\n0,4", "1,2,\n0,4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(converted(c.layer, tmx(c.layer, c.csv)), c.section) << c.layer << " " << c.csv;
}

TEST(LevelLoaderTmxTest, ShortTextsMissingLayersAndShortDataLeaveTheOutput) {
    const std::string nine = "<layer n>";
    ASSERT_EQ(nine.size(), 9u);
    EXPECT_EQ(converted("map", nine), "untouched");
    // Two characters of data are too few, while the three of "1,0" below are converted.
    EXPECT_EQ(converted("map", tmx("map", "1,")), "untouched");
    EXPECT_EQ(converted("jelly", tmx("map", "1,1,1")), "untouched");
    // Here the layer and its data are opened but never closed.
    EXPECT_EQ(converted("map", "<layer name=\"map\"><data encoding=\"csv\">1,1,1"), "untouched");
    EXPECT_EQ(converted("map", tmx("map", "1,0")), "10");
}

} // namespace
