#include "core/PF.h"

#include "core/RandomSource.h"
#include "platform/runtime/FileUtils.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <locale>
#include <sstream>
#include <unistd.h>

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
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    T value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        T digit = text[i] - '0';
        if (negative) {
            if (value < (std::numeric_limits<T>::min() + digit) / 10)
                return std::numeric_limits<T>::min();
            value = value * 10 - digit;
        } else {
            if (value > (std::numeric_limits<T>::max() - digit) / 10)
                return std::numeric_limits<T>::max();
            value = value * 10 + digit;
        }
    }
    return value;
}

// Sub-folders of the writable directory that the level authoring tools write into.
constexpr const char* kWritableSubfolders[] = {"level/", "level_new_order/"};

template <class T, class Convert>
Matrix<T> parse_bottom_up(std::string text, const std::string& separator, int rows, int cols,
                          const T& fill, Convert convert) {
    Matrix<T> matrix = PF::create_matrix<T>(rows, cols, fill);
    if (rows < 1 || cols < 1) return matrix;
    PF::replaceall(text, "\r\n", "\n");
    std::vector<std::string> lines = PF::spilt(text, "\n");
    int row = 0;
    for (auto line = lines.rbegin(); line != lines.rend() && row < rows; ++line) {
        if (line->empty()) continue;
        std::vector<std::string> pieces = PF::spilt(*line, separator);
        std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(cols), pieces.size());
        for (std::size_t k = 0; k < count; ++k)
            matrix[row][k] = convert(pieces[k]);
        ++row;
    }
    return matrix;
}

// Writes through a temporary file in the same folder and renames it over the target, so the
// previous content survives any failure. True when the new content is in place.
bool write_atomically(const std::string& path, const std::string& text) {
    std::string temp = path + ".tmpXXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    // A save is a C string: it ends at the first NUL, as the files already stored were written
    // and as every reader of them expects.
    std::size_t length = std::strlen(text.c_str());
    bool ok = std::fwrite(text.data(), 1, length, file) == length;
    ok = std::fflush(file) == 0 && ok;
    ok = ::fsync(::fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok && std::rename(temp.c_str(), path.c_str()) == 0) return true;
    ::unlink(temp.c_str());
    return false;
}

} // namespace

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
    return parse_bottom_up<int>(std::move(text), separator, rows, cols, fill, to_int);
}

Matrix<std::string> PF::parse_matrix_string(std::string text, const std::string& separator,
                                            int rows, int cols, const std::string& fill) {
    return parse_bottom_up<std::string>(std::move(text), separator, rows, cols, fill,
                                        [](const std::string& piece) { return piece; });
}

Matrix<int> PF::parse_matrix_int(std::string text, const std::string& separator, int, int) {
    replaceall(text, "\r\n", "\n");
    Matrix<int> matrix;
    for (const std::string& line : spilt(text, "\n")) {
        if (line.empty()) continue;
        std::vector<std::string> pieces = spilt(line, separator);
        std::vector<int> row(2, 0);
        for (std::size_t k = 0; k < 2 && k < pieces.size(); ++k)
            row[k] = to_int(pieces[k]);
        matrix.push_back(std::move(row));
    }
    return matrix;
}

bool PF::is_safe_name(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\0') != std::string::npos || name.find('\\') != std::string::npos) return false;
    if (name.find("..") != std::string::npos) return false;
    std::size_t slash = name.find('/');
    if (slash == std::string::npos) return true;
    for (const char* folder : kWritableSubfolders) {
        std::size_t length = std::strlen(folder);
        if (name.compare(0, length, folder) == 0 && name.find('/', length) == std::string::npos &&
            name.size() > length)
            return true;
    }
    return false;
}

std::string PF::read_string(const std::string& name) {
    if (!is_safe_name(name)) return "";
    return plat::FileUtils::get().read_text(plat::FileUtils::get().writable_dir() + name);
}

void PF::write_string(const std::string& name, const std::string& text) {
    write_string(plat::FileUtils::get().writable_dir(), name, text);
}

void PF::write_string(const std::string& directory, const std::string& name,
                      const std::string& text) {
    write_string_checked(directory, name, text);
}

bool PF::write_string_checked(const std::string& directory, const std::string& name,
                              const std::string& text) {
    if (directory.empty() || !is_safe_name(name)) return false;
    std::string path = directory.back() == '/' ? directory + name : directory + "/" + name;
    return write_atomically(path, text);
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
    if (n < k) return pool;
    while (static_cast<int>(result.size()) < k) {
        int i = RandomSource::next_below(static_cast<int>(pool.size()));
        result.push_back(pool[i]);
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
    if (i < text.size() && text[i] == '+') ++i;
    double value = 0.0;
    auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) return 0.0;
    return result.ec == std::errc() ? value : 0.0;
}
