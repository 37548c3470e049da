/*
 * Feeds property-list text to Plist, by file path or directly as a string, and checks the map of
 * Value objects that comes back. Parsing is all or nothing: the faults tried here give an empty
 * map, not a partial one. The last test builds Value objects without a plist and checks how their
 * accessors convert, fall back and clamp.
 */
#include "platform/content/Plist.h"
#include "platform/runtime/FileUtils.h"

#include <gtest/gtest.h>

namespace {

using plat::Plist;
using plat::Value;

class PlistTest : public ::testing::Test {
protected:
    // Overlays sit in the shared FileUtils, so one left behind would be seen by later tests.
    void TearDown() override { plat::FileUtils::get().reset(); }
};

TEST_F(PlistTest, ReadsEveryKindOfValue) {
    plat::FileUtils::get().set_overlay("config/x.plist", R"(<?xml version="1.0"?>
<plist version="1.0"><dict>
  <key>name</key><string>Ada &amp; Bo</string>
  <key>count</key><integer>-42</integer>
  <key>big</key><integer>9000000000</integer>
  <key>ratio</key><real>0.25</real>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>empty</key><string></string>
  <key>list</key><array><string>a</string><integer>2</integer><dict><key>k</key><real>1.5</real></dict></array>
  <key>inner</key><dict><key>deep</key><array/></dict>
</dict></plist>)");
    Value v(Plist::read_file("config/x.plist"));
    EXPECT_EQ(v["name"].as_string(), "Ada & Bo");
    EXPECT_EQ(v["count"].as_int(), -42);
    // 9000000000 does not fit in 32 bits, so as_int has to return a wider integer.
    EXPECT_EQ(v["big"].as_int(), 9000000000LL);
    EXPECT_DOUBLE_EQ(v["ratio"].as_double(), 0.25);
    EXPECT_TRUE(v["on"].as_bool());
    EXPECT_EQ(v["off"].type(), Value::Type::boolean);
    EXPECT_FALSE(v["off"].as_bool());
    // An empty element is still a string, unlike the absent key below, which is null.
    EXPECT_EQ(v["empty"].type(), Value::Type::string);
    EXPECT_EQ(v["list"].as_array().size(), 3u);
    EXPECT_EQ(v["list"].at(1).as_int(), 2);
    EXPECT_DOUBLE_EQ(v["list"].at(2)["k"].as_double(), 1.5);
    EXPECT_EQ(v["inner"]["deep"].type(), Value::Type::array);
    EXPECT_TRUE(v["missing"].is_null());
    // Index 9 is past the three entries; at() then gives a Value that reads as an empty string.
    EXPECT_EQ(v["list"].at(9).as_string(), "");
}

TEST_F(PlistTest, MissingOrMalformedGiveAnEmptyMap) {
    const char* cases[] = {
        "",
        "<plist><dict><key>a</key><string>x</string>",      // not closed
        "<plist><array><string>x</string></array></plist>", // top level no dict
        "<plist><dict><key>a</key></dict></plist>",         // key without value
        "<plist><dict><string>x</string></dict></plist>",   // value without key
        "<plist><dict><key>a</key><integer>abc</integer></dict></plist>",
        "<plist><dict><key>a</key><bogus/></dict></plist>",
        "not xml at all",
    };
    for (const char* text : cases)
        EXPECT_TRUE(Plist::read_text(text).empty()) << text;
    EXPECT_TRUE(Plist::read_file("config/none.plist").empty());
}

TEST_F(PlistTest, HostileNestingIsRefused) {
    // The 5000 nested arrays are properly closed, so the depth alone is the reason for refusal.
    std::string xml = "<plist><dict><key>a</key>";
    for (int i = 0; i < 5000; ++i)
        xml += "<array>";
    for (int i = 0; i < 5000; ++i)
        xml += "</array>";
    xml += "</dict></plist>";
    EXPECT_TRUE(Plist::read_text(xml).empty());
}

TEST(ValueTest, ConvertsBetweenKinds) {
    EXPECT_EQ(Value("12abc").as_int(), 12);
    EXPECT_EQ(Value(" +7").as_int(), 7);
    EXPECT_DOUBLE_EQ(Value("2.5").as_double(), 2.5);
    EXPECT_EQ(Value(3).as_string(), "3");
    // 1e300 fits no integer, and the result is 0 rather than the nearest limit.
    EXPECT_EQ(Value(1e300).as_int(), 0);
    EXPECT_TRUE(Value("true").as_bool());
    EXPECT_FALSE(Value("no").as_bool());
    EXPECT_TRUE(Value(Value::Array{}).as_map().empty());
    // The argument is the fallback, returned when the text holds no number.
    EXPECT_FLOAT_EQ(Value("abc").as_float(7), 7);
    EXPECT_FLOAT_EQ(Value(1e300).as_float(), 0);
    EXPECT_FLOAT_EQ(Value("nan").as_float(2), 2);
    EXPECT_FLOAT_EQ(Value("1.5").as_float(), 1.5f);
    EXPECT_FLOAT_EQ(Value().as_float(3), 3);
    // A value out of range moves to the nearer bound: 300 becomes 255, and -4 becomes 0.
    EXPECT_EQ(Value(300).as_int_in(0, 255), 255);
    EXPECT_EQ(Value(-4).as_int_in(0, 255), 0);
}

} // namespace
