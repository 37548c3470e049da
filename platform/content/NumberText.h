#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace plat::numtext {

// Locale-free number reading: leading white space and a '+' are skipped; the longest valid
// prefix is read. None when the text does not start with a number.
template <typename T> std::optional<T> parse(std::string_view s) {
    std::size_t begin = s.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return std::nullopt;
    if (s[begin] == '+') ++begin;
    T out{};
    auto res = std::from_chars(s.data() + begin, s.data() + s.size(), out);
    if (res.ec != std::errc()) return std::nullopt;
    return out;
}

} // namespace plat::numtext
