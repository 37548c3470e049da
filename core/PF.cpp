/*
 * Cuts values out of text records, turns grid and number text into typed values, and formats
 * values back into text. The grid readers share one path: the text is split into line views, each
 * line into at most as many pieces as a row holds, and each piece is converted into a cell. Those
 * views point into the caller's text, which must stay alive and unchanged while they are in use. A
 * missing tag, a short line or text without a number gives an empty or default result, so callers
 * can't tell it from a stored empty or zero value.
 */
#include "core/PF.h"

#include "core/RandomSource.h"
#include "platform/runtime/FileUtils.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>
#include <string_view>

namespace {

template <class T> std::string stream_text(const T& value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

// Leading blanks and an optional sign, then the digits; the value saturates at the type's range.
template <class T> T parse_integer(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    // One sign at the most is taken: "+-5" stops at the second sign and gives 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    T value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        T digit = text[i] - '0';
        // A negative number is built downwards from 0, because the lowest value of T has no
        // positive counterpart to negate.
        if (negative) {
            // The limit is tested before multiplying, as signed overflow is undefined. For a
            // 32-bit int at -214748364, the digit 8 passes and gives exactly the minimum, while
            // the digit 9 makes the bound -214748363 and saturates.
            if (value < (std::numeric_limits<T>::min() + digit) / 10)
                return std::numeric_limits<T>::min();
            value = value * 10 - digit;
        } else {
            if (value > (std::numeric_limits<T>::max() - digit) / 10)
                return std::numeric_limits<T>::max();
            value = value * 10 + digit;
        }
    }
    // Whatever follows the digits is ignored, so "12abc" gives 12.
    return value;
}

// The first `count` pieces of a line (fewer when the line has fewer), so that one long line
// costs only the pieces a row keeps.
std::vector<std::string> first_pieces(std::string_view line, const std::string& separator,
                                      std::size_t count) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        for (std::size_t k = 0; k < line.size() && k < count; ++k)
            pieces.emplace_back(1, line[k]);
        return pieces;
    }
    // The loop ends at the wanted count or at the end of the line: with a count of 2, "a,b,c"
    // gives "a" and "b". An empty line still gives one empty piece.
    while (pieces.size() < count) {
        const std::size_t at = line.find(separator);
        pieces.emplace_back(line.substr(0, at));
        if (at == std::string_view::npos) break;
        line.remove_prefix(at + separator.size());
    }
    return pieces;
}

// The lines of a grid text ("\r\n" counts as "\n"), as views into it.
std::vector<std::string_view> grid_lines(const std::string& text) {
    std::vector<std::string_view> lines;
    std::string_view rest(text);
    for (;;) {
        const std::size_t at = rest.find('\n');
        std::string_view line = rest.substr(0, at);
        // A carriage return is dropped only in front of a line feed; elsewhere it is part of the
        // line.
        if (at != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        // Text that ends in a line feed yields a last empty line, which the callers skip.
        if (at == std::string_view::npos) return lines;
        rest.remove_prefix(at + 1);
    }
}

template <class T, class Convert>
Matrix<T> parse_bottom_up(const std::string& text, const std::string& separator, int rows, int cols,
                          const T& fill, Convert convert) {
    // The matrix has its full size from the start, so short text leaves fill in the remaining
    // cells. For two rows, "1,2" above "3,4" puts 3,4 in row 0 and 1,2 in row 1.
    Matrix<T> matrix = PF::create_matrix<T>(rows, cols, fill);
    // Leaving here keeps a negative column count from turning into a huge unsigned one below.
    if (rows < 1 || cols < 1) return matrix;
    std::vector<std::string_view> lines = grid_lines(text);
    int row = 0;
    for (auto line = lines.rbegin(); line != lines.rend() && row < rows; ++line) {
        // An empty line uses up no row.
        if (line->empty()) continue;
        std::vector<std::string> pieces =
            first_pieces(*line, separator, static_cast<std::size_t>(cols));
        // A piece that is present replaces fill even when it is empty: the middle cell of "1,,3"
        // becomes 0 in an int matrix, whatever fill is.
        for (std::size_t k = 0; k < pieces.size(); ++k)
            matrix[row][k] = convert(pieces[k]);
        ++row;
    }
    return matrix;
}

// A number that from_chars found beyond the double range: its sign and whether it overflowed
// come from the C library's reading of the same characters in the "C" locale.
double out_of_range(const char* begin, const char* end) {
    static const locale_t c_locale = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    // The copy ends the characters with a NUL exactly where the number ends, which strtod_l needs.
    const double value = ::strtod_l(std::string(begin, end).c_str(), nullptr, c_locale);
    // A finite result means the number was too small rather than too large, so the tiny value or
    // zero is kept.
    if (!std::isinf(value)) return value;
    return std::copysign(std::numeric_limits<double>::max(), value);
}

} // namespace

// The same tag opens and closes a value: "[hp]7[hp]" with the name "hp" gives "7". The first pair
// in the text wins.
std::string PF::key(const std::string& text, const std::string& name) {
    const std::string tag = "[" + name + "]";
    std::size_t first = text.find(tag);
    if (first == std::string::npos) return "";
    std::size_t begin = first + tag.size();
    std::size_t second = text.find(tag, begin);
    if (second == std::string::npos) return "";
    return text.substr(begin, second - begin);
}

std::string PF::key_format(const std::string& text, const std::string& name) {
    std::string value = key(text, name);
    format_string(value);
    return value;
}

