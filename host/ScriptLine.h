#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace host {

// One line of a host script split into words. Words are separated by blanks; a word in double
// quotes may hold blanks and the escapes \n \r \t \\ \" and \xHH (any byte, so texts can carry
// bytes that are not UTF-8); a word that begins with "#" starts a comment.
class ScriptLine {
public:
    // The words of the line (none for a blank or comment line); none with `error` set when a
    // quote is left open or an escape is malformed.
    static std::optional<std::vector<std::string>> split(const std::string& line,
                                                         std::string& error);
    // The text unchanged when it is a plain word, else quoted with escapes, so that what the
    // host prints can be pasted back into a script.
    static std::string quote(const std::string& text);
    // The words quoted and separated by blanks.
    static std::string joined(const std::vector<std::string>& words);

    // The whole word as a number (no sign for unsigned types, no trailing characters).
    template <class T> static std::optional<T> number(const std::string& word) {
        T value{};
        const char* end = word.data() + word.size();
        const auto [ptr, ec] = std::from_chars(word.data(), end, value);
        if (word.empty() || ec != std::errc() || ptr != end) return std::nullopt;
        return value;
    }
};

} // namespace host
