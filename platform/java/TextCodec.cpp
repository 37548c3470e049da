/*
 * Converts between UTF-8 and UTF-16 by way of single code points. Both readers of UTF-8 share one
 * decoder and differ only in what they do with each code point it emits. The decoder moves at
 * least one byte per round, so it ends on any input.
 */
#include "platform/java/TextCodec.h"

namespace plat {
namespace {

struct Lead {
    int length;         // bytes in the whole sequence; 0 for a byte that cannot start one
    unsigned char low;  // allowed range of the second byte (excludes overlongs, surrogates and
    unsigned char high; // code points beyond U+10FFFF)
    char32_t bits;
};

Lead lead_of(unsigned char b) {
    // C0 and C1 could only begin overlong forms, so two-byte leads start at C2.
    if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF, b & 0x1Fu};
    if (b == 0xE0) return {3, 0xA0, 0xBF, b & 0x0Fu};
    // ED followed by A0 or more would encode a surrogate, D800 to DFFF, hence the lower upper
    // bound.
    if (b == 0xED) return {3, 0x80, 0x9F, b & 0x0Fu};
    if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF, b & 0x0Fu};
    if (b == 0xF0) return {4, 0x90, 0xBF, b & 0x07u};
    if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF, b & 0x07u};
    if (b == 0xF4) return {4, 0x80, 0x8F, b & 0x07u};
    return {0, 0, 0, 0};
}

// Calls emit(code point) for every character of the text, U+FFFD for each maximal ill-formed
// subpart.
template <class Emit> void decode_utf8(std::string_view text, Emit emit) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            emit(char32_t{b});
            ++i;
            continue;
        }
        const Lead lead = lead_of(b);
        if (lead.length == 0) {
            emit(TextCodec::kReplacement);
            ++i;
            continue;
        }
        char32_t cp = lead.bits;
        unsigned char low = lead.low, high = lead.high;
        int taken = 1;
        // E2 82 AC starts with bits 2, becomes 0x82 and then 0x20AC. With E2 82 41 the loop breaks
        // at 41 with two bytes taken.
        while (taken < lead.length && i + taken < text.size()) {
            const auto c = static_cast<unsigned char>(text[i + taken]);
            if (c < low || c > high) break;
            cp = (cp << 6) | (c & 0x3Fu);
            // Only the second byte has a narrowed range; later ones may be any continuation byte.
            low = 0x80;
            high = 0xBF;
            ++taken;
        }
        emit(taken == lead.length ? cp : TextCodec::kReplacement);
        // The byte that broke the sequence is not skipped but read again as a possible lead, so E2
        // 82 41 gives U+FFFD and then "A".
        i += static_cast<std::size_t>(taken);
    }
}

void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool is_high_surrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}

bool is_low_surrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

} // namespace

std::u16string TextCodec::utf8_to_utf16(std::string_view text) {
    std::u16string out;
    // Enough for any input, since no sequence yields more units than it has bytes.
    out.reserve(text.size());
    decode_utf8(text, [&out](char32_t cp) {
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
            return;
        }
        // U+1F600 leaves 0xF600, which splits into 0x3D and 0x200 and gives the pair D83D DE00.
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    });
    return out;
}

std::string TextCodec::utf16_to_utf8(std::u16string_view text) {
    std::string out;
    // Only a starting size: one unit can need three bytes.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        // The bounds test comes before the look at the next unit, so a high surrogate at the end
        // counts as lone.
        if (is_high_surrogate(u) && i + 1 < text.size() && is_low_surrogate(text[i + 1])) {
            append_utf8(out, 0x10000 + ((char32_t{u} - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (is_high_surrogate(u) || is_low_surrogate(u)) {
            append_utf8(out, kReplacement);
        } else {
            append_utf8(out, u);
        }
    }
    return out;
}

std::string TextCodec::to_valid_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    decode_utf8(text, [&out](char32_t cp) { append_utf8(out, cp); });
    return out;
}

} // namespace plat
