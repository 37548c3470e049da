/*
 * Checks the conversions between UTF-8 and UTF-16, above all what ill-formed input turns into.
 * Each repair case goes through to_valid_utf8 and through a round trip by way of UTF-16, and both
 * must give the same text.
 */
#include "platform/java/TextCodec.h"

#include <gtest/gtest.h>

namespace {

using plat::TextCodec;

struct Repair {
    const char* what;
    std::string in;
    std::string out;
    // Prints the case's name for a failure, since the raw bytes would be hard to read.
    friend void PrintTo(const Repair& r, std::ostream* os) { *os << r.what; }
};

// U+FFFD, the replacement character, written as UTF-8.
const std::string kFffd = "\xEF\xBF\xBD";

class TextCodecRepair : public ::testing::TestWithParam<Repair> {};

TEST_P(TextCodecRepair, IllFormedPartsBecomeReplacementCharacters) {
    const Repair& r = GetParam();
    EXPECT_EQ(TextCodec::to_valid_utf8(r.in), r.out) << r.what;
    EXPECT_EQ(TextCodec::utf16_to_utf8(TextCodec::utf8_to_utf16(r.in)), r.out) << r.what;
}

// A cut-off but so far valid start becomes one replacement: E2 82 at the end gives one. A byte
// that cannot continue the sequence starts anew: 80 may not follow E0, so E0 80 AF gives three.
// The NUL case passes its length, as a plain literal would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextCodecRepair,
    ::testing::Values(Repair{"ascii", "abc", "abc"}, Repair{"empty", "", ""},
                      Repair{"embedded nul", std::string("a\0b", 3), std::string("a\0b", 3)},
                      Repair{"two and three bytes", "\xC3\xA9\xE2\x82\xAC", "\xC3\xA9\xE2\x82\xAC"},
                      Repair{"four bytes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
                      Repair{"legacy code page pair", "Hi\xA3\xA1!", "Hi" + kFffd + kFffd + "!"},
                      Repair{"overlong slash", "\xC0\xAF", kFffd + kFffd},
                      Repair{"overlong three bytes", "\xE0\x80\xAF", kFffd + kFffd + kFffd},
                      Repair{"encoded surrogate", "\xED\xA0\x80", kFffd + kFffd + kFffd},
                      Repair{"beyond U+10FFFF", "\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},
                      Repair{"bad lead byte", "\xFF", kFffd},
                      Repair{"truncated at end", "a\xE2\x82", "a" + kFffd},
                      Repair{"truncated before ascii", "\xF0\x9F\x98x", kFffd + "x"},
                      Repair{"lone continuation", "\x80z", kFffd + "z"}));

TEST(TextCodec, SupplementaryCharactersBecomeSurrogatePairs) {
    // U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give D83D and its lower ten,
    // 0x200, give DE00.
    EXPECT_EQ(TextCodec::utf8_to_utf16("\xF0\x9F\x98\x80"), (std::u16string{0xD83D, 0xDE00}));
    EXPECT_EQ(TextCodec::utf8_to_utf16("\xC3\xA9"), std::u16string{0xE9});
}

TEST(TextCodec, LoneSurrogatesBecomeReplacementCharacters) {
    // The unit after an unpaired high surrogate is not swallowed: the letter survives.
    EXPECT_EQ(TextCodec::utf16_to_utf8(std::u16string{0xD83D, u'a'}), kFffd + "a");
    EXPECT_EQ(TextCodec::utf16_to_utf8(std::u16string{0xDE00}), kFffd);
    // A high surrogate at the very end has no next unit to look at.
    EXPECT_EQ(TextCodec::utf16_to_utf8(std::u16string{u'x', 0xD83D}), "x" + kFffd);
    // NUL is an ordinary character here and does not end the text.
    EXPECT_EQ(TextCodec::utf16_to_utf8(std::u16string(1, u'\0')), std::string(1, '\0'));
}

} // namespace