std::string PF::key_tmx_matrix(const std::string& text, const std::string& layer) {
    // The closing quote is part of the tag, so a layer named "a" doesn't match one named "ab".
    const std::string layer_tag = "<layer name=\"" + layer + "\"";
    const std::string data_tag = "<data encoding=\"csv\">";
    std::size_t at = text.find(layer_tag);
    if (at == std::string::npos) return "";
    std::size_t data = text.find(data_tag, at);
    if (data == std::string::npos) return "";
    std::size_t begin = data + data_tag.size();
    std::size_t end = text.find("</data>", begin);
    if (end == std::string::npos) return "";
    std::string value = text.substr(begin, end - begin);
    format_string(value);
    return value;
}

std::string PF::tostring(std::int64_t value) {
    return stream_text(value);
}
std::string PF::tostring(int value) {
    return stream_text(value);
}
std::string PF::tostring(float value) {
    return stream_text(value);
}
// The digits let to_int read a stored flag back as 1 or 0.
std::string PF::tostring(bool value) {
    return value ? "1" : "0";
}

std::string PF::of_plain_field(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n' || c == '=' || c == '[' || c == ']') c = '_';
    return text;
}

// One pass: drop carriage returns, tabs and spaces, keep one line feed of every run, then
// drop a leading and a trailing line feed.
void PF::format_string(std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\r' || c == '\t' || c == ' ') continue;
        // The test looks at the output, not the previous input character, so line feeds with only
        // blanks between them also collapse into one.
        if (c == '\n' && !out.empty() && out.back() == '\n') continue;
        out += c;
    }
    if (!out.empty() && out.front() == '\n') out.erase(0, 1);
    if (!out.empty() && out.back() == '\n') out.pop_back();
    text = std::move(out);
}

// Builds the result in one pass; the search goes on in the original text, so inserted text
// is never matched again.
void PF::replaceall(std::string& text, const std::string& pattern, const std::string& replacement) {
    // An empty pattern matches everywhere without moving the search on, so the loop below would
    // never end.
    if (pattern.empty()) return;
    std::size_t at = text.find(pattern);
    if (at == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    std::size_t begin = 0;
    for (; at != std::string::npos; at = text.find(pattern, begin)) {
        out.append(text, begin, at - begin);
        out += replacement;
        begin = at + pattern.size();
    }
    out.append(text, begin, std::string::npos);
    text = std::move(out);
}

// Empty pieces are kept: "a,,b" gives three, and a trailing separator adds an empty last one.
// Empty text gives one empty piece, or none when the separator is empty too.
std::vector<std::string> PF::spilt(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        for (char c : text)
            pieces.emplace_back(1, c);
        return pieces;
    }
    std::size_t begin = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, begin)) {
        pieces.push_back(text.substr(begin, at - begin));
        begin = at + separator.size();
    }
    pieces.push_back(text.substr(begin));
    return pieces;
}

Matrix<int> PF::parse_matrix(std::string text, const std::string& separator, int rows, int cols,
                             int fill) {
    return parse_bottom_up<int>(text, separator, rows, cols, fill, to_int);
}

Matrix<std::string> PF::parse_matrix_string(std::string text, const std::string& separator,
                                            int rows, int cols, const std::string& fill) {
    return parse_bottom_up<std::string>(text, separator, rows, cols, fill,
                                        [](const std::string& piece) { return piece; });
}

Matrix<int> PF::parse_matrix_int(std::string text, const std::string& separator, int, int) {
    Matrix<int> matrix;
    for (std::string_view line : grid_lines(text)) {
        if (line.empty()) continue;
        std::vector<int> row(2, 0);
        std::vector<std::string> pieces = first_pieces(line, separator, 2);
        for (std::size_t k = 0; k < pieces.size(); ++k)
            row[k] = to_int(pieces[k]);
        matrix.push_back(std::move(row));
    }
    return matrix;
}

std::string PF::read_asset_string(const std::string& asset_path) {
    return plat::FileUtils::get().read_text(asset_path);
}

std::vector<int> PF::random_sample(int n, int k) {
    std::vector<int> result;
    if (n < 1 || k < 1) return result;
    std::vector<int> pool;
    for (int i = 0; i < n; ++i)
        pool.push_back(i);
    // When fewer than k numbers exist, all of them come back in ascending order, without a random
    // draw. With n equal to k the draw runs and shuffles them.
    if (n < k) return pool;
    while (static_cast<int>(result.size()) < k) {
        int i = RandomSource::next_below(static_cast<int>(pool.size()));
        result.push_back(pool[i]);
        // Taking the drawn number out of the pool is what keeps the results distinct.
        pool.erase(pool.begin() + i);
    }
    return result;
}

int PF::to_int(const std::string& text) {
    return parse_integer<int>(text);
}

std::int64_t PF::to_int64(const std::string& text) {
    return parse_integer<std::int64_t>(text);
}

double PF::to_double(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    // from_chars rejects a leading plus sign, so it is stepped over here.
    if (i < text.size() && text[i] == '+') ++i;
    const char* begin = text.data() + i;
    double value = 0.0;
    auto result = std::from_chars(begin, text.data() + text.size(), value);
    // from_chars leaves value untouched when out of range but still points past the number, which
    // gives the helper the exact characters.
    if (result.ec == std::errc::result_out_of_range) return out_of_range(begin, result.ptr);
    if (result.ec != std::errc() || std::isnan(value)) return 0.0;
    // The word "inf" is read without an error, so infinity has to be caught separately.
    if (std::isinf(value)) return std::copysign(std::numeric_limits<double>::max(), value);
    return value;
}
