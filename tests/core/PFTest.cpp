/*
 * Checks the text, number, matrix and sampling helpers of PF with small inputs and exact results.
 * Records are written as a value between two equal tags and read back by name, and the matrix
 * parsers build on the same line splitting and number reading. Most cases sit at an edge: a
 * missing tag, an overflow, an empty piece, a short line. Random draws are scripted where the
 * order matters and sorted where it does not.
 */
#include "core/PF.h"
#include "core/RandomSource.h"
#include "platform/runtime/FileUtils.h"
#include "platform/testkit/HostileLocale.h"

#include <gtest/gtest.h>

#include <limits>
#include <locale>

namespace {

using Rows = Matrix<int>;

TEST(PFKey, ReadsBetweenTheFirstTwoTags) {
    struct Case {
        std::string text, name, expected;
    };
    // The brackets are part of the search, so "[b]" is not found inside "[ab]". A name without a
    // second tag gives nothing, and repeated entries give the first.
    const Case cases[] = {
        {"[a]1[a]\r\n[b]2[b]\r\n", "a", "1"},
        {"[a]1[a]\r\n[b]2[b]\r\n", "b", "2"},
        {"[a]1[a]\r\n[b]2[b]\r\n", "c", ""},
        {"[a]only once", "a", ""},
        {"[a]x[a][a]y[a]", "a", "x"},
        {"[ab]1[ab][b]2[b]", "b", "2"},
        {"[a]\r\n 1\r\n[a]", "a", "\r\n 1\r\n"},
        {"[a][a]", "a", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PF::key(c.text, c.name), c.expected) << c.text;
}

TEST(PFKey, KeyFormatNormalisesTheValue) {
    // The value between the tags is "\r\n 1, 2\r\n\t3\r\n"; spaces, tabs and carriage returns go,
    // and so do the line ends at both edges.
    EXPECT_EQ(PF::key_format("[a]\r\n 1, 2\r\n\t3\r\n[a]", "a"), "1,2\n3");
}

TEST(PFKey, CreateKeyWritesOneEntryPerType) {
    EXPECT_EQ(PF::create_key("n", 5), "[n]5[n]\r\n");
    // Too large for 32 bits, so a conversion through int would show.
    EXPECT_EQ(PF::create_key("n", std::int64_t{-1234567890123}), "[n]-1234567890123[n]\r\n");
    EXPECT_EQ(PF::create_key("f", 0.5f), "[f]0.5[f]\r\n");
    EXPECT_EQ(PF::create_key("s", std::string("a b")), "[s]a b[s]\r\n");
    // A literal has to be taken as text; a pointer also converts to bool, which would print 1.
    EXPECT_EQ(PF::create_key("t", "true"), "[t]true[t]\r\n");
    EXPECT_EQ(PF::create_key("z", "00000000"), "[z]00000000[z]\r\n");
    std::string record = PF::create_key("x", 7) + PF::create_key("y", "v");
    EXPECT_EQ(PF::key(record, "x"), "7");
    EXPECT_EQ(PF::key(record, "y"), "v");
}

TEST(PFKey, TrackLinesWriteOneLinePerType) {
    EXPECT_EQ(PF::create_track_line("s", std::string("a b,c")), "s=a b,c\r\n");
    EXPECT_EQ(PF::create_track_line("l", std::int64_t{-1234567890123}), "l=-1234567890123\r\n");
    EXPECT_EQ(PF::create_track_line("i", 1), "i=1\r\n");
    // Booleans are written as digits, not as words.
    EXPECT_EQ(PF::create_track_line("b", true), "b=1\r\n");
    EXPECT_EQ(PF::create_track_line("b", false), "b=0\r\n");
    EXPECT_EQ(PF::create_track_line("f", 1.5f), "f=1.5\r\n");
    EXPECT_EQ(PF::create_track_line("__store", "Google Play"), "__store=Google Play\r\n");
    EXPECT_EQ(PF::create_track_line("r", "buytool"), "r=buytool\r\n");
}

// A value cannot end its line, start another one or carry a key-record tag; nothing else of
// it changes.
TEST(PFKey, TrackLineValuesStayOneField) {
    // Carriage return, line feed, equals sign and both brackets each become one underscore, so the
    // length stays the same: "\r\n" gives two.
    EXPECT_EQ(PF::create_track_line("v", std::string("a\r\nx=1[k]b]\n")), "v=a__x_1_k_b__\r\n");
    // The two bytes of the accented letter pass through unchanged, as do tabs, spaces and the
    // other punctuation.
    EXPECT_EQ(PF::of_plain_field(" \t:;,+-_\xC3\xA9"), " \t:;,+-_\xC3\xA9");
}

TEST(PFText, ToStringForms) {
    EXPECT_EQ(PF::tostring(0.1f), "0.1");
    EXPECT_EQ(PF::tostring(1e-5f), "1e-05");
    // Floats keep six significant digits, so 1234567 is rounded to 1.23457e+06.
    EXPECT_EQ(PF::tostring(1234567.0f), "1.23457e+06");
    EXPECT_EQ(PF::tostring(true), "1");
    EXPECT_EQ(PF::tostring(false), "0");
    EXPECT_EQ(PF::tostring(-42), "-42");
    // A null pointer gives an empty text instead of being read.
    EXPECT_EQ(PF::tostring(static_cast<const char*>(nullptr)), "");
}

TEST(PFText, NumbersIgnoreTheProcessLocale) {
    // Stays alive to the end of the test, so every conversion below runs under the changed locale.
    plat::testkit::HostileLocale comma_decimals;
    EXPECT_EQ(PF::tostring(0.5f), "0.5");
    EXPECT_EQ(PF::tostring(1234567.0f), "1.23457e+06");
    EXPECT_EQ(PF::tostring(1234567), "1234567");
    EXPECT_EQ(PF::tostring(std::int64_t{-1234567890123}), "-1234567890123");
    EXPECT_EQ(PF::create_key("spent", 24.5f), "[spent]24.5[spent]\r\n");
    EXPECT_DOUBLE_EQ(PF::to_double("0.5"), 0.5);
    // Reading stops at the point and gives 1; taken as a grouping mark, the point would turn the
    // text into 1234.
    EXPECT_EQ(PF::to_int("1.234"), 1);
}

TEST(PFText, TextToNumberReadsLeadingDigits) {
    struct Case {
        std::string text;
        int expected;
    };
    // Leading blanks and one sign are accepted, and reading stops at the first character that does
    // not fit. Values out of range are clamped to the nearest int, and the smallest int is written
    // as a subtraction because 2147483648 is not an int literal.
    const Case cases[] = {{"12", 12},
                          {" -7x", -7},
                          {"+3", 3},
                          {"abc", 0},
                          {"", 0},
                          {"4.9", 4},
                          {"--1", 0},
                          {"99999999999", 2147483647},
                          {"-99999999999", -2147483647 - 1}};
    for (const auto& c : cases)
        EXPECT_EQ(PF::to_int(c.text), c.expected) << c.text;
    EXPECT_EQ(PF::to_int64("20261231235959"), 20261231235959LL);
}

TEST(PFText, TextToDoubleSaturatesAndReadsNaNAsZero) {
    constexpr double kMax = std::numeric_limits<double>::max();
    struct Case {
        std::string text;
        double expected;
    };
    // Overflow and infinity are held at the largest finite double with their sign, underflow gives
    // 0, and NaN becomes 0, so the result is finite in each case.
    const Case cases[] = {{" 2.5e1z", 25.0}, {"x", 0.0},           {"1e400", kMax},
                          {"-1e400", -kMax}, {" +1e400x", kMax},   {"1e-400", 0.0},
                          {"inf", kMax},     {"-infinity", -kMax}, {"nan", 0.0},
                          {"-nan(1)", 0.0},  {"-0.5", -0.5}};
    for (const auto& c : cases)
        EXPECT_EQ(PF::to_double(c.text), c.expected) << c.text;
}

TEST(PFText, FormatStringCollapsesWhitespace) {
    // Spaces, tabs and carriage returns vanish first; then runs of line feeds shrink to one, and
    // those at the ends are dropped.
    std::string text = "\n\n 1, 2,\t3\r\n\n\n4\n";
    PF::format_string(text);
    EXPECT_EQ(text, "1,2,3\n4");
    struct Case {
        std::string text, expected;
    };
    // In the second case the line feeds become neighbours only after the blanks between them are
    // gone, so the removal has to come before the collapsing.
    const Case cases[] = {{" \r\n\t\n", ""},
                          {"a \n \n b", "a\nb"},
                          {"\n\n\na\n\n\n", "a"},
                          {"a\r\n\r\nb\n", "a\nb"},
                          {"x", "x"},
                          {"", ""}};
    for (const auto& c : cases) {
        std::string t = c.text;
        PF::format_string(t);
        EXPECT_EQ(t, c.expected) << c.text;
    }
}

TEST(PFText, ReplaceAllNeverRescansInsertedText) {
    std::string text = "aaa";
    // Three matches, each replaced once, give six letters. Searching the inserted text again would
    // never end, since it contains the pattern.
    PF::replaceall(text, "a", "aa");
    EXPECT_EQ(text, "aaaaaa");
    std::string same = "abc";
    // An empty pattern leaves the text alone.
    PF::replaceall(same, "", "x");
    EXPECT_EQ(same, "abc");
    std::string crlf = "1\r\n\r\n2";
    PF::replaceall(crlf, "\r\n", "\n");
    EXPECT_EQ(crlf, "1\n\n2");
    std::string gone = "a--b--";
    PF::replaceall(gone, "--", "");
    EXPECT_EQ(gone, "ab");
}

TEST(PFText, SpiltKeepsEmptyPieces) {
    using V = std::vector<std::string>;
    EXPECT_EQ(PF::spilt("a,b,", ","), (V{"a", "b", ""}));
    // Empty text with a real separator is one empty piece, whereas with an empty separator, which
    // splits into characters, it is no piece at all.
    EXPECT_EQ(PF::spilt("", ","), (V{""}));
    EXPECT_EQ(PF::spilt(",a", ","), (V{"", "a"}));
    EXPECT_EQ(PF::spilt("a::b", "::"), (V{"a", "b"}));
    EXPECT_EQ(PF::spilt("ab", ""), (V{"a", "b"}));
    EXPECT_EQ(PF::spilt("", ""), V{});
}

TEST(PFMatrix, ParseMatrixFillsFromTheLastLine) {
    // Row 0 is the last line of the text, so "3,4" comes first. The third row has no line and is
    // filled with -1.
    EXPECT_EQ(PF::parse_matrix("1,2\n3,4\n", ",", 3, 2, -1), (Rows{{3, 4}, {1, 2}, {-1, -1}}));
    EXPECT_EQ(PF::parse_matrix("1,2,3\n", ",", 1, 2, -1), (Rows{{1, 2}}));
    EXPECT_EQ(PF::parse_matrix("5\n", ",", 1, 2, -1), (Rows{{5, -1}}));
    // The blank line between the two others is skipped rather than counted as a row.
    EXPECT_EQ(PF::parse_matrix("1\r\n\r\n2\r\n3", ",", 2, 1, 0), (Rows{{3}, {2}}));
    // A cell that is present but not a number reads as 0; the fill value 9 is for cells that are
    // absent.
    EXPECT_EQ(PF::parse_matrix("x,7", ",", 1, 2, 9), (Rows{{0, 7}}));
    EXPECT_EQ(PF::parse_matrix("1,2", ",", 0, 2, 9), Rows{});
    EXPECT_EQ(PF::parse_matrix("1,2", ",", 1, 0, 9), (Rows{{}}));
    // A line holding just a space is not skipped: it makes a row whose cell reads 0, unlike the
    // truly empty line above.
    EXPECT_EQ(PF::parse_matrix(" \n1", ",", 2, 1, 9), (Rows{{1}, {0}}));
}

TEST(PFMatrix, StringAndPairForms) {
    Matrix<std::string> cells = PF::parse_matrix_string("a,b\nc", ",", 2, 2, "-");
    EXPECT_EQ(cells, (Matrix<std::string>{{"c", "-"}, {"a", "b"}}));
    // This form keeps the lines in file order and pads with 0. Both calls here give rows of two
    // cells, though one passes 0, 0 and the other 9, 9.
    EXPECT_EQ(PF::parse_matrix_int("5,6\n\n7\n", ",", 0, 0), (Rows{{5, 6}, {7, 0}}));
    EXPECT_EQ(PF::parse_matrix_int("1,2,3\r\n", ",", 9, 9), (Rows{{1, 2}}));
    EXPECT_EQ(PF::create_matrix<double>(2, 1, 0.5), (Matrix<double>{{0.5}, {0.5}}));
    // A negative row count gives an empty matrix.
    EXPECT_TRUE(PF::create_matrix<int>(-1, 3, 0).empty());
}

// A row takes its pieces from the front of its line, whatever the line holds after them.
TEST(PFMatrix, ALongLineGivesItsFirstPieces) {
    std::string line;
    // Builds a line of 100000 pieces, "0::1::2::" and so on, of which the calls below need four at
    // most.
    for (int i = 0; i < 100000; ++i)
        line += std::to_string(i % 10) + "::";
    EXPECT_EQ(PF::parse_matrix("9::8\r\n" + line, "::", 2, 3, -1), (Rows{{0, 1, 2}, {9, 8, -1}}));
    EXPECT_EQ(PF::parse_matrix_int(line + "\n4", "::", 0, 0), (Rows{{0, 1}, {4, 0}}));
    // With an empty separator each character is a cell, so the fourth one is the 0 that begins the
    // long line.
    EXPECT_EQ(PF::parse_matrix_string("abc" + line, "", 1, 4, "-"),
              (Matrix<std::string>{{"a", "b", "c", "0"}}));
    // The piece after the final comma exists and reads as 0; only the third cell is filled with
    // -1.
    EXPECT_EQ(PF::parse_matrix("7,", ",", 1, 3, -1), (Rows{{7, 0, -1}})) << "the empty last piece";
}

TEST(PFMatrix, TiledLayerData) {
    const std::string tmx = "<layer name=\"a\" w=\"2\"><data encoding=\"csv\">\n1,2,\n3,4\n</data>"
                            "<layer name=\"b\"></layer><layer name=\"c\">"
                            "<data encoding=\"csv\">9</data>";
    // The line ends next to the tags are trimmed, while the one between the rows stays.
    EXPECT_EQ(PF::key_tmx_matrix(tmx, "a"), "1,2,\n3,4");
    EXPECT_EQ(PF::key_tmx_matrix(tmx, "b"), "9");
    EXPECT_EQ(PF::key_tmx_matrix(tmx, "x"), "");
    EXPECT_EQ(PF::key_tmx_matrix("<layer name=\"a\"> no data", "a"), "");
    // Data without its closing tag counts as none, rather than running to the end of the text.
    EXPECT_EQ(PF::key_tmx_matrix("<layer name=\"a\"><data encoding=\"csv\">1", "a"), "");
}

TEST(PFRandom, SampleDrawsDistinctIndices) {
    EXPECT_TRUE(PF::random_sample(0, 3).empty());
    EXPECT_TRUE(PF::random_sample(3, 0).empty());
    // Asking for more than there is returns the whole range, in order.
    EXPECT_EQ(PF::random_sample(3, 5), (std::vector<int>{0, 1, 2}));
    // Each scripted number is reduced by the size of the pool that is left, and the chosen index
    // is taken out, so no index can repeat. The fifth number, 0, picks the 1 that remains.
    RandomSource::script({7, 0, 5, 1, 0});
    // pool 0..4: 7%5=2 -> 2; pool 0,1,3,4: 0 -> 0; pool 1,3,4: 5%3=2 -> 4; pool 1,3: 1 -> 3
    EXPECT_EQ(PF::random_sample(5, 5), (std::vector<int>{2, 0, 4, 3, 1}));
    // The script is shared state; clearing it lets the next sample use ordinary random numbers.
    RandomSource::clear_script();
    std::vector<int> drawn = PF::random_sample(5, 5);
    // The order is now unpredictable, so only the set of drawn indices is compared.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 3, 4}));
}

} // namespace
