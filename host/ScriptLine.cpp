/*
 * Converts between a script line and its words, in both directions. Splitting walks the line with
 * a single index that the quoted-word and escape readers move forward by reference, so each one
 * leaves it on the first character it has not used. Quoting writes the same escapes that splitting
 * reads, and joining quotes word by word, so printed words split back into the same list.
 */
#include "host/ScriptLine.h"

#include "platform/java/TextCodec.h"

#include <cstdio>

namespace host {
namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Gives 0 to 15 for a digit of either case and -1 for anything else, which lets the caller spot a
// bad digit by its sign.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the escape after a backslash at `line[i]`; advances `i` past it.
std::optional<char> read_escape(const std::string& line, std::size_t& i) {
    if (i >= line.size()) return std::nullopt;
    switch (line[i++]) {
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case '\\':
        return '\\';
    case '"':
        return '"';
    case 'x': {
        // Both digits must lie inside the line. With a size of 6 and i at 5 only one character is
        // left, 5 + 1 >= 6, and the escape is refused before line[i + 1] is read.
        if (i + 1 >= line.size()) return std::nullopt;
        const int high = hex_digit(line[i]), low = hex_digit(line[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        i += 2;
        return static_cast<char>(high * 16 + low);
    }
    default:
        return std::nullopt;
    }
}

// Reads a quoted word whose opening quote is at `line[i]`; advances `i` past the closing one.
std::optional<std::string> read_quoted(const std::string& line, std::size_t& i,
                                       std::string& error) {
    std::string word;
    ++i;
    // An escaped quote never ends the word here, because read_escape has already moved i past it
    // when the condition is tested again.
    while (i < line.size() && line[i] != '"') {
        if (line[i] != '\\') {
            word += line[i++];
            continue;
        }
        ++i;
        const auto c = read_escape(line, i);
        if (!c) {
            error = "bad escape in quoted text";
            return std::nullopt;
        }
        word += *c;
    }
    // The loop also stops at the end of the line, so reaching the end means that no closing quote
    // was met.
    if (i >= line.size()) {
        error = "quoted text is not closed";
        return std::nullopt;
    }
    ++i;
    return word;
}

} // namespace

std::optional<std::vector<std::string>> ScriptLine::split(const std::string& line,
                                                          std::string& error) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (is_blank(line[i])) {
            ++i;
        } else if (line[i] == '#') {
            break;
        } else if (line[i] == '"') {
            auto word = read_quoted(line, i, error);
            if (!word) return std::nullopt;
            words.push_back(std::move(*word));
        } else {
            const std::size_t start = i;
            // A quote ends a plain word without a blank, so ab"cd" gives the two words ab and cd.
            // A "#" inside a word does not end it: a#b stays one word.
            while (i < line.size() && !is_blank(line[i]) && line[i] != '"')
                ++i;
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

std::string ScriptLine::quote(const std::string& text) {
    // Bytes from 0x80 up print as they are when they form UTF-8, else as escapes.
    const bool utf8 = plat::TextCodec::to_valid_utf8(text) == text;
    // Taking the byte as unsigned matters: where char is signed, bytes from 0x80 up would be
    // negative and count as below 0x20.
    const auto needs_escape = [utf8](unsigned char b) {
        return b < 0x20 || b == 0x7F || (b >= 0x80 && !utf8);
    };
    // Empty text is never plain; it prints as two quotes, since printing nothing would lose the
    // word when the line is split again.
    bool plain = !text.empty();
    for (char c : text)
        plain = plain && !is_blank(c) && c != '"' && c != '#' && c != '\\' &&
                !needs_escape(static_cast<unsigned char>(c));
    if (plain) return text;
    std::string out = "\"";
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (needs_escape(b)) {
            // Room for the backslash, the x, two hex digits and the closing null.
            char buffer[5];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", b);
            out += buffer;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string ScriptLine::joined(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& w : words) {
        // quote never returns empty text, so text is empty only before the first word and no
        // separator is lost.
        if (!text.empty()) text += ' ';
        text += quote(w);
    }
    return text;
}

} // namespace host
