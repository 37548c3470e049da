#pragma once

#include <string>
#include <string_view>

namespace plat {

// Text conversions at the Java boundary. Java strings are UTF-16; the game's texts are UTF-8
// but may carry stray bytes (a legacy code page, a cut-off read), so decoding is lenient: every
// ill-formed sequence becomes one U+FFFD per maximal invalid subpart, never an error.
class TextCodec {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // UTF-8 (possibly ill-formed) to UTF-16, supplementary characters as surrogate pairs.
    static std::u16string utf8_to_utf16(std::string_view text);
    // UTF-16 to standard UTF-8 (four-byte forms, no modified NUL); lone surrogates become U+FFFD.
    static std::string utf16_to_utf8(std::u16string_view text);
    // The same text as well-formed UTF-8, ill-formed parts replaced as above.
    static std::string to_valid_utf8(std::string_view text);
};

} // namespace plat
