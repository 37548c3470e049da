/*
 * Pins down how a script line becomes words, how text is quoted so that it survives the trip back,
 * and how one word is read as a number. The table drives split with accepted lines, and a second
 * test feeds it lines it must refuse with a message. The quoting test joins both halves: whatever
 * quote produces, split must return unchanged.
 */
#include "host/ScriptLine.h"

#include <gtest/gtest.h>

namespace {

using host::ScriptLine;
using Words = std::vector<std::string>;

struct Split {
    const char* line;
    Words words;
    // GoogleTest prints a failing parameter through this overload; quoting keeps tabs and control
    // characters of the line readable.
    friend void PrintTo(const Split& s, std::ostream* os) { *os << ScriptLine::quote(s.line); }
};

class ScriptLineSplit : public ::testing::TestWithParam<Split> {};

TEST_P(ScriptLineSplit, GivesTheWords) {
    std::string error;
    const auto words = ScriptLine::split(GetParam().line, error);
    ASSERT_TRUE(words) << GetParam().line << ": " << error;
    EXPECT_EQ(*words, GetParam().words) << GetParam().line;
}

// A # starts a comment only at the start of a word, so "a#b" stays whole, while an opening quote
// ends the word before it: x"y" gives x and y.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptLineSplit,
    ::testing::Values(Split{"", {}}, Split{"   \t\r", {}}, Split{"# comment", {}},
                      Split{"advance 0.5", {"advance", "0.5"}},
                      Split{"  tap  1 2  # why", {"tap", "1", "2"}}, Split{"a#b", {"a#b"}},
                      Split{"java ok \"two words\"", {"java", "ok", "two words"}},
                      Split{"x \"\"", {"x", ""}},
                      Split{R"(x "a\"b\\c\n\r\t")", {"x", "a\"b\\c\n\r\t"}},
                      Split{R"(x "\xA3\xa1#")", {"x", "\xA3\xA1#"}}, Split{"x\"y\"", {"x", "y"}}));

TEST(ScriptLine, RefusesOpenQuotesAndBadEscapes) {
    for (const char* line : {"x \"open", R"(x "\q")", R"(x "\x4")", R"(x "\xZZ")", R"(x "\)"}) {
        std::string error;
        EXPECT_FALSE(ScriptLine::split(line, error)) << line;
        EXPECT_FALSE(error.empty()) << line;
    }
}

TEST(ScriptLine, QuotedWordsSplitBackToThemselves) {
    // The explicit length 4 keeps the trailing NUL in the text.
    for (const std::string& text :
         std::vector<std::string>{"plain", "", "two words", "a\"b\\c", "line\nbreak",
                                  std::string("nul\0", 4), "\xA3\xA1", "caf\xC3\xA9", "#x"}) {
        std::string error;
        const auto words = ScriptLine::split("w " + ScriptLine::quote(text), error);
        ASSERT_TRUE(words) << error;
        EXPECT_EQ(*words, (Words{"w", text}));
    }
    EXPECT_EQ(ScriptLine::quote("plain"), "plain");
    EXPECT_EQ(ScriptLine::quote("caf\xC3\xA9"), "caf\xC3\xA9");
    EXPECT_EQ(ScriptLine::quote("\xA3\xA1"), R"("\xA3\xA1")");
}

TEST(ScriptLine, NumbersMustBeWholeWords) {
    EXPECT_EQ(ScriptLine::number<int>("42"), 42);
    EXPECT_EQ(ScriptLine::number<double>("0.25"), 0.25);
    EXPECT_EQ(ScriptLine::number<std::int64_t>("-9000000000"), -9000000000);
    // 99999999999 is all digits but exceeds a 32-bit int, so overflow gives no value.
    for (const char* bad : {"", "4x", " 4", "x", "99999999999"})
        EXPECT_FALSE(ScriptLine::number<int>(bad)) << bad;
    EXPECT_FALSE(ScriptLine::number<unsigned>("-1"));
}

} // namespace
